/*
 * Holds the fixed cast of players that the social modules show beside the real role. The rows of
 * kPeople are turned into Townsman entries once, at the first call of townsfolk(), and gear is
 * worked out from job, sex and level on the way. Lookups by name search that one list, and
 * roleAsTownsman gives the role the same shape, so that callers can list and rank both alike. The
 * guild of some depends on who is looking, so it should be read through guildShown.
 */
#include "standin/modules/social/townsfolk.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "standin/modules/items/inventory.h"
#include "standin/modules/world/stats.h"

namespace standin {
namespace {

// The keys of a worn map; other modules use the same numbers, such as 0, 1 and 13 in a team's list
// of members.
enum Slot { kCloth = 0, kWeapon = 1, kHelmet = 3, kRingL = 6, kNobleWeapon = 12, kWings = 13 };
// The values take part in the arithmetic of gearOf, so renumbering a job would change what its
// people wear.
enum Job { kWarrior = 0, kWizard = 1, kTaoist = 2 };
enum Sex { kMale = 0, kFemale = 1 };

// The common gear of a job at a tier: weapon, clothes for the sex, helmet and ring.
std::map<int, int> gearOf(int job, int sex, int tier) {
    // A tier spans 100 types and a job 10 within it. Torvald, a male warrior of tier 2, starts at
    // 2200: weapon 2200, clothes 2201, helmet 2203, ring 2206. A woman's clothes would be 2202.
    const int first = 2000 + 100 * tier + 10 * job;
    return {{kWeapon, first}, {kCloth, first + 1 + sex}, {kHelmet, first + 3}, {kRingL, first + 6}};
}

// A plain row that can be a compile-time constant, which a Townsman with its map of gear cannot.
// Its texts are literals, so views of them stay valid for the whole run.
struct Row {
    std::string_view name;
    int job;
    int sex;
    int level;
    int fightPower;
    // kHerosGuild stands for a guild whose real name depends on the viewer and is put in by
    // guildShown.
    std::string_view guild;
    // 0 for nobody's team; the team module lets such a person decline an application.
    int teamSize;
    int vip;
    bool online;
};

// Everybody, by guild. The first of a guild is its master; the guild module takes its members from here.
constexpr Row kPeople[] = {
    {"Seraphine", kWizard, kFemale, 64, 8800, "Ironhold", 3, 5, true},
    {"Torvald", kWarrior, kMale, 31, 3400, "", 0, 0, true},
    // Ironhold
    {"Brannoc", kWarrior, kMale, 68, 11200, "Ironhold", 0, 4, true},
    {"Brenna", kWarrior, kFemale, 70, 12000, "Ironhold", 0, 6, true},
    {"Elspeth", kWizard, kFemale, 59, 8150, "Ironhold", 0, 2, true},
    {"Dunstan", kTaoist, kMale, 66, 11140, "Ironhold", 0, 3, true},
    {"Maelis", kTaoist, kFemale, 57, 7900, "Ironhold", 0, 1, false},
    {"Gareth", kTaoist, kMale, 60, 9850, "Ironhold", 0, 2, true},
    {"Rhiannon", kWizard, kFemale, 55, 7420, "Ironhold", 0, 0, true},
    {"Garrick", kWarrior, kMale, 62, 9300, "Ironhold", 0, 3, false},
    {"Isolde", kWarrior, kFemale, 56, 8980, "Ironhold", 0, 1, true},
    {"Grimwald", kWarrior, kMale, 45, 6300, "Ironhold", 0, 2, true},
    {"Brunhild", kWarrior, kFemale, 41, 5700, "Ironhold", 0, 0, false},
    {"Percival", kWarrior, kMale, 52, 7050, "Ironhold", 0, 0, true},
    // Emberwatch
    {"Kestrel", kWizard, kMale, 52, 7690, "Emberwatch", 0, 2, true},
    {"Lysander", kTaoist, kMale, 50, 7260, "Emberwatch", 0, 1, true},
    {"Maren", kWarrior, kFemale, 48, 6830, "Emberwatch", 0, 0, false},
    {"Niall", kWizard, kMale, 46, 6400, "Emberwatch", 0, 0, true},
    {"Lorcan", kTaoist, kMale, 47, 6120, "Emberwatch", 0, 1, true},
    {"Morwen", kWizard, kFemale, 44, 5840, "Emberwatch", 0, 0, false},
    {"Orla", kWarrior, kFemale, 43, 5600, "Emberwatch", 0, 0, true},
    {"Quill", kTaoist, kMale, 40, 5230, "Emberwatch", 0, 0, true},
    {"Vesper", kTaoist, kFemale, 39, 5010, "Emberwatch", 0, 1, false},
    // Greenmantle
    {"Elowen", kWizard, kFemale, 64, 10710, "Greenmantle", 3, 2, true},
    {"Quilla", kTaoist, kFemale, 40, 5110, "Greenmantle", 0, 0, true},
    {"Rowan", kWizard, kMale, 38, 4680, "Greenmantle", 0, 0, true},
    {"Ulric", kTaoist, kMale, 32, 3390, "Greenmantle", 0, 0, false},
    {"Vesna", kWarrior, kFemale, 30, 2960, "Greenmantle", 0, 0, true},
    {"Sorrel", kWizard, kFemale, 35, 4100, "Greenmantle", 0, 0, true},
    {"Tiernan", kWarrior, kMale, 33, 3700, "Greenmantle", 0, 0, false},
    {"Osric", kTaoist, kMale, 28, 2900, "Greenmantle", 0, 0, false},
    // Stormcrows
    {"Sigrid", kWarrior, kFemale, 36, 4250, "Stormcrows", 0, 1, true},
    {"Wren", kWizard, kFemale, 34, 3950, "Stormcrows", 0, 0, true},
    {"Rowena", kTaoist, kFemale, 31, 4480, "Stormcrows", 0, 0, true},
    {"Yorick", kWarrior, kMale, 29, 3100, "Stormcrows", 0, 0, false},
    {"Zara", kWizard, kFemale, 27, 2800, "Stormcrows", 0, 0, true},
    {"Aeron", kTaoist, kMale, 26, 2650, "Stormcrows", 0, 0, true},
    // The ready-made role's guild, which the role leads; in this order they hold the positions that its log
    // tells of.
    {"Fenwick", kTaoist, kMale, 62, 10276, kHerosGuild, 0, 2, true},
    {"Torvin", kWarrior, kMale, 30, 3600, kHerosGuild, 0, 0, true},
    {"Marigold", kWizard, kFemale, 47, 6200, kHerosGuild, 0, 1, true},
    {"Oswin", kTaoist, kMale, 44, 6400, kHerosGuild, 0, 1, false},
    {"Tamsin", kTaoist, kFemale, 34, 3820, kHerosGuild, 0, 0, true},
    {"Hollis", kWarrior, kMale, 42, 5500, kHerosGuild, 0, 0, false},
    {"Alden", kWarrior, kMale, 39, 4900, kHerosGuild, 0, 0, true},
    {"Briony", kWizard, kFemale, 37, 4600, kHerosGuild, 0, 0, true},
    {"Corwin", kTaoist, kMale, 35, 4300, kHerosGuild, 0, 0, false},
    {"Cedric", kTaoist, kMale, 25, 3300, kHerosGuild, 0, 0, true},
    {"Dervla", kWizard, kFemale, 33, 4000, kHerosGuild, 0, 0, true},
    {"Emrys", kWizard, kMale, 28, 3200, kHerosGuild, 0, 0, false},
    // Open Hearth
    {"Wystan", kTaoist, kMale, 28, 2950, "Open Hearth", 0, 0, true},
    {"Fionn", kWarrior, kMale, 24, 2500, "Open Hearth", 0, 0, true},
    {"Gwendolyn", kWizard, kFemale, 22, 2300, "Open Hearth", 0, 0, false},
    {"Hale", kTaoist, kMale, 21, 2150, "Open Hearth", 0, 0, true},
    // Riverfolk
    {"Perrin", kWarrior, kMale, 42, 5960, "Riverfolk", 0, 0, true},
    {"Ione", kWizard, kFemale, 20, 1900, "Riverfolk", 0, 0, false},
    {"Jorah", kTaoist, kMale, 19, 1750, "Riverfolk", 0, 0, true},
    // Night Lanterns
    {"Hilda", kWarrior, kFemale, 58, 9420, "Night Lanterns", 0, 1, true},
    {"Jorund", kTaoist, kMale, 54, 8120, "Night Lanterns", 0, 0, false},
    {"Wynne", kWizard, kFemale, 36, 4200, "Night Lanterns", 0, 0, true},
    // In no guild.
    {"Cora", kWizard, kFemale, 68, 11570, "", 0, 3, true},
    {"Mira", kWizard, kFemale, 19, 2100, "", 0, 0, true},
    {"Pellam", kWarrior, kMale, 41, 3100, "", 0, 0, true},
    {"Brisa", kWizard, kFemale, 36, 2800, "", 0, 0, true},
    {"Anselm", kTaoist, kMale, 44, 3350, "", 0, 0, true},
};

std::vector<Townsman> makeTownsfolk() {
    std::vector<Townsman> all;
    // The order of the rows is kept, and others rely on it. The tier is a fifteenth of the level,
    // held between 0 and 4: level 31 gives 2, level 70 gives 4, and 75 would give 4 as well
    // instead of running past the last tier.
    for (const Row& row : kPeople)
        all.push_back({.name = row.name,
                       .job = row.job,
                       .sex = row.sex,
                       .level = row.level,
                       .fightPower = row.fightPower,
                       .guild = row.guild,
                       .teamSize = row.teamSize,
                       .worn = gearOf(row.job, row.sex, std::clamp(row.level / 15, 0, 4)),
                       .vip = row.vip,
                       .online = row.online});
    // Goes by position: the first row, Seraphine, is the only one with a noble weapon and wings. A
    // row put before hers would get them instead.
    all[0].worn[kNobleWeapon] = 3001;
    all[0].worn[kWings] = 3011;
    return all;
}

}  // namespace

// A role called Ada leads "Ada's Lanterns". The name is built on each call, so it follows the
// role's.
std::string herosGuildName(const Role& role) {
    return fmt::format("{}'s Lanterns", role.name);
}

std::span<const Townsman> townsfolk() {
    // Built at the first call and kept until the program ends, without changes. That is why the
    // span, and the pointers that findTownsman returns, can be held on to.
    static const std::vector<Townsman> all = makeTownsfolk();
    return all;
}

// The name must match exactly, including case. The role is not in the list, so its own name gives
// null unless a townsman shares it; callers use that to tell the two apart.
const Townsman* findTownsman(std::string_view name) {
    const auto all = townsfolk();
    const auto found = std::ranges::find(all, name, &Townsman::name);
    return found == all.end() ? nullptr : &*found;
}

// The fallback is for names outside the cast, such as the role's own, whose level the caller has
// to supply.
int levelOf(std::string_view name, int otherwise) {
    const Townsman* townsman = findTownsman(name);
    return townsman ? townsman->level : otherwise;
}

std::string guildShown(const Townsman& townsman, const Role& viewer) {
    // Other guilds look the same to everybody. Fenwick's is "Ada's Lanterns" to a veteran called
    // Ada, while a viewer who is no veteran sees him without a guild.
    if (townsman.guild != kHerosGuild) return std::string(townsman.guild);
    return viewer.veteran ? herosGuildName(viewer) : std::string();
}

// A snapshot for the moment, with might worked out from the present abilities. The name is a view
// of the role's own string, so the result must not outlive the role. Guild and team size are not
// looked up here; callers that show them ask the guild module or the team's state.
Townsman roleAsTownsman(Player& player) {
    const Role& role = player.role();
    Townsman own{.name = role.name,
                 .job = role.job,
                 .sex = role.sex,
                 .level = role.level,
                 .fightPower = fightPower(abilitiesOf(player.role())),
                 .guild = "",
                 .teamSize = 0,
                 .vip = player.state<Stats>().vipLevel};
    // Only the type of each item is carried over. Its id, level and binding are lost, so a full
    // record of the role's equipment has to come from Belongings.
    for (const auto& [slot, item] : player.state<Belongings>().worn) own.worn[slot] = item.type;
    return own;
}

}  // namespace standin
