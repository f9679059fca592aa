/*
 * Runs the real application under the test driver: application() packs launch and shutdown into a
 * program, which Game hands to its base. Game's queries turn string ids into texts and leave the
 * search of the scene to the driver, while GameTest lets its scripted server step the game.
 */
#include "support/game_test.h"

#include "app/launch.h"
#include "common/loading/loading_mgr.h"
#include "common/state/game_enviroment.h"
#include "common/state/game_state_mgr.h"
#include "common/tables/string_table.h"

namespace harness {
namespace {

int restartCount = 0;

Driver::Program application(gameState::Id firstState) {
    const auto start = [firstState](const std::string& resources, const std::string& writableFolder) {
        return app::launch({.resources = resources,
                            .data = writableFolder,
                            .account = "tester",
                            .window = {.headless = true},
                            .firstState = firstState,
                            .restart = [] { ++restartCount; }});
    };
    return {start, app::shutDown};
}

}  // namespace

Game::Game(gameState::Id firstState) : Driver(application(firstState)) {}

bool Game::showsString(int id, const Target& within) const {
    std::string_view rest = tr(id);
    while (!rest.empty()) {
        const size_t conversion = rest.find('%');
        if (conversion != 0 && !showsText(rest.substr(0, conversion), within)) return false;
        if (conversion == std::string_view::npos) break;
        // Of "Level %d of 5", "Level " must show, the search behind the percent sign ends at "d",
        // and " of 5" is looked for next. "%%" is passed over in the same way.
        const size_t end = rest.find_first_of("%diuxXcfgs", conversion + 1);
        rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    }
    return true;
}

void Game::tapString(int id, const Target& within) {
    tapText(tr(id), within);
}

bool Game::isBusy() const {
    return LoadingMgr::Inst()->isShown();
}

int Game::restarts() const {
    return restartCount;
}

}  // namespace harness

// The server steps the game through this callback, so `game` has to be declared before `server`.
GameTest::GameTest(gameState::Id firstState) : game(firstState), server([this] { game.step(); }) {}

void GameTest::enterWorldState() {
    server.connect(*gameEnviroment::Inst()->connection(), kSession);
    gameStateMgr::Inst()->SetGameState(gameState::kWorld);
    game.step();
}
