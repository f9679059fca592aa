// The 6-bit text codec, which turns any bytes into the characters 0x3C to 0x7B and back.
#pragma once

#include <string>
#include <string_view>

// Three bytes become four characters. Whoever sends typed text encodes it; the connection encodes no body.
std::string Encode6BitBuf(std::string_view bytes);

// Stops at the first character below 0x3C, such as "/" or a digit.
std::string Decode6BitBuf(std::string_view text);

namespace util {
inline std::string decodeString(std::string_view text) {
    return Decode6BitBuf(text);
}
}  // namespace util
