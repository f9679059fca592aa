// The stand-in's ranking boards, spoken to without a socket.
#include <gtest/gtest.h>

#include <climits>

#include "realm_test.h"
#include "standin/modules/guild/guild_module.h"
#include "standin/modules/shop/store_module.h"
#include "standin/modules/social/ranking_module.h"

namespace standin {
namespace {

// The boards name each player's guild, whose module asks the store's.
class StandinRanking : public RealmTest<StoreModule, GuildModule, RankingModule> {
protected:
    StandinRanking() { realm.enter(player); }

    // The answer to a question for that page of the board of might, over all jobs.
    Request askPage(int page) {
        const auto& answers = ask({.id = 5261, .recog = page, .param1 = 1, .param2 = 1});
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? Request{} : answers.back();
    }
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
