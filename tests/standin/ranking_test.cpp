// The stand-in's ranking boards, spoken to without a socket.
#include <gtest/gtest.h>

#include <climits>

#include "standin/modules/guild/guild_module.h"
#include "standin/modules/shop/store_module.h"
#include "standin/modules/social/ranking_module.h"
#include "standin/recording_link.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

class StandinRanking : public testing::Test {
protected:
    StandinRanking() {
        // The boards name each player's guild, whose module asks the store's.
        realm.add<StoreModule>();
        realm.add<GuildModule>();
        realm.add<RankingModule>();
        realm.enter(player);
    }

    // The answer to a question for that page of the board of might, over all jobs.
    Request askPage(int page) {
        link.sent.clear();
        realm.handle(player, {.id = 5261, .recog = page, .param1 = 1, .param2 = 1});
        EXPECT_EQ(link.sent.size(), 1u);
        return link.sent.empty() ? Request{} : link.sent.back();
    }

    Realm realm{{}};
    RecordingLink link;
    Player player{link, std::make_shared<Role>(Role{.id = 7, .name = "Tester", .level = 40})};
};

// Each record of the page ends in a slash. The first page begins with the role's own.
TEST_F(StandinRanking, AnyPageNumberGetsItsShareOfTheBoard) {
    const struct {
        int page;
        int shownPage;
        long records;
    } cases[]{
        {INT_MIN, 0, 11},          {-1, 0, 11}, {0, 0, 11}, {1, 1, 10}, {2, 2, 5}, {3, 3, 0},
        {214748365, 214748365, 0},  // the first whose first row lies beyond what 32 bits hold
        {INT_MAX, INT_MAX, 0},
    };
    for (const auto& c : cases) {
        const Request answer = askPage(c.page);
        EXPECT_EQ(answer.id, 5202) << c.page;
        EXPECT_EQ(answer.recog, 25) << c.page;
        EXPECT_EQ(answer.param1, c.shownPage) << c.page;
        EXPECT_EQ(std::ranges::count(answer.body, '/'), c.records) << c.page;
    }
}

}  // namespace
}  // namespace standin
