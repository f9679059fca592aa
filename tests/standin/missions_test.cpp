// The stand-in's story, spoken to without a socket.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "realm_test.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/missions/mission_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

using testing::HasSubstr;
using testing::Not;

class StandinMissions : public RealmTest<WorldModule, NpcModule, ItemsModule, CombatModule, MissionModule> {
protected:
    // The tracker's text as the role enters.
    std::string trackerOf(Role role) {
        Player player{link, std::make_shared<Role>(std::move(role))};
        link.sent.clear();
        realm.enter(player);
        realm.leave(player);
        for (const Request& message : link.sent)
            if (message.id == 643 && message.decoded().starts_with("QMission")) return message.decoded();
        return {};
    }
};

// The story's first missions start the client's lessons for a new hero, which a veteran has had.
TEST_F(StandinMissions, AVeteranStartsPastTheLessonsOfTheStory) {
    const std::string fresh = trackerOf({.id = 7, .name = "Newcomer", .level = 1});
    EXPECT_THAT(fresh, HasSubstr("Title|A New Arrival$"));

    const std::string veteran = trackerOf({.id = 8, .name = "Veteran", .level = 72, .veteran = true});
    EXPECT_THAT(veteran, HasSubstr("Title|The Ruined Tower$"));
    EXPECT_THAT(veteran, Not(HasSubstr("A New Arrival")));
}

}  // namespace
}  // namespace standin
