// The stand-in's teams, spoken to without a socket.
#include <gtest/gtest.h>

#include "realm_test.h"
#include "standin/modules/social/team_module.h"

namespace standin {
namespace {

class StandinTeam : public RealmTest<TeamModule> {
protected:
    StandinTeam() { realm.enter(player); }

    // The answers to an application to NAME's team.
    std::vector<Request> applyTo(const std::string& name) { return ask({.id = 1083, .body = name}); }
};

TEST_F(StandinTeam, OnlySomeoneInATeamTakesAnApplicantIn) {
    const auto alone = applyTo("Torvald");
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].id, 664);
    EXPECT_EQ(alone[0].recog, -5);

    const auto teamed = applyTo("Seraphine");
    ASSERT_FALSE(teamed.empty());
    EXPECT_NE(teamed[0].id, 664);
}

}  // namespace
}  // namespace standin
