// The stand-in's welfare hub, spoken to without a socket.
#include <gtest/gtest.h>

#include "realm_test.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/shop/welfare_module.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

class StandinWelfare : public RealmTest<WelfareModule> {
protected:
    StandinWelfare() { realm.enter(player); }

    // The hub's answer to a question of that sub-type.
    Request askHub(int subType, int param1 = 0, int param2 = 0) {
        const auto& answers = ask({.id = 5282, .recog = subType, .param1 = param1, .param2 = param2});
        EXPECT_FALSE(answers.empty());
        return answers.empty() ? Request{} : answers.back();
    }
};

TEST_F(StandinWelfare, TheLevelTargetsCountTheRolesLevel) {
    EXPECT_TRUE(askHub(16).decoded().starts_with("0*40;")) << "no bonus yet, then the level group's progress";
    const Request taken = askHub(17, 1, 3);
    EXPECT_TRUE(taken.decoded().starts_with("0*")) << "level 30 is reached";
}

// With the items that its answers name.
class StandinWelfareAnswers : public RealmTest<WorldModule, ItemsModule, WelfareModule> {
protected:
    StandinWelfareAnswers() { realm.enter(player); }
};

// Each question of the hub is answered under its own sub-type; others go unanswered.
TEST_F(StandinWelfareAnswers, EverySubTypeGetsItsOwnAnswer) {
    for (int subType = 0; subType <= 22; ++subType) {
        const Request answered = answer({.id = 5282, .recog = subType, .param1 = 1, .param2 = 1}, 6118);
        ASSERT_EQ(answered.id, 6118) << subType;
        EXPECT_EQ(answered.recog, subType);
    }
    for (const int unknown : {-1, 23}) {
        EXPECT_TRUE(ask({.id = 5282, .recog = unknown}).empty()) << unknown;
    }
}

}  // namespace
}  // namespace standin
