// The team on the wire: message ids, and the records inside the texts of the team messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One member, from ten "/" fields of the member list.
struct TeamMemberInfo {
    std::string name;
    std::string guildName;
    int job = 0;
    int sex = 0;  // the first number of the look key
    int level = 0;
    int leaderFlag = 0;  // 1 for the leader
    // Item type ids plus 1 of what is worn; 0 when nothing.
    int clothItem = 0;
    int weaponItem = 0;
    std::string mapId;
    int wingItem = 0;

    bool isLeader() const { return leaderFlag == 1; }
};

// A nearby player or team.
struct TeamNearInfo {
    int number1 = 0;
    std::string name;
    int job = 0;
    int number2 = 0;
    std::string text1 = " ";
    int teamCount = 0;  // 0 without a team
};

namespace team {

enum MessageId {
    kAutoState = 659,
    kCreated = 660,
    kCreateFailed = 661,
    kJoined = 662,
    kRemoved = 663,
    kJoinResult = 664,  // or an application, by its Recog
    kRemoveFailed = 665,
    kEnded = 666,
    kMembers = 667,
    kInvited = 913,
    kQuickResult = 3192,
    kNearbyList = 3196,
    kCountChanged = 5081,

    kAutoOption = 1019,
    kCreate = 1020,
    kConfirmApplication = 1021,
    kRemoveMember = 1022,
    kDissolve = 1081,
    kHandOver = 1082,
    kApply = 1083,
    kLeave = 1084,
    kInvite = 5158,
    kAgreeToInvitation = 5159,
    kQuickJoin = 5263,
    kNearbyQuery = 5266,
};

// The Recog of kAutoOption and kQuickJoin.
enum AutoOption { kQueryAuto = 1, kSetAuto = 2 };
enum QuickJoin { kQuickApply = 1, kQuickInvite = 2 };

// A request to join: an application to the player's team, or an invitation into another.
struct Request {
    int number1 = 0;
    std::string name;
    int job = 0;
    int number2 = 0;
    std::string text1;
};

// The texts fit a buffer of 4096 bytes with its terminator; a longer one is refused with nothing.
inline constexpr size_t kLongestText = 4095;

std::optional<std::vector<TeamMemberInfo>> parseMembers(std::string_view body);
std::optional<Request> parseApplication(std::string_view body);
std::optional<Request> parseInvitation(std::string_view body);
std::optional<std::vector<TeamNearInfo>> parseNearby(std::string_view body);

}  // namespace team
