// The stand-in's welfare hub, spoken to without a socket.
#include <gtest/gtest.h>

#include "standin/modules/items/items_module.h"
#include "standin/modules/shop/welfare_module.h"
#include "standin/modules/world/world_module.h"
#include "standin/recording_link.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

class StandinWelfare : public testing::Test {
protected:
    StandinWelfare() {
        realm.add<WelfareModule>();
        realm.enter(player);
    }

    // The hub's answer to a question of that sub-type.
    Request ask(int subType, int param1 = 0, int param2 = 0) {
        link.sent.clear();
        realm.handle(player, {.id = 5282, .recog = subType, .param1 = param1, .param2 = param2});
        EXPECT_FALSE(link.sent.empty());
        return link.sent.empty() ? Request{} : link.sent.back();
    }

    Realm realm{{}};
    RecordingLink link;
    Player player{link, std::make_shared<Role>(Role{.id = 7, .name = "Tester", .level = 40})};
};

TEST_F(StandinWelfare, TheLevelTargetsCountTheRolesLevel) {
    EXPECT_TRUE(ask(16).decoded().starts_with("0*40;")) << "no bonus yet, then the level group's progress";
    const Request taken = ask(17, 1, 3);
    EXPECT_TRUE(taken.decoded().starts_with("0*")) << "level 30 is reached";
}

// With the items that its answers name.
class StandinWelfareAnswers : public testing::Test {
protected:
    StandinWelfareAnswers() {
        realm.add<WorldModule>();
        realm.add<ItemsModule>();
        realm.add<WelfareModule>();
        realm.enter(player);
    }

    Realm realm{{}};
    RecordingLink link;
    Player player{link, std::make_shared<Role>(Role{.id = 7, .name = "Tester", .level = 40})};
};

// Each question of the hub is answered under its own sub-type; others go unanswered.
TEST_F(StandinWelfareAnswers, EverySubTypeGetsItsOwnAnswer) {
    for (int subType = 0; subType <= 22; ++subType) {
        link.sent.clear();
        realm.handle(player, {.id = 5282, .recog = subType, .param1 = 1, .param2 = 1});
        const auto answer = std::ranges::find(link.sent, 6118, &Request::id);
        ASSERT_NE(answer, link.sent.end()) << subType;
        EXPECT_EQ(answer->recog, subType);
    }
    for (const int unknown : {-1, 23}) {
        link.sent.clear();
        realm.handle(player, {.id = 5282, .recog = unknown});
        EXPECT_TRUE(link.sent.empty()) << unknown;
    }
}

}  // namespace
}  // namespace standin
