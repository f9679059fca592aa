// Four-character codes of maps and sounds, such as "C001", as one number with the first in the lowest byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Takes the first four characters.
int32_t packCode(std::string_view code);
std::string unpackCode(int32_t packed);
