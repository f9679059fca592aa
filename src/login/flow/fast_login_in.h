// Walks the login road without screens, for the account, server and role that gameLoginIn holds already.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/time/timers.h"
#include "login/flow/login_protocol.h"
#include "net/net_message_handler.h"

class gameLoginIn;

// It receives answers only while gameLoginIn is in fast mode.
class fastLoginIn : public netMessageHandler, public engine::TimerOwner {
public:
    enum Failure { kNoGateway = 1, kNoLoginServer = 2, kNoGameServer = 3, kTimedOut = 99 };

    static fastLoginIn* Inst();
    fastLoginIn();

    void RequestServerList(std::function<void(Failure)> onFailure);
    int handleMessage(const netMessage& message) override;

private:
    int handleAccountAccepted(std::string_view body);
    int handleLoginServer(std::string_view body);
    int handleRoleList();
    int handleGameServer(std::string_view body);
    int handleAdmission();

    bool moveTo(const std::string& host, uint16_t port, Failure otherwise);
    void restartTimeOut();
    void fail(Failure failure);

    gameLoginIn& sequence_;
    std::map<std::string, login::ServerInfo> servers_;
    std::function<void(Failure)> onFailure_;
};
