#include "standin/modules/social/townsfolk.h"

#include <algorithm>
#include <vector>

#include "standin/modules/items/inventory.h"
#include "standin/modules/world/stats.h"

namespace standin {
namespace {

enum Slot { kCloth = 0, kWeapon = 1, kHelmet = 3, kRingL = 6, kNobleWeapon = 12, kWings = 13 };

// The common gear of a job at a tier: weapon, clothes for the sex, helmet and ring.
std::map<int, int> gearOf(int job, int sex, int tier) {
    const int first = 2000 + 100 * tier + 10 * job;
    return {{kWeapon, first}, {kCloth, first + 1 + sex}, {kHelmet, first + 3}, {kRingL, first + 6}};
}

std::vector<Townsman> makeTownsfolk() {
    constexpr std::string_view kNames[] = {"Brenna", "Cora",   "Dunstan", "Elowen",  "Fenwick",  "Gareth",
                                           "Hilda",  "Isolde", "Jorund",  "Kestrel", "Lysander", "Maren",
                                           "Niall",  "Oswin",  "Perrin",  "Quilla",  "Rowan",    "Sigrid",
                                           "Tamsin", "Ulric",  "Vesna",   "Wystan"};
    constexpr std::string_view kGuilds[] = {"Dawnguard", "Ironhold", "Ashfall", ""};
    std::vector<Townsman> all{
        {"Seraphine", 1, 1, 64, 8800, "Dawnguard", 3, gearOf(1, 1, 2)},
        {"Torvald", 0, 0, 31, 1500, "", 0, gearOf(0, 0, 1)},
    };
    all[0].worn[kNobleWeapon] = 3001;
    all[0].worn[kWings] = 3011;
    int index = 0;
    for (const std::string_view name : kNames) {
        const int job = index % 3, sex = index % 2, level = 70 - 2 * index;
        all.push_back({name, job, sex, level, 12000 - 431 * index, kGuilds[index % 4], 0,
                       gearOf(job, sex, std::clamp(level / 15, 0, 4))});
        ++index;
    }
    return all;
}

}  // namespace

std::span<const Townsman> townsfolk() {
    static const std::vector<Townsman> all = makeTownsfolk();
    return all;
}

const Townsman* findTownsman(std::string_view name) {
    const auto all = townsfolk();
    const auto found = std::ranges::find(all, name, &Townsman::name);
    return found == all.end() ? nullptr : &*found;
}

int levelOf(std::string_view name, int otherwise) {
    if (const Townsman* townsman = findTownsman(name)) return townsman->level;
    // Players of the friend lists and the guilds who do not walk in the town.
    static const std::map<std::string_view, int> kOthers{{"Osric", 28},  {"Brunhild", 41}, {"Cedric", 25},
                                                         {"Rowena", 31}, {"Mira", 19},     {"Grimwald", 45},
                                                         {"Vesper", 39}};
    const auto found = kOthers.find(name);
    return found == kOthers.end() ? otherwise : found->second;
}

Townsman roleAsTownsman(Player& player) {
    const Role& role = player.role();
    Townsman own{role.name, role.job, role.sex, role.level, fightPower(abilitiesOf(player.role())),
                 "",        0,        {}};
    for (const auto& [slot, item] : player.state<Belongings>().worn) own.worn[slot] = item.type;
    return own;
}

}  // namespace standin
