// The messages of the login road, and the reading and writing of their bodies (docs/protocol.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace login {

enum RequestId {
    kListRoles = 100,
    kCreateRole = 101,
    kDeleteRole = 102,
    kChooseRole = 103,
    kChooseServer = 104,
    kEnterWorld = 1018,
    kLogIn = 2001,
};

enum AnswerId {
    kRoleList = 520,
    kRoleCreated = 521,
    kRoleNotCreated = 522,
    kRoleDeleted = 523,
    kRoleNotDeleted = 524,
    kGameServer = 525,
    kAccountAccepted = 529,
    kLoginServer = 530,
    kAdmission = 658,
};

constexpr size_t kMaxBody = 4095;
constexpr size_t kMaxRoles = 2;

struct ServerInfo {
    enum State { kQuiet, kBusy, kFull, kMaintenance };
    enum Flag { kNoFlag, kNew, kRecommended, kHot, kClosed };

    std::string name;
    std::string host;  // Of its login gateway.
    int port = 0;
    int state = kBusy;
    int flag = kNoFlag;
};

struct RoleInfo {
    std::string name;
    bool lastUsed = false;
    int sex = 0;  // 0 male, 1 female.
    int job = 0;  // 0 warrior, 1 wizard, 2 taoist.
    std::string level = "1";
    int creationTime = 0;  // Seconds since the epoch.
};

// The next server on the road.
struct HandOver {
    std::string host;
    uint16_t port = 0;
    int session = 0;
};

// Each gives nothing for a body that is too long or has too few fields.
std::optional<std::string> parseUserId(std::string_view body);
std::optional<HandOver> parseLoginServer(std::string_view body);
std::optional<HandOver> parseGameServer(std::string_view body);
std::optional<std::vector<RoleInfo>> parseRoleList(std::string_view body);

std::string logInBody(std::string_view account, std::string_view password, std::string_view macAddress,
                      std::string_view channel);
std::string createRoleBody(std::string_view account, const RoleInfo& role, std::string_view server);
// The plain line that greets the game server.
std::string greetingLine(std::string_view account, std::string_view role, int session);

// Whether typed text can be a field of a body without shifting the others or ending the frame.
bool fitsField(std::string_view text);
// A role's name also must not begin with the last-used mark.
bool fitsRoleName(std::string_view name);

// The server to offer first: the last one played on, else the last recommended, the last new, the last.
// `servers` is not empty.
size_t defaultServer(const std::vector<ServerInfo>& servers, std::string_view lastPlayed);

}  // namespace login
