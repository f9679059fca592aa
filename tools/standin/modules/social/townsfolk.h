// The players of the sample town that the team, the boards and the viewer know besides the role.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace standin {

class Player;

struct Townsman {
    std::string_view name;
    int job;
    int sex;
    int level;
    int fightPower;
    std::string_view guild;
    int teamSize;  // of the team they are in; 0 for none
    // Worn item types by slot.
    std::map<int, int> worn;
};

// Seraphine and Torvald, who stroll through the town, then the other names on the boards.
std::span<const Townsman> townsfolk();
// Null for a name nobody has.
const Townsman* findTownsman(std::string_view name);
// A player's level, the same in every window that shows them: a townsman's, or that of another player whom
// the lists name; `otherwise` for a name that nobody fixes.
int levelOf(std::string_view name, int otherwise);
// The role as a townsman, with what it wears.
Townsman roleAsTownsman(Player& player);

}  // namespace standin
