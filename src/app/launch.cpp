/*
 * Brings the application up in a fixed order and takes it down again. The first step that fails
 * ends launch() with its text, and the later steps do not run. The crash log comes after the
 * folder check because it is given the data folder, which that check creates if need be. The host
 * is in place before the first state is entered, since the states register callbacks with it as
 * they start.
 */
#include "app/launch.h"

#include <unistd.h>

#include "app/states/game_state_active.h"
#include "app/states/game_state_login.h"
#include "app/states/game_state_world.h"
#include "app/wiring/wiring.h"
#include "base/files.h"
#include "common/state/game_state_mgr.h"
#include "common/util/text_table.h"
#include "engine/audio/audio.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "net/http_downloader.h"
#include "net/wire_keys.h"
#include "platform/crash_log.h"
#include "platform/desktop_host.h"

namespace app {
namespace {

constexpr const char* kApplicationId = "tilerealm";
constexpr const char* kWindowTitle = "Tilerealm";
constexpr int kVersionCode = 1;
constexpr engine::Size kDesignSize{1136, 640};
constexpr float kFrameSeconds = 1.0F / 60;

std::string openFolders(const LaunchOptions& options) {
    engine::resources::setFolders(options.resources, options.data);
    // One file that the tree must contain is enough to tell it from a wrong folder.
    if (!engine::resources::exists(dataTablePath("string_table.txt"))) {
        return "no resource tree in " + options.resources;
    }
    // A folder that was there already may still be read-only, so access() is asked as well.
    // Creating files in a folder takes both the write and the search permission.
    if (!base::createFolders(options.data) || access(options.data.c_str(), W_OK | X_OK) != 0) {
        return "cannot write to the folder " + options.data;
    }
    engine::resources::addSearchPathInFront(options.data);  // downloaded files win over packaged ones
    return "";
}

// Taken by value, so that filling in the title leaves the caller's options as they were.
std::string openWindow(engine::WindowOptions window) {
    if (window.title.empty()) window.title = kWindowTitle;
    if (window.headless) engine::audio::silence();
    if (std::string failure = engine::application::start(window); !failure.empty()) return failure;

    engine::stage::setDesignSize(kDesignSize);
    engine::stage::setFitPolicy(engine::FitPolicy::NoBorder);
    engine::application::setFrameInterval(kFrameSeconds);
    // The handlers look the state manager up when they are called, so they can be installed before
    // a state has been added.
    engine::application::setBackgroundHandlers([] { gameStateMgr::Inst()->OnGameSuspend(); },
                                               [] { gameStateMgr::Inst()->OnGameResumed(); });
    return "";
}

// All three states are registered whichever one comes first, so that the game can move on to the
// others later.
void enterFirstState(gameState::Id id) {
    gameStateMgr* states = gameStateMgr::Inst();
    states->addState(std::make_unique<gameStateActive>());
    states->addState(std::make_unique<gameStateLogin>());
    states->addState(std::make_unique<gameStateWorld>(wireFeatures()));
    // Skipping start-up also skips the scene that gameStateActive::onEnter() runs and the
    // preparation in its onExit(), so both are made up for here, before the chosen state is
    // entered.
    if (id != gameState::kStartUp) {
        engine::stage::runScene(engine::make<engine::Scene>());
        gameStateActive::prepareForPlay();
    }
    states->SetGameState(id);
}

}  // namespace

std::string launch(const LaunchOptions& options) {
    if (std::string failure = openFolders(options); !failure.empty()) return failure;
    platform::startCrashLog(kApplicationId, options.data);
    // A value here means failure and holds the line to return; an empty optional means that the
    // keys were loaded.
    if (const auto fault = net::loadWireKeys()) return *fault;
    if (std::string failure = openWindow(options.window); !failure.empty()) return failure;

    platform::HostBridge::Inst()->setHost(
        std::make_unique<platform::DesktopHost>(platform::DesktopHost::Options{.account = options.account,
                                                                               .versionName = version(),
                                                                               .versionCode = kVersionCode,
                                                                               .restart = options.restart}));
    enterFirstState(options.firstState);
    return "";
}

// The downloads are ended first, while the engine is still up.
void shutDown() {
    httpDownloader::Inst()->shutDown();
    engine::application::shutDown();
}

const char* version() {
    return TILEREALM_VERSION;
}

}  // namespace app
