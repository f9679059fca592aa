// Who lives where in the sample world.
#pragma once

#include <span>
#include <string_view>

#include "standin/modules/world/atlas.h"

namespace standin {

constexpr const char* kTown = "C001";
constexpr const char* kFields = "C002";
constexpr const char* kCave = "C003";
constexpr const char* kBattlefield = "C014";
constexpr const char* kArenaCourt = "C015";

struct MapRules {
    std::string_view code;
    Cell start;
    bool safe = false;
    bool activity = false;
};

// These are also the NPCs' actor ids.
enum NpcId {
    kElder = 900001,
    kWarehouseKeeper,
    kShopkeeper,
    kTeleporter,
    kCaptain,
    kAlchemist,
    kQuartermaster,
    kHerald,
    kWoodcutter,
    kProspector,
    kHuntMaster,
    kTowerWarden,
    kRealmGuard,
    kDreamSeer,
    kGolemKeeper,
    kFrostEnvoy,
    kSiegeMarshal,
};

struct Npc {
    NpcId id;
    std::string_view name;
    int look;
    std::string_view map;
    Cell cell;
    std::string_view greeting;
    // The client tells some NPCs by their name, which must then be this text of its string table.
    int nameString = 0;
};

enum class Rank { Common, Elite, Boss };

struct Species {
    std::string_view name;
    int look;
    int level;
    int hp;
    int damage;
    int experience;
    Rank rank = Rank::Common;
};

// `count` monsters that stay about `centre`.
struct Herd {
    std::string_view species;
    std::string_view map;
    Cell centre;
    int count;
};

std::span<const MapRules> mapRules();
std::span<const Npc> npcs();
std::span<const Herd> herds();
// Null for an unknown name.
const Species* findSpecies(std::string_view name);

}  // namespace standin
