/*
 * Walks the player from the gateway over the login server to the game server, driven by the
 * answers that come in. The gateway's acceptance triggers the choice of server, the login server's
 * address leads to a reconnect and the role list, the chosen role brings the game server's
 * address, and the admission opens the world. The steps share the account, the server and role
 * names and the connection's session, so each relies on what an earlier one stored. Connections
 * are made through moveTo, and a failed connect or a loss on the way ends in giveUp.
 */
#include "login/flow/game_login_in.h"

#include <fmt/format.h>

#include "common/loading/loading_mgr.h"
#include "common/settings/user_data.h"
#include "common/util/util.h"
#include "engine/time/clock.h"
#include "hud/teaching/start_play_mgr.h"
#include "login/flow/fast_login_in.h"
#include "login/flow/login_mgr.h"
#include "login/session/prompts.h"
#include "login/update/update_res_mgr.h"
#include "net/net_client.h"
#include "platform/crash_log.h"
#include "platform/host_bridge.h"

using namespace login;

namespace {

constexpr const char* kUserDataFile = "UserData";
constexpr const char* kLastServerKey = "last_server_name";

constexpr int kCannotConnectText = 20420;
constexpr int kConnectionLostText = 20421;
constexpr int kUnfitAccountText = 20710;

enum Admission { kAdmitted = 0, kRefused = 1, kBanned = 2 };

}  // namespace

gameLoginIn* gameLoginIn::Inst() {
    return base::singleton<gameLoginIn>();
}

gameLoginIn::gameLoginIn()
    : NetMgr({{kAccountAccepted, &gameLoginIn::handleAccountAccepted},
              {kLoginServer, &gameLoginIn::handleLoginServer},
              {kRoleCreated, &gameLoginIn::handleRoleCreated},
              {kRoleNotCreated, &gameLoginIn::handleRoleNotCreated},
              {kRoleDeleted, &gameLoginIn::handleDeletionResult},
              {kRoleNotDeleted, &gameLoginIn::handleDeletionResult},
              {kRoleList, &gameLoginIn::handleRoleList},
              {kGameServer, &gameLoginIn::handleGameServer},
              {kAdmission, &gameLoginIn::handleAdmission},
              {netMessage::kDisconnectedId, &gameLoginIn::handleDisconnected}}) {}

void gameLoginIn::onConnectionSet() {
    // No session exists until handleLoginServer stores the one that the gateway hands over.
    connection()->setSession(netClient::kNoSession);
}

int gameLoginIn::handleMessage(const netMessage& message) {
    // Every message goes over, disconnections included, so in fast mode the handlers of this class
    // are not run from here. Without a connection the normal table applies even in fast mode.
    if (fastMode_ && connection()) return fastLoginIn::Inst()->handleMessage(message);
    return NetMgr::handleMessage(message);
}

void gameLoginIn::AddServerInfo(size_t count, ServerInfo server) {
    servers_.push_back(std::move(server));
    // Only an exact match selects: with a count of 3 it is the third addition. A refill therefore
    // needs a cleared list, or the size would not meet the count at the last addition.
    if (servers_.size() == count) CheckLastServer();
}

void gameLoginIn::CheckLastServer() {
    // Runs right after an addition, so the list is not empty, as defaultServer requires.
    SetSelectedServerID(static_cast<int>(defaultServer(servers_, lastServerName())));
}

void gameLoginIn::SetSelectedServerID(const std::string& name) {
    // The name is kept even if no listed server bears it; serverIndex_ then stays as it was. The
    // selection is looked up by name each time, so it survives growth of the vector, which a
    // stored pointer would not.
    serverName_ = name;
    if (const auto* server = GetSelectedServerInfo())
        serverIndex_ = static_cast<int>(server - servers_.data());
    LoginMgr::Inst()->UpdateLoginInfoPanel();
}

void gameLoginIn::SetSelectedServerID(int index) {
    // An index outside the list leaves the selection alone.
    if (index >= 0 && index < std::ssize(servers_)) SetSelectedServerID(servers_[index].name);
}

const ServerInfo* gameLoginIn::GetServerInfoByName(std::string_view name) const {
    // The first of several servers with the same name wins. The pointer is good only until the
    // list is changed.
    const auto server = std::ranges::find(servers_, name, &ServerInfo::name);
    return server == servers_.end() ? nullptr : &*server;
}

