/*
 * Opens the login scene and passes the host's answers on to the login sequence. The account's
 * answer sets the credentials and then asks for the server list, while the device's address is
 * merely stored. Both callbacks are static and find the sequence through its singleton, so the
 * host bridge holds no pointer to this state.
 */
#include "app/states/game_state_login.h"

#include <cstdlib>

#include "app/launch.h"
#include "common/audio/game_audio_controller.h"
#include "common/kit/ui_paths.h"
#include "common/state/game_enviroment.h"
#include "engine/render/preload.h"
#include "engine/scene/stage.h"
#include "login/flow/game_login_in.h"
#include "login/flow/login_mgr.h"
#include "platform/crash_log.h"
#include "platform/host_bridge.h"

using platform::crashLog;

// The sequence gets the connection before the scene is created. Announcements are requested only
// when none are held yet. The request's argument is false after a restart, because startAgain() in
// main sets the variable that is looked up here.
void gameStateLogin::onEnter() {
    gameLoginIn::Inst()->SetNetClientPtr(gameEnviroment::Inst()->connection());
    gameAudioController::Inst()->PlayMusic("android/zhcn/audio/bgm_login.mp3");
    engine::stage::runScene(LoginMgr::Inst()->createLoginScene());
    // Or the choice of role would have to wait for its background.
    engine::textures::preload(uiImage("layers_ui/login_layer/role_bg"));
    // They open by themselves once a run.
    if (LoginMgr::Inst()->GetAnnounce().empty())
        LoginMgr::Inst()->requestAnnouncements(std::getenv(app::kRestartedVariable) == nullptr);
    platform::HostBridge::Inst()->addCallback("SDKLoginResponse", "SDKLoginCB", accountLoginCallback);
    platform::HostBridge::Inst()->addCallback("WifiMacRecord", "WifiMacRecv", wifiMacRecvCallback);
}

void gameStateLogin::accountLoginCallback(const platform::HostValues& values) {
    crashLog("<accountLoginCallback begin>");
    const auto user = platform::textOf(values, "userName");
    const auto token = platform::textOf(values, "sessionId");
    const auto channel = platform::textOf(values, "channelId");
    // An answer that lacks one of the three values changes nothing and requests nothing.
    if (user && token && channel) {
        crashLog("<wifiMacRecvCallback userName>", *user);
        crashLog("<wifiMacRecvCallback sessionId>");  // The token is a secret.
        crashLog("<wifiMacRecvCallback channelId>", *channel);
        gameLoginIn* sequence = gameLoginIn::Inst();
        // The session token takes the place of a password. Name, token and channel are all set
        // before the server list is requested, so the sequence has them by then.
        sequence->SetLoginAccountName(*user);
        sequence->SetLoginAccountPassword(*token);
        sequence->setChannel(*channel);
        crashLog("<wifiMacRecvCallback RequestServerList>");
        sequence->RequestServerList();
    }
    crashLog("<accountLoginCallback end>");
}

void gameStateLogin::wifiMacRecvCallback(const platform::HostValues& values) {
    crashLog("<wifiMacRecvCallback begin>");
    // Without an address in the report, the sequence keeps what it had.
    if (const auto address = platform::textOf(values, "wifi_mac")) {
        crashLog("<wifiMacRecvCallback macAddr>", *address);
        gameLoginIn::Inst()->SetWifiMacAddr(*address);
    }
    crashLog("<wifiMacRecvCallback end>");
}
