#include "support/standin_test.h"

#include <thread>

#include "common/state/game_state_mgr.h"
#include "engine/io/http_client.h"
#include "items/records/player_item_controller.h"
#include "net/http_downloader.h"
#include "world/player/player_property_mgr.h"

namespace {

// Every transfer takes one frame, however busy the machine is, so a scenario plays the same way each time.
void awaitTransfers() {
    engine::http::waitForAnswers();
    while (!httpDownloader::Inst()->isIdle()) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

}  // namespace

StandinTest::StandinTest()
    : GameTest(gameState::kStartUp),
      standin(
          {.resources = harness::buildFolder() + "resources", .served = harness::buildFolder() + "served"}) {
    standin.writeAddresses(game.writableFolder());
    // Transfers end first, so that their results are in before the server moves on by dt.
    game.onFrame([this](float dt) {
        awaitTransfers();
        standin.advance(dt);
    });
}

void StandinTest::reachServerPanel() {
    // The login button alone is not enough, as the announcements may still lie over it.
    if (game.shows("login") && !game.shows("panel_3")) return;
    game.runUntil([this] { return game.shows("panel_3"); });
    game.tap("panel_3/btn_close");
}

void StandinTest::reachRoleScreen() {
    if (game.shows("choose_role_panel")) return;
    reachServerPanel();
    game.tap("login");
    game.runUntil([this] { return game.shows("choose_role_panel"); });
}

void StandinTest::reachWorld() {
    reachRoleScreen();
    game.tap("btn_enter");
    // The server knows the player before the client has finished entering, so the two are waited
    // for in turn.
    game.runUntil([this] { return !standin.realm().players().empty(); });
    game.step();
    game.runUntil([this] { return gameStateMgr::Inst()->isInWorld() && !game.isBusy(); });
}

void StandinTest::reachWorldAsNewRole(int job) {
    reachRoleScreen();
    game.tap("create_role_show_btn_1");
    game.tap("job_cell_" + std::to_string(job));
    game.tap("btn_start");
    game.runUntil([this] { return game.shows("start_play_layer") && !game.isBusy(); });
}

// Both references are bound before SetUp reaches the world, and show what the managers come to
// hold later.
StandinBelongingsTest::StandinBelongingsTest()
    : items(*playerItemController::Inst()), player(*PlayerPropertyMgr::Inst()->GetSample()) {}

void StandinBelongingsTest::SetUp() {
    reachWorld();
    game.runUntil([this] { return !items.bagItems().empty(); });
}

int StandinBelongingsTest::idOf(std::string_view name) const {
    const ItemRecord* item = items.FindBagItemByName(name);
    return item ? item->itemId : -1;
}
