/*
 * Ends a session with a prompt whose answer, for a lost connection or a login from elsewhere,
 * sends the host a request. The constructor binds those two handlers to message ids; the one for a
 * refused login is not in that table and has to be called directly.
 */
#include "login/session/disconnect_mgr.h"

#include "common/loading/loading_mgr.h"
#include "common/state/game_state_mgr.h"
#include "login/flow/login_mgr.h"
#include "login/session/prompts.h"
#include "net/net_client.h"
#include "platform/crash_log.h"
#include "platform/host_bridge.h"

namespace {

constexpr int kLoggedInElsewhere = 954;
constexpr int kConnectionLostText = 40022;
constexpr int kLoggedInElsewhereText = 400220;

void HintCallBack() {
    platform::HostBridge::Inst()->send("restartGame");
}

void OtherPlaceLoginHintCallBack() {
    platform::HostBridge::Inst()->send("accountLoginOut");
}

}  // namespace

DisconnectMgr* DisconnectMgr::inst() {
    return base::singleton<DisconnectMgr>();
}

DisconnectMgr::DisconnectMgr()
    : NetMgr({{netMessage::kDisconnectedId, &DisconnectMgr::handle_MSG_SC_NETWORK_DISCONNECTED},
              {kLoggedInElsewhere, &DisconnectMgr::handle_MSG_SC_NETWORK_OTHERPLACE_LOGIN}}) {}

int DisconnectMgr::handle_MSG_SC_NETWORK_DISCONNECTED(const netMessage&) {
    // Leaving the world closes the connection on purpose.
    if (!gameStateMgr::Inst()->isInWorld()) return kNotMine;
    platform::crashLog("DisconnectMgr", "MSG_SC_NETWORK_DISCONNECTED received.");
    // A repeated report finds the flag already set and is consumed without a second box.
    if (std::exchange(promptShown_, true)) return kConsumed;
    connection()->stopReportingDisconnect();
    // No answer will come any more, and the busy indicator would eat the tap on the prompt.
    LoadingMgr::Inst()->DidLoading(true);
    showPrompt(kConnectionLostText, HintCallBack);
    return kConsumed;
}

int DisconnectMgr::handle_MSG_SC_NETWORK_OTHERPLACE_LOGIN(const netMessage&) {
    // This handler does not ask for the game state, and its prompt sends a different request from
    // the one for a lost connection.
    LoadingMgr::Inst()->DidLoading(true);
    showPrompt(kLoggedInElsewhereText, OtherPlaceLoginHintCallBack);
    return kConsumed;
}

int DisconnectMgr::handle_MSG_SC_NETWORK_FORBID_LOGIN() {
    // The box gets no action of its own: ReturnLogic runs at once, without waiting for the tap.
    showLoginRefusal();
    LoginMgr::Inst()->ReturnLogic();
    return kConsumed;
}
