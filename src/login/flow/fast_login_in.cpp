#include "login/flow/fast_login_in.h"

#include <fmt/format.h>

#include "common/util/util.h"
#include "login/flow/game_login_in.h"
#include "login/flow/login_mgr.h"
#include "net/net_client.h"

using namespace login;

namespace {

constexpr const char* kTimeOutKey = "timeOutListene";
constexpr float kTimeOutSeconds = 3;

}  // namespace

fastLoginIn* fastLoginIn::Inst() {
    return base::singleton<fastLoginIn>();
}

fastLoginIn::fastLoginIn() : sequence_(*gameLoginIn::Inst()) {}

void fastLoginIn::RequestServerList(std::function<void(Failure)> onFailure) {
    onFailure_ = std::move(onFailure);
    const ServerInfo* server = sequence_.GetSelectedServerInfo();
    if (!server || !sequence_.connection()) return fail(kNoGateway);
    if (!moveTo(server->host, server->port, kNoGateway)) return;
    sequence_.sendToGateway(kLogIn, logInBody(sequence_.account_, sequence_.password_, sequence_.macAddress_,
                                              sequence_.channel_));
    restartTimeOut();
}

int fastLoginIn::handleMessage(const netMessage& message) {
    if (message.id() == netMessage::kDisconnectedId) return kNotMine;
    restartTimeOut();
    switch (message.id()) {
        case kAccountAccepted:
            return handleAccountAccepted(message.body());
        case kLoginServer:
            return handleLoginServer(message.body());
        case kRoleList:
            return handleRoleList();
        case kGameServer:
            return handleGameServer(message.body());
        case kAdmission:
            return handleAdmission();
        default:
            return kNotMine;
    }
}

int fastLoginIn::handleAccountAccepted(std::string_view body) {
    const std::string name = util::splitNetString(body, "/").text(0);
    servers_[name] = {.name = name};
    sequence_.RequestServerInfo();
    return kConsumed;
}

int fastLoginIn::handleLoginServer(std::string_view body) {
    const auto next = parseLoginServer(body);
    if (!next) return kBadBody;
    sequence_.connection()->setSession(next->session);
    if (!moveTo(next->host, next->port, kNoLoginServer)) return gameLoginIn::kServerUnreachable;
    sequence_.SendMsg({.id = kListRoles, .body = fmt::format("{}/{}", sequence_.account(), next->session)});
    return kConsumed;
}

int fastLoginIn::handleRoleList() {
    sequence_.EnterGame(LoginMgr::Inst()->chosenRole());
    return kConsumed;
}

int fastLoginIn::handleGameServer(std::string_view body) {
    const auto next = parseGameServer(body);
    if (!next) return kBadBody;
    if (!moveTo(next->host, next->port, kNoGameServer)) return gameLoginIn::kServerUnreachable;
    netClient& client = *sequence_.connection();
    client.SendNetStringNake(greetingLine(sequence_.account(), sequence_.roleName(), client.session()));
    return kConsumed;
}

int fastLoginIn::handleAdmission() {
    unschedule(kTimeOutKey);
    sequence_.SendMsg({.id = kEnterWorld, .body = "*/*/*/0"});
    LoginMgr::Inst()->ChangeScene();
    return kConsumed;
}

bool fastLoginIn::moveTo(const std::string& host, uint16_t port, Failure otherwise) {
    const bool connected = sequence_.connection()->Connect(host, port) == socketClient::kConnected;
    if (!connected) fail(otherwise);
    return connected;
}

void fastLoginIn::restartTimeOut() {
    unschedule(kTimeOutKey);
    scheduleOnce(kTimeOutKey, kTimeOutSeconds, [this] { fail(kTimedOut); });
}

void fastLoginIn::fail(Failure failure) {
    unschedule(kTimeOutKey);
    if (onFailure_) onFailure_(failure);
}
