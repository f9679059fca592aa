// The login sequence: it owns the server list and the account, and walks from the gateway to the game server.
#pragma once

#include <string>
#include <vector>

#include "common/kit/net_mgr.h"
#include "login/flow/login_protocol.h"

class gameLoginIn : public NetMgr {
public:
    using ServerInfo = login::ServerInfo;

    static constexpr int kSent = 1;
    static constexpr int kNoServer = -1;
    static constexpr int kGatewayUnreachable = -2;
    static constexpr int kServerUnreachable = -3;
    static constexpr int kUnknownServer = -4;
    static constexpr int kUnfitAccount = -5;

    static gameLoginIn* Inst();
    gameLoginIn();

    // Who is playing where. After the gateway's answer the account is its user id.
    const std::string& account() const { return account_; }
    const std::string& roleName() const { return roleName_; }
    const std::string& serverName() const { return serverName_; }
    int serverIndex() const { return serverIndex_; }
    // Whether the role was created in this run, and when (seconds since the epoch).
    bool isNewRole() const { return isNewRole_; }
    int roleCreationTime() const { return roleCreationTime_; }

    void SetWifiMacAddr(std::string address) { macAddress_ = std::move(address); }
    void SetLoginAccountName(std::string account) { account_ = std::move(account); }
    void SetLoginAccountPassword(std::string password) { password_ = std::move(password); }
    void setChannel(std::string channel) { channel_ = std::move(channel); }

    const std::vector<ServerInfo>& servers() const { return servers_; }
    void clearServers() { servers_.clear(); }
    // The addition that makes the list `count` long also selects the server to offer.
    void AddServerInfo(size_t count, ServerInfo server);
    void SetSelectedServerID(const std::string& name);
    void SetSelectedServerID(int index);
    const ServerInfo* GetServerInfoByName(std::string_view name) const;
    const ServerInfo* GetSelectedServerInfo() const { return GetServerInfoByName(serverName_); }
    // The server whose gateway accepted the player last, in any run.
    static std::string lastServerName();

    // Sets out on the road: connects to the selected server's gateway and logs in.
    int RequestServerList();
    void CreateRole(const login::RoleInfo& role);
    void RemoveRole(const std::string& name);
    void EnterGame(const std::string& roleName);

    // In fast mode fastLoginIn takes the answers and walks on without asking the player.
    void setFastMode(bool fast) { fastMode_ = fast; }
    int handleMessage(const netMessage& message) override;

private:
    friend class fastLoginIn;

    void onConnectionSet() override;
    void CheckLastServer();
    bool moveTo(const std::string& host, uint16_t port);
    void giveUp(int stringId);
    void sendToGateway(int id, std::string_view body) const;
    void RequestServerInfo() const;
    void reportNewRole() const;

    int handleAccountAccepted(const netMessage& message);
    int handleLoginServer(const netMessage& message);
    int handleRoleList(const netMessage& message);
    int handleRoleCreated(const netMessage& message);
    int handleRoleNotCreated(const netMessage& message);
    int handleDeletionResult(const netMessage& message);
    int handleGameServer(const netMessage& message);
    int handleAdmission(const netMessage& message);
    int handleDisconnected(const netMessage& message);

    std::vector<ServerInfo> servers_;
    std::string serverName_;
    int serverIndex_ = 0;

    std::string account_;
    std::string password_;
    std::string macAddress_ = "a";
    std::string channel_ = "0";

    std::string roleName_;
    bool isNewRole_ = false;
    int roleCreationTime_ = 0;

    // From a connect until the admission: losing the connection meanwhile is reported here.
    bool onTheRoad_ = false;
    bool fastMode_ = false;
};
