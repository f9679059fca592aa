// The real client on a tour of the stand-in's world.
#include "standin/modules/world/scene.h"
#include "support/standin_test.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_player.h"
#include "world/auto/auto_operation.h"
#include "world/scene/scene_graph.h"

namespace {

// A screen touches at least three by two slices.
bool slicesFillTheScreen() {
    return sceneGraph::Inst()->mapNode()->childByTag(1)->children().size() >= 6;
}

class SampleWorld : public StandinTest {
protected:
    standin::Scene scene() { return standin::Scene(*standin.realm().players().at(0)); }

    void walkThroughPortal(standin::Cell portal, const std::string& beyond) {
        autoOperation::Inst()->InputMoveTo(portal.x | portal.y << 16, true);
        game.runUntil([&] { return scene().map().code == beyond; }, 40);
    }

    // Client and stand-in agree on the hero's cell, and the client has everyone who stands near.
    void expectInStep(const std::string& picture) {
        game.run(0.5f);
        game.runUntil([&] { return !game.isBusy(); });
        game.run(3);
        game.runUntil(slicesFillTheScreen);
        const standin::Actor& self = scene().self();
        const gameActor* hero = actorManager::Inst()->GetActor(self.id);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->GetMapX(), self.cell.x);
        EXPECT_EQ(hero->GetMapY(), self.cell.y);
        for (const auto& [id, actor] : scene().actors()) {
            if (distance(actor.cell, self.cell) > 10) continue;
            EXPECT_NE(actorManager::Inst()->GetActor(id), nullptr) << actor.name;
        }
        game.picture(picture);
    }
};

TEST_F(SampleWorld, FromTheTownOverTheFieldsIntoTheCave) {
    reachWorld();
    expectInStep("sample_town");
    walkThroughPortal({50, 36}, "C002");
    expectInStep("sample_fields_gate");
    standin.runCommand("goto C002 60 60");
    expectInStep("sample_goblin_camp");
    walkThroughPortal({69, 13}, "C003");
    expectInStep("sample_cave");
}

}  // namespace
