#include "app/states/game_state_active.h"

#include <fmt/format.h>

#include "base/not_built.h"
#include "common/settings/game_setting.h"
#include "common/state/game_enviroment.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "platform/crash_log.h"
#include "platform/host_bridge.h"

namespace {

constexpr float kPauseBeforeUpdate = 0.1F;

void startUpdate() {
    platform::HostBridge::Inst()->addCallback("recvDataForInit", "recvData", gameStateActive::recvData);
    platform::HostBridge::Inst()->send("appLaunchNotify");
    NOT_BUILT("phpRequireHelper::retryPHPRequire");
}

}  // namespace

void gameStateActive::onEnter() {
    engine::stage::runScene(engine::make<engine::Scene>());
    NOT_BUILT("ChannelInfoLayerMgr's logo layer and showAction, which is handed runNextAction");
    runNextAction();
}

void gameStateActive::runNextAction() {
    engine::stage::scene()->scheduleOnce("start_update", kPauseBeforeUpdate, startUpdate);
}

void gameStateActive::recvData(const platform::HostValues& values) {
    platform::crashLog("<recvData begin>");
    const auto name = platform::textOf(values, "versionName");
    const auto code = platform::numberOf(values, "versionCode");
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
    NOT_BUILT("the downloader's time-out, speed limit, base address and progress; LoadingMgr's tip text");
    prepareForPlay();
    platform::crashLog("gameStateActive::onExit()");
}

void gameStateActive::prepareForPlay() {
    gameSetting::Inst()->LoadConfig();
}
