// The guild's message bodies turned into records, and the two orders the replies apply.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guild/guild_mgr.h"

namespace guild {

// The guild's messages, both ways.
enum MessageId {
    kJoinList = 197,
    kApplyAnswer = 198,
    kGuildList = 199,
    kOpenGuild = 753,
    kMemberList = 756,
    kExpelled = 759,
    kExpelRefused = 760,
    kCreateAnswer = 762,
    kApplyOther = 767,
    kAllianceMade = 768,
    kAllianceRefused = 769,
    kRelationEnded = 770,
    kRelationEndRefused = 771,
    kIntroduceAnswer = 829,
    kBuildInfo = 849,
    kMasterChanged = 878,
    kApplicantCount = 934,
    kAllianceProposal = 944,
    kJoinCondition = 945,
    kOpenGuildRequest = 1035,
    kMemberRequest = 1037,
    kAddMember = 1038,
    kSubMember = 1039,
    kNotice = 1040,
    kIntroduce = 1041,
    kAllianceRequest = 1044,
    kCancelRelation = 1045,
    kPlayerDeleted = 1046,
    kApplyResult = 1047,
    kIntroduceRequest = 1076,
    kApply = 1077,
    kListRequest = 1078,
    kJoinListRequest = 1079,
    kChangePosition = 1086,
    kEnemyRequest = 1087,
    kChangeMaster = 1089,
    kAllianceAgree = 1093,
    kCreate = 3072,
    kBossState = 3185,
    kEnemyAnswer = 3187,
    kOwnPosition = 3190,
    kApplyCountRequest = 3191,
    kInviteAnswer = 3193,
    kInvited = 3194,
    kInviteAgreeAnswer = 3195,
    kDonate = 5098,
    kDissolve = 5144,
    kBuffDescription = 5181,
    kBuffUpgrade = 5182,
    kBossList = 5183,
    kBossOpenMission = 5184,
    kBossOpened = 5185,
    kSearch = 5188,
    kQuickApply = 5189,
    kShowApplied = 5190,
    kBossStateRequest = 5194,
    kDonateResult = 5201,
    kBossHourSet = 5203,
    kOnlineCount = 5260,
    kBossSetTime = 5262,
    kInvite = 5264,
    kInviteAgree = 5265,
    kUpgrade = 5275,
    kLogRequest = 5276,
    kLogClean = 5279,
    kContribution = 6080,
    kRank = 6093,
    kUpgradeAnswer = 6105,
    kLog = 6106,
    kLogCleaned = 6109,
    kEnemyNotice = 6117,
};

// Replies whose bodies are longer than these are refused.
inline constexpr size_t kMostText = 4095;
inline constexpr size_t kMostShort = 255;

// 80 bytes: a counted name of 30, a counted master of 32, level, members, limit, relation, -, applied mark.
GuildMgr::GuildList parseGuildRow(std::string_view record);
// 40 bytes: a counted name of 30, job, level, fighting power.
GuildApplicant parseApplicant(std::string_view record);
// 416 bytes: number, a counted name of 40, level, -, figure id, required guild level, opening hour, -,
// seconds left (below 0 read as 0), state, -, description of 251, drop ids of 103.
GuildMgr::OneBossData parseBoss(std::string_view record);

struct BossList {
    std::vector<GuildMgr::OneBossData> bosses;
    std::map<int, std::vector<int>> drops;  // at most 30 ids a boss, under its 1-based place in the list
};
// The hour of a set-time reply (5203) as the boss record holds an hour: its low byte.
int bossHour(int param);
// A record list of bosses; null for an empty body or one longer than kMostText.
std::optional<BossList> parseBossList(std::string_view body);

// A member list holds at most ten position groups of 72 members each (512 fields less the position and the
// title, seven fields a member): no guild holds more members than its list can carry.
inline constexpr size_t kMostGroups = 10, kMostFields = 512, kFieldsAMember = 7;
inline constexpr int kMostMembers = static_cast<int>(kMostGroups * ((kMostFields - 2) / kFieldsAMember));

// Fills the numbers of the build-info body; missing bytes read as 0. The member limit is kept within 0 to
// kMostMembers, since every eight members of it cost a request for the member list; a dissolve count below 0
// reads as 0.
void readBuildInfo(std::string_view body, GuildMgr::GuildInfo& info);

struct OpenGuild {
    std::string name;
    std::string master;
    std::vector<std::string> notice;
    std::vector<std::string> introduction;
    std::vector<GuildEnemy> enemies;
    std::vector<std::string> allies;
};
// Null with fewer than seven parts.
std::optional<OpenGuild> parseOpenGuild(std::string_view text);

// Groups cut at "#": position/title/then seven fields a member.
std::vector<GuildMgr::GuildMember> parseMembers(std::string_view text);

// Entries cut at "/", fields at ",", and of each field what follows its ":".
std::vector<GuildMgr::LogEntry> parseLog(std::string_view text);

// Entries of "kind;currency;amount;amount;amount;times".
GuildDonateOption parseDonateOption(std::string_view text);

// An enemy entry, "name*seconds", cut at its first "*": an entry without one is all name, with 0 seconds
// left, and seconds below 0 read as 0.
GuildEnemy parseEnemy(std::string_view entry);
// The entry of a declared enmity; null unless a name and seconds stand on either side of a "*".
std::optional<GuildEnemy> parseEnemyAnswer(std::string_view text);

// By level, then by members, both descending.
void sortGuildList(std::vector<GuildMgr::GuildList>& guilds);
// Online first by position, then by the fifth number descending; offline after by the fourth ascending.
void sortMembers(std::vector<GuildMgr::GuildMember>& members);

}  // namespace guild
