// The missions of the sample world.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "standin/modules/items/item_types.h"
#include "standin/modules/world/population.h"

namespace standin {

// No text may hold any of "*$|/<>" or one of the field names of docs/missions.md.
struct Mission {
    struct Reward {
        int type;
        int count;
    };
    struct Gear {
        Piece piece;
        int tier;
    };

    int id;  // the teaching table names it
    std::string_view title;
    NpcId giver;
    NpcId receiver;
    std::string_view prey;  // a species; empty when there is only someone to talk to
    int kills = 0;
    std::string_view offer;
    std::string_view thanks;
    int level;  // its experience lifts the role at least this far
    std::vector<Reward> rewards;
    std::optional<Gear> gear;
};

// Missions that follow one another. A role is on each track at once.
struct Track {
    // What the client's quick-mission command names.
    int type;
    int quickId;
    int fromLevel;
    bool repeats;
    std::vector<Mission> missions;
};

// The story comes first.
std::span<const Track> tracks();

}  // namespace standin
