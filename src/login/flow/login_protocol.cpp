/*
 * Turns the bodies of login answers into values and builds the bodies of the requests. Incoming
 * bodies pass through fieldsOf, which checks length and field count before a parser picks fields
 * by position. Outgoing text is joined without escaping, so callers have to test typed names with
 * fitsField or fitsRoleName first.
 */
#include "login/flow/login_protocol.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/util/util.h"
#include "net/codec.h"
#include "net/wire_keys.h"

namespace login {
namespace {

constexpr char kLastUsedMark = '*';
constexpr size_t kFieldsPerRole = 6;
constexpr size_t kMaxCreateRoleBody = 127;
constexpr std::string_view kUnknownMacAddress = "XX:XX:XX:XX:XX:XX";

std::optional<base::Fields> fieldsOf(std::string_view body, std::string_view separator, size_t atLeast) {
    auto fields = util::splitNetString(body, separator);
    // A body of exactly 4095 bytes still passes. Fields beyond the minimum are allowed and left to
    // the parser.
    if (body.size() > kMaxBody || fields.size() < atLeast) return std::nullopt;
    return fields;
}

// host / port, then possibly the session.
std::optional<HandOver> parseHandOver(std::string_view body, size_t fieldCount) {
    const auto fields = fieldsOf(body, "/", fieldCount);
    if (!fields) return std::nullopt;
    // The session means something only for the login server, whose parser demands three fields.
    // The game server's needs two, and its caller does not use this value.
    return HandOver{fields->text(0), static_cast<uint16_t>(fields->number(1)), fields->number(2)};
}

}  // namespace

std::optional<std::string> parseUserId(std::string_view body) {
    const auto fields = fieldsOf(body, "|", 2);
    if (!fields) return std::nullopt;
    // The first field is skipped: "x|42" gives "42".
    return fields->text(1);
}

std::optional<HandOver> parseLoginServer(std::string_view body) {
    return parseHandOver(body, 3);
}

std::optional<HandOver> parseGameServer(std::string_view body) {
    return parseHandOver(body, 2);
}

// For each role: name / job / unused / level / sex / creation time.
std::optional<std::vector<RoleInfo>> parseRoleList(std::string_view body) {
    // No minimum is asked, so a short body gives an empty list, not a failure, and LoginMgr then
    // opens role creation.
    const auto fields = fieldsOf(body, "/", 0);
    if (!fields) return std::nullopt;
    std::vector<RoleInfo> roles;
    // Only whole groups of six count: 7 fields give one role and the last field is ignored. The
    // second condition stops at two roles.
    for (size_t at = 0; at + kFieldsPerRole <= fields->size() && roles.size() < kMaxRoles;
         at += kFieldsPerRole) {
        const std::string_view name = (*fields)[at];
        // "*Ann/1/0/35/0/1500000000" gives Ann, last used, job 1, level 35, sex 0.
        const bool lastUsed = name.starts_with(kLastUsedMark);
        roles.push_back({.name = std::string(name.substr(lastUsed ? 1 : 0)),
                         .lastUsed = lastUsed,
                         .sex = fields->number(at + 4),
                         .job = fields->number(at + 1),
                         .level = fields->text(at + 3),
                         .creationTime = fields->number(at + 5)});
    }
    return roles;
}

std::string logInBody(std::string_view account, std::string_view password, std::string_view macAddress,
                      std::string_view channel) {
    return fmt::format("{}/{}/a/a/1.0/{}/{}", account, Encode6BitBuf(password),
                       macAddress.empty() ? kUnknownMacAddress : macAddress, channel);
}

std::string createRoleBody(std::string_view account, const RoleInfo& role, std::string_view server) {
    // The cut takes from the end, so the server name is the first to be shortened.
    return fmt::format("{}/{}/1/{}/{}/{}", account, role.name, role.job, role.sex, server)
        .substr(0, kMaxCreateRoleBody);
}

std::string greetingLine(std::string_view account, std::string_view role, int session) {
    return fmt::format("*#{}/{}/{}/{}/0", account, role, session, net::wireKeys().greeting);
}

bool fitsField(std::string_view text) {
    return text.find_first_of("/!") == std::string_view::npos;
}

bool fitsRoleName(std::string_view name) {
    // parseRoleList would strip a leading mark and take the role for the last one used.
    return fitsField(name) && !name.starts_with(kLastUsedMark);
}

size_t defaultServer(const std::vector<ServerInfo>& servers, std::string_view lastPlayed) {
    const auto played = std::ranges::find(servers, lastPlayed, &ServerInfo::name);
    if (played != servers.end()) return played - servers.begin();
    for (const int flag : {ServerInfo::kRecommended, ServerInfo::kNew}) {
        // The test reads the index before lowering it, so the body sees size - 1 down to 0. With
        // flags recommended, new, recommended, index 2 is returned.
        for (size_t index = servers.size(); index-- > 0;) {
            if (servers[index].flag == flag) return index;
        }
    }
    return servers.size() - 1;
}

}  // namespace login
