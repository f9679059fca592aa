// The stand-in's teams, spoken to without a socket.
#include <gtest/gtest.h>

#include "standin/modules/social/team_module.h"
#include "standin/recording_link.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

class StandinTeam : public testing::Test {
protected:
    StandinTeam() {
        realm.add<TeamModule>();
        realm.enter(player);
        link.sent.clear();
    }

    // The answers to an application to NAME's team.
    std::vector<Request> applyTo(const std::string& name) {
        link.sent.clear();
        realm.handle(player, {.id = 1083, .body = name});
        return link.sent;
    }

    Realm realm{{}};
    RecordingLink link;
    Player player{link, std::make_shared<Role>(Role{.id = 7, .name = "Tester", .level = 40})};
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