std::string gameLoginIn::lastServerName() {
    return UserData(kUserDataFile).getStringForKey(kLastServerKey);
}

int gameLoginIn::RequestServerList() {
    const ServerInfo* server = GetSelectedServerInfo();
    if (!server || !connection()) {
        giveUp(kCannotConnectText);
        return kNoServer;
    }
    // The account goes into the log-in body as typed. A name such as "a/b" would make two fields
    // of one and push the password out of its place, so it is stopped before connecting.
    if (!fitsField(account_)) {
        giveUp(kUnfitAccountText);
        return kUnfitAccount;
    }
    // moveTo has already told the player about a failure, so there is no second giveUp.
    if (!moveTo(server->host, server->port)) return kGatewayUnreachable;
    sendToGateway(kLogIn, logInBody(account_, password_, macAddress_, channel_));
    return kSent;
}

void gameLoginIn::RequestServerInfo() const {
    sendToGateway(kChooseServer, serverName_);
}

void gameLoginIn::CreateRole(const RoleInfo& role) {
    SendMsg({.id = kCreateRole, .body = createRoleBody(account_, role, serverName_)});
}

void gameLoginIn::RemoveRole(const std::string& name) {
    SendMsg({.id = kDeleteRole, .body = name});
}

void gameLoginIn::EnterGame(const std::string& roleName) {
    // Kept beyond this request because handleGameServer needs it for the greeting.
    roleName_ = roleName;
    SendMsg({.id = kChooseRole, .body = fmt::format("{}/{}", account_, roleName_)});
    platform::crashLog("userID_EnterGame:", account_);
    platform::crashLog("roleID_EnterGame:", roleName_);
    platform::crashLog("serverID_EnterGame:", serverName_);
    platform::setCrashValue(
        "gameLoginInfo", fmt::format("EnterGame uId:{}, srvId:{}, rId:{}", account_, serverName_, roleName_));
}

// The gateway's requests carry no session number.
void gameLoginIn::sendToGateway(int id, std::string_view body) const {
    connection()->SendNetMessage(netMessage({.MsgId = id}, body));
}

bool gameLoginIn::moveTo(const std::string& host, uint16_t port) {
    // The flag stays set after a successful connect, so that handleDisconnected reports a loss
    // while an answer is awaited.
    onTheRoad_ = connection()->Connect(host, port) == socketClient::kConnected;
    if (!onTheRoad_) giveUp(kCannotConnectText);
    return onTheRoad_;
}

void gameLoginIn::giveUp(int stringId) {
    // Cleared first, so that a disconnection handled later does not bring a second prompt.
    onTheRoad_ = false;
    LoadingMgr::Inst()->DidLoading(true);
    LoginMgr::Inst()->leaveRoleScreen();
    showPrompt(stringId);
}

int gameLoginIn::handleAccountAccepted(const netMessage& message) {
    // A bad body returns before anything is stored or reported.
    auto userId = parseUserId(message.body());
    if (!userId) return kBadBody;
    // From here on the requests name the user id instead of the typed account.
    account_ = std::move(*userId);
    platform::HostBridge::Inst()->send("userIDUpdated", {{"userID", account_}, {"srvID", serverName_}});
    platform::crashLog("userID_Login:", account_);
    platform::crashLog("serverID_Login:", serverName_);
    platform::setCrashValue(
        "gameLoginInfo", fmt::format("MSG_SC_RESPONSE_SERVER_LIST uId:{}, srvId:{}", account_, serverName_));
    // Saved only once the gateway has accepted the player, so a failed attempt does not change
    // which server is offered next time.
    UserData(kUserDataFile).setStringForKey(kLastServerKey, serverName_);
    RequestServerInfo();
    LoginMgr::Inst()->handle_MSG_SC_RESPOINSE_SERVICE_LIST();
    return kConsumed;
}

