// The messages about the skills of the main player's job, and their records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace skill {

inline constexpr int kLearnRequest = 5274;

// The server's rules for one skill.
struct Rules {
    // `step` is 0 for learning the skill and n + 1 for raising it from level n. Beyond the last step, the
    // last step's value.
    int playerLevelFor(int step) const;
    int pointsFor(int step) const;

    int id = 0;
    int manaCost = 0;
    bool active = false;  // it is cast, and so may stand in a shortcut slot
    float coolDownMs = 0;
    std::array<int, 5> playerLevels{};
    std::array<int, 5> points{};
};

struct Learned {
    int id = 0;
    int level = 0;  // the windows show it plus 1
};

// Each refuses an empty body and one of more than 4096 bytes. A short record is padded with zeros, and a list
// ends before the first record that the body does not hold.
std::optional<std::vector<Rules>> parseRulesList(std::string_view body);
std::optional<std::vector<Learned>> parseLearnedList(std::string_view body);
std::optional<Learned> parseLearned(std::string_view body);

}  // namespace skill
