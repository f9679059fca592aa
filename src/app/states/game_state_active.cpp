/*
 * Carries start-up forward as a chain of callbacks. Entering the state shows the channel's
 * display, which goes on to runNextAction(), and after a short pause the launch is announced to
 * the host and the version request goes out. The host's answer comes back separately and does no
 * more than record the package version. Leaving the state resets the shared downloader and
 * prepares what the later states need.
 */
#include "app/states/game_state_active.h"

#include <fmt/format.h>

#include "common/loading/loading_mgr.h"
#include "common/settings/game_setting.h"
#include "common/state/game_enviroment.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "login/update/channel_info_layer_mgr.h"
#include "login/update/php_require_helper.h"
#include "net/http_downloader.h"
#include "platform/crash_log.h"
#include "platform/host_bridge.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

constexpr float kPauseBeforeUpdate = 0.1F;

void startUpdate() {
    // Registered before the message is sent, so that an answer that comes at once finds its
    // callback.
    platform::HostBridge::Inst()->addCallback("recvDataForInit", "recvData", gameStateActive::recvData);
    platform::HostBridge::Inst()->send("appLaunchNotify");
    phpRequireHelper::Inst()->retryPHPRequire();
}

}  // namespace

void gameStateActive::onEnter() {
    engine::stage::runScene(engine::make<engine::Scene>());
    // The parent is the scene that was set just above, so these two lines cannot change places.
    ChannelInfoLayerMgr::inst()->setAttachParent(engine::stage::scene());
    ChannelInfoLayerMgr::inst()->showAction(runNextAction);
}

void gameStateActive::runNextAction() {
    engine::stage::scene()->scheduleOnce("start_update", kPauseBeforeUpdate, startUpdate);
}

void gameStateActive::recvData(const platform::HostValues& values) {
    platform::crashLog("<recvData begin>");
    const auto name = platform::textOf(values, "versionName");
    const auto code = platform::numberOf(values, "versionCode");
    // Both values are needed: "1.0.0" and 1 give "1.0.0(1)". If either is missing, the package
    // version stays as it was.
    if (name && code) {
        const std::string version = fmt::format("{}({})", *name, *code);
        platform::crashLog("recvData vName:", *name);
        platform::crashLog("recvData vCode:", std::to_string(*code));
        platform::crashLog("recvData SetPackageVer ver:", version);
        gameEnviroment::Inst()->setPackageVersion(version);
    }
    platform::crashLog("<recvData end>");
}

void gameStateActive::onExit() {
    // The downloader outlives this state, so its time limit, speed limit and progress callback are
    // set back here. Its base address is taken from the version request's helper.
    httpDownloader* downloader = httpDownloader::Inst();
    downloader->SetTimeOut(httpDownloader::kDefaultTimeOut);
    downloader->SetSpeedLimit(0);
    downloader->setBaseUrl(phpRequireHelper::Inst()->downloadUrl());
    downloader->setProgress(nullptr);
    LoadingMgr::Inst()->SetTips("");
    prepareForPlay();
    platform::crashLog("gameStateActive::onExit()");
}

// launch() calls this directly when start-up is skipped, so it must not count on onEnter() having
// run.
void gameStateActive::prepareForPlay() {
    actorSequFrameAnimManager::Inst();
    gameSetting::Inst()->LoadConfig();
}
