// The players of the realm besides the role: one table of who they are, which every module reads, so that a
// player has one calling, level, fight power, guild and VIP level in every window that shows them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace standin {

class Player;
struct Role;

struct Townsman {
    std::string_view name;
    int job;
    int sex;
    int level;
    int fightPower;
    // The guild they are in when the realm starts; empty for none. The guild module keeps the members from
    // then on.
    std::string_view guild;
    int teamSize;  // of the team they are in; 0 for none
    // Worn item types by slot.
    std::map<int, int> worn;
    int vip = 0;
    bool online = true;
};

// The guild that the ready-made role leads, whose name goes with the role's own.
inline constexpr std::string_view kHerosGuild = "*";
std::string herosGuildName(const Role& role);

// Seraphine and Torvald, who stroll through the town, then everybody else whom a list or a board names.
std::span<const Townsman> townsfolk();
// Null for a name nobody has.
const Townsman* findTownsman(std::string_view name);
// A player's level, the same in every window that shows them; `otherwise` for a name nobody has.
int levelOf(std::string_view name, int otherwise);
// The guild that a window shows for the townsman to `viewer`: the ready-made role's own guild is named after
// that role.
std::string guildShown(const Townsman& townsman, const Role& viewer);
// The role as a townsman, with what it wears.
Townsman roleAsTownsman(Player& player);

}  // namespace standin
