// The forging lists that the server reports for the rune, shield and bead tabs.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace forging {

// Param1 of the data request and of its reply.
enum Kind { kRune = 1502, kShield = 1503, kBead = 1504 };

struct RuneEntry {
    std::string name;  // of the item table
    int level = 0;
};

struct ShieldEntry {
    std::string name;
    std::array<std::string, 2> materialName;
    std::array<int, 2> materialCount{};
};

// A result of 1, a 32-bit length and the text of entries between "|". Another result, a body too short for
// its header or a negative length give none; a length beyond the body takes what the body holds. A text
// without "|" holds no entries, and the 32nd entry keeps the rest of the text.
std::vector<std::string_view> entryTexts(std::string_view body);

// "name,level". An entry that lacks its separator is skipped.
std::vector<RuneEntry> parseRunes(std::string_view body);
// "name=material:count,material:count".
std::vector<ShieldEntry> parseShields(std::string_view body);
// The bead names.
std::vector<std::string> parseBeads(std::string_view body);

}  // namespace forging
