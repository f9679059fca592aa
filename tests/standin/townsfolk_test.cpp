// The stand-in's players as its windows report them, spoken to without a socket.
#include "standin/modules/social/townsfolk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "standin/modules/guild/guild_module.h"
#include "standin/modules/shop/store_module.h"
#include "standin/modules/social/friends_module.h"
#include "standin/modules/social/team_module.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/world_module.h"
#include "standin/recording_link.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

class StandinTownsfolk : public testing::Test {
protected:
    StandinTownsfolk() {
        realm.add<WorldModule>();
        realm.add<NpcModule>();
        realm.add<CrowdModule>();
        realm.add<StoreModule>();
        realm.add<GuildModule>();
        realm.add<FriendsModule>();
        realm.add<TeamModule>();
        realm.enter(player);
    }

    std::vector<Request> ask(const Request& request) {
        link.sent.clear();
        realm.handle(player, request);
        return link.sent;
    }
    std::string answer(const Request& request, int id) {
        for (const Request& message : ask(request))
            if (message.id == id) return message.decoded();
        return {};
    }
    // The level that lies OFFSET fields from NAME in a list of "/" fields and "#" entries.
    static int levelIn(const std::string& list, std::string_view name, int offset) {
        const base::Fields fields = base::tokens(list, "/#");
        for (size_t at = 0; at < fields.size(); ++at)
            if (fields[at] == name) return fields.number(int(at) + offset);
        return -1;
    }

    Realm realm{{}};
    RecordingLink link;
    Player player{link,
                  std::make_shared<Role>(Role{.id = 7, .name = "Tester", .level = 72, .veteran = true})};
};

// Seraphine walks the town, leads a team and is on the friend lists; Cedric is a friend and in the veteran's
// guild; Tamsin is on the boards and in that guild too.
TEST_F(StandinTownsfolk, APlayerHasOneLevelInEveryWindow) {
    struct Case {
        std::string_view name;
        Request request;
        int answerId;
        int offset;  // of the level from the name, in the answer's "/" fields
    };
    const std::vector<Case> cases{
        {"Seraphine", {.id = 5191, .body = "Seraphine"}, 5191, 2},
        {"Elowen", {.id = 5191, .body = "Elowen"}, 5191, 2},
        {"Cedric", {.id = 5191, .body = "Cedric"}, 5191, 2},
        {"Torvald", {.id = 5191, .body = "Torvald"}, 5191, 2},
        {"Seraphine", {.id = 5266}, 3196, -1},
        {"Cedric", {.id = 1037}, 756, 3},
        {"Tamsin", {.id = 1037}, 756, 3},
    };
    for (const auto& [name, request, answerId, offset] : cases) {
        SCOPED_TRACE(testing::Message() << name << " in " << request.id);
        const int expected = levelOf(name, -1);
        ASSERT_GT(expected, 0);
        EXPECT_EQ(levelIn(answer(request, answerId), name, offset), expected);
    }
    EXPECT_EQ(levelOf("Seraphine", -1), findTownsman("Seraphine")->level);
    EXPECT_EQ(levelOf("Elowen", -1), findTownsman("Elowen")->level);
}

}  // namespace
}  // namespace standin
