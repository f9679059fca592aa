// The stand-in's teleports on the baked maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "realm_test.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/missions/travel_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

class StandinTravel : public RealmTest<WorldModule, NpcModule, ItemsModule, TravelModule> {
protected:
    StandinTravel() : RealmTest({.id = 7, .name = "Tester", .level = 80}, bakedFolders()) {
        realm.enter(player);
    }

    struct Landing {
        std::string map;
        Cell cell;
    };
    // Where the teleport to that destination puts the role, if it goes.
    std::optional<Landing> land(int destination) {
        // Asking clears the link first, so a move left from an earlier destination can't be taken
        // for this one's.
        ask({.id = 5186, .recog = destination});
        const std::vector<Request> moves = sent(634);
        if (moves.empty()) return std::nullopt;
        // If several moves were sent, the last one counts: its body names the map and its first
        // two parameters are the cell.
        return Landing{moves.back().decoded(), {moves.back().param1, moves.back().param2}};
    }
};

// A destination is a place of its own, and the market's is at the Merchant's stall.
TEST_F(StandinTravel, EachDestinationLandsAtThePlaceItNames) {
    std::map<int, Landing> landings;
    const std::string table = realm.readResource("android/zhcn/data_config/transfer.txt").value_or("");
    for (const std::string_view line : base::tokens(table, "\r\n")) {
        if (line.starts_with("//")) continue;
        const int id = base::split(line, ',').number(0);
        // The role isn't put back between teleports, so each starts where the last one landed. A
        // destination that sends no move gets no entry.
        if (const auto landing = land(id)) landings[id] = *landing;
    }
    // Also catches an unreadable table, which gives no landings and would let the loops below pass
    // without comparing anything.
    ASSERT_GE(landings.size(), 12U);
    for (const auto& [id, landing] : landings) {
        for (const auto& [other, there] : landings) {
            // Each pair is compared once, 1 with 2 but not 2 with 1, and only on the same map,
            // where cells can be compared.
            if (other <= id || there.map != landing.map) continue;
            EXPECT_GE(distance(landing.cell, there.cell), 5) << id << " and " << other;
        }
    }
    const Npc& merchant = *std::ranges::find(npcs(), kShopkeeper, &Npc::id);
    // Must come before the lookups by index, which would add an empty landing for a missing key.
    ASSERT_TRUE(landings.contains(1));
    EXPECT_EQ(landings[1].map, merchant.map);
    EXPECT_LE(distance(landings[1].cell, merchant.cell), 1) << "Market Row";
}

}  // namespace
}  // namespace standin