int gameLoginIn::handleLoginServer(const netMessage& message) {
    const auto next = parseLoginServer(message.body());
    if (!next) return kBadBody;
    if (!GetSelectedServerInfo()) return kUnknownServer;
    // The session has to be kept on the connection: the game server's answer need not carry one,
    // and handleGameServer reads it back for the greeting.
    connection()->setSession(next->session);
    if (!moveTo(next->host, next->port)) return kServerUnreachable;
    // User id 42 with session 7 on server S1 gives the body "42/7/S1".
    SendMsg({.id = kListRoles,
             .param3 = 1,
             .body = fmt::format("{}/{}/{}", account_, next->session, serverName_)});
    return kConsumed;
}

int gameLoginIn::handleRoleList(const netMessage& message) {
    auto roles = parseRoleList(message.body());
    if (!roles) return kBadBody;
    LoginMgr::Inst()->handle_MSG_SC_RESPOINSE_ROLE_INFO(std::move(*roles));
    return kConsumed;
}

int gameLoginIn::handleRoleCreated(const netMessage& message) {
    if (message.body().size() > kMaxBody) return kBadBody;
    isNewRole_ = true;
    // The name is the one LoginMgr stored before it sent the creation request.
    StartPlayMgr::inst()->setStartPlayRoleName(LoginMgr::Inst()->chosenRole());
    platform::crashLog("MSG_SC_CREATE_ROLE_SUCCESS", message.text());
    const auto fields = util::splitNetString(message.body(), "/");
    // The second field is the creation time: "Ann/1500000000" gives 1500000000. With a single
    // field the local clock stands in. This must come before reportNewRole, which sends the value.
    roleCreationTime_ = fields.size() >= 2 ? fields.number(1) : static_cast<int>(engine::clock::seconds());
    UpdateResMgr::inst()->startUpdate();
    reportNewRole();
    return kConsumed;
}

void gameLoginIn::reportNewRole() const {
    const std::string& role = LoginMgr::Inst()->chosenRole();
    // The role's name serves as its id too, and the level and balance are the fixed values of a
    // role just created.
    platform::HostBridge::Inst()->send("onNewRole", {{"zoneId", std::to_string(serverIndex_)},
                                                     {"zoneName", serverName_},
                                                     {"roleId", role},
                                                     {"roleName", role},
                                                     {"roleCTime", std::to_string(roleCreationTime_)},
                                                     {"roleLevel", "1"},
                                                     {"roleVIPLev", "1"},
                                                     {"roleBalance", "0"},
                                                     {"roleGuild", ""}});
}

int gameLoginIn::handleRoleNotCreated(const netMessage& message) {
    LoadingMgr::Inst()->DidLoading();
    LoginMgr::ShowCreateError(message.recog());
    return kConsumed;
}

int gameLoginIn::handleDeletionResult(const netMessage& message) {
    LoginMgr::Inst()->RemoveRoleResponse(message.id() == kRoleDeleted);
    return kConsumed;
}

int gameLoginIn::handleGameServer(const netMessage& message) {
    const auto next = parseGameServer(message.body());
    if (!next) return kBadBody;
    if (!moveTo(next->host, next->port)) return kServerUnreachable;
    // The greeting goes out as a plain string, not as a netMessage, and before any other message
    // to the game server.
    connection()->SendNetStringNake(greetingLine(account_, roleName_, connection()->session()));
    return kConsumed;
}

int gameLoginIn::handleAdmission(const netMessage& message) {
    if (message.param1() == kAdmitted) {
        // The road ends here, so a later loss of the connection is no longer answered with giveUp.
        onTheRoad_ = false;
        SendMsg({.id = kEnterWorld, .body = fmt::format("*/{}/*/0/{}", macAddress_, channel_)});
        LoginMgr::Inst()->ChangeScene();
        LoadingMgr::Inst()->DidLoading();
    } else if (message.param1() == kRefused || message.param1() == kBanned) {
        // The server may hang up now, and that must not replace its reason.
        onTheRoad_ = false;
        LoginMgr::Inst()->handle_MSG_SC_NETWORK_FORBID_LOGIN();
    }
    // An unlisted result is consumed as well, but it leaves the state untouched.
    return kConsumed;
}

int gameLoginIn::handleDisconnected(const netMessage&) {
    // Either the road has not begun, or it has ended and its outcome was already handled.
    if (!onTheRoad_) return kNotMine;
    giveUp(kConnectionLostText);
    return kConsumed;
}
