/*
 * Holds the fixed tables of the world: the rules of maps, the NPCs, the species and the herds. The
 * tables refer to one another by map code and species name, so a changed name must change wherever
 * it is used. Callers get read-only views or pointers into static storage, which stay valid for
 * the whole run.
 */
#include "standin/modules/world/population.h"

#include <algorithm>

namespace standin {
namespace {

// A map of the atlas that has no entry here starts at the open cell nearest its middle and is
// neither safe nor an activity.
constexpr MapRules kMapRules[] = {
    {.code = kTown, .start = {28, 33}, .safe = true},
    {.code = kFields, .start = {12, 40}},
    {.code = kCave, .start = {11, 51}},
    {.code = kBattlefield, .start = {12, 32}, .activity = true},
    {.code = kArenaCourt, .start = {12, 16}, .safe = true},
};

// Ids must be unique: a tap is answered by the first entry with its id, and the names are stored
// under it. The number that closes some entries picks a line of the client's string table, whose
// text replaces the name given here.
constexpr Npc kNpcs[] = {
    {kElder, "Elder Rowan", 1, kTown, {25, 30}, "Welcome to Hearthmere. We can use another pair of hands."},
    {kWarehouseKeeper, "Warehouse Keeper", 2, kTown, {21, 31}, "Your goods are safe with me.", 20001},
    {kShopkeeper, "Merchant", 3, kTown, {35, 31}, "Potions, scrolls and fair prices.", 20630},
    {kTeleporter, "Wayfinder Lyra", 4, kTown, {31, 30}, "Name the place, and I will send you there."},
    {kCaptain,
     "Captain Brandt",
     5,
     kTown,
     {41, 34},
     "The east road leads to the fields. Keep your blade ready."},
    {kAlchemist, "Alchemist", 7, kTown, {21, 36}, "Small things make greater ones, if you know how.", 51301},
    {kQuartermaster, "Quartermaster", 6, kTown, {32, 40}, "Glory in battle buys the best steel.", 20620},
    {kHerald, "Herald Maren", 8, kTown, {27, 40}, "There is always a challenge for those who seek one."},
    {kWoodcutter,
     "Woodcutter Finn",
     6,
     kFields,
     {15, 34},
     "Goblins in the meadow, and the dead up by the tower."},
    {kProspector,
     "Prospector Snik",
     9,
     kCave,
     {8, 49},
     "Something big sits on the treasure. Snik stays here."},
    {kHuntMaster, "Huntmaster Oswin", 5, kTown, {24, 38}, "Pay the price, and I send you to the beast."},
    {kTowerWarden, "Tower Warden Ilse", 8, kTown, {25, 35}, "The tower keeps count of every stage."},
    {kRealmGuard, "Realm Guard Dorn", 5, kTown, {29, 44}, "The demon realm opens to the brave."},
    {kDreamSeer, "Dream Seer Wynn", 7, kTown, {33, 44}, "Sleep, and fight what you dream."},
    {kGolemKeeper, "Golem Keeper Rusk", 6, kTown, {35, 37}, "The halls wake for a full party."},
    {kFrostEnvoy, "Frost Envoy Sela", 4, kTown, {37, 34}, "The castle is cold, and so is its queen."},
    {kSiegeMarshal, "Siege Marshal Hald", 5, kTown, {39, 38}, "The kingdom's walls have a keeper."},
};

// Names are the keys by which herds and the spawn command find a species, so each must appear
// once. Living monsters point into this table.
constexpr Species kSpecies[] = {
    {"Goblin", 1, 2, 40, 3, 40},
    {"Antlion Hatchling", 2, 4, 60, 5, 70},
    {"Zombie", 3, 10, 180, 12, 220},
    {"Skeleton", 4, 16, 300, 20, 480},
    {"Goblin Chief", 5, 20, 1200, 30, 2400, Rank::Elite},
    {"Fire Ant", 6, 28, 700, 36, 1300},
    {"Skeleton Mage", 7, 36, 900, 48, 2200},
    {"Minotaur", 8, 60, 9000, 110, 30000, Rank::Boss},
    {"Wyvern", 9, 45, 5000, 80, 15000, Rank::Boss},
    {"Frost Ant", 10, 32, 800, 42, 1700},
    // The brawl's fighters, who stand as players.
    {"Masked Fighter", 0, 14, 260, 12, 150},
};

// Each species named must exist above, because the crowd uses the lookup's result unchecked. The
// entry of six goblins around (24, 43) draws the other five from x 20 to 28 and y 39 to 47, before
// the search for free cells. Both goblin herds of kFields share one map and species, so holding
// goblins back there empties both.
constexpr Herd kHerds[] = {
    {"Goblin", kFields, {24, 43}, 6},  {"Antlion Hatchling", kFields, {38, 32}, 6},
    {"Zombie", kFields, {30, 18}, 5},  {"Skeleton", kFields, {56, 29}, 4},
    {"Goblin", kFields, {57, 62}, 4},  {"Goblin Chief", kFields, {63, 61}, 1},
    {"Wyvern", kFields, {47, 22}, 1},  {"Fire Ant", kCave, {13, 23}, 5},
    {"Frost Ant", kCave, {30, 46}, 5}, {"Skeleton Mage", kCave, {36, 25}, 3},
    {"Minotaur", kCave, {36, 14}, 1},  {"Skeleton", kBattlefield, {20, 24}, 4},
};

}  // namespace

std::span<const MapRules> mapRules() {
    return kMapRules;
}

std::span<const Npc> npcs() {
    return kNpcs;
}

std::span<const Herd> herds() {
    return kHerds;
}

// The match is exact, capitals included: "goblin" finds nothing and gives null.
const Species* findSpecies(std::string_view name) {
    const auto* found = std::ranges::find(kSpecies, name, &Species::name);
    return found == std::end(kSpecies) ? nullptr : found;
}

}  // namespace standin
