// The kingdom war's one message: who holds the kingdom, and when the next war opens.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kingdom_war {

inline constexpr int kInfo = 6123;

// A leader's looks: the sex code, then two packed words.
struct Figure {
    int prefix = 0;
    int packed = 0;
    int packed2 = 0;

    int cloth() const { return static_cast<signed char>(static_cast<unsigned>(packed) >> 24); }
    int weapon() const { return (packed >> 8) & 0xFF; }
    int wing() const { return (packed2 >> 16) & 0xFF; }
};

struct Info {
    std::array<Figure, 3> figures;   // middle, left, right
    std::vector<std::string> names;  // the guild, then the figures' names
    std::vector<int> numbers;        // minutes to the war, its state, a count
};

// The first 140 bytes; a shorter body reads as zeros.
Info parseInfo(std::string_view body);

}  // namespace kingdom_war
