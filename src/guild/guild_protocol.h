// The guild's message bodies turned into records, and the two orders the replies apply.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guild/guild_mgr.h"

namespace guild {

// 80 bytes: a counted name of 30, a counted master of 32, level, members, limit, relation, -, applied mark.
GuildMgr::GuildList parseGuildRow(std::string_view record);
// 40 bytes: a counted name of 30, job, level, fighting power.
GuildApplicant parseApplicant(std::string_view record);
GuildMgr::OneBossData parseBoss(std::string_view record);

// A member list holds at most ten position groups of 72 members each (512 fields less the position and the
// title, seven fields a member): no guild holds more members than its list can carry.
inline constexpr size_t kMostGroups = 10, kMostFields = 512, kFieldsAMember = 7;
inline constexpr int kMostMembers = static_cast<int>(kMostGroups * ((kMostFields - 2) / kFieldsAMember));

// Fills the numbers of the build-info body; missing bytes read as 0. The member limit is kept within 0 to
// kMostMembers, since every eight members of it cost a request for the member list.
void readBuildInfo(std::string_view body, GuildMgr::GuildInfo& info);

struct OpenGuild {
    std::string name;
    std::string master;
    std::vector<std::string> notice;
    std::vector<std::string> introduction;
    std::vector<std::string> enemies;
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

// The part of an enemy entry before its "*".
std::string_view enemyName(std::string_view entry);

// By level, then by members, both descending.
void sortGuildList(std::vector<GuildMgr::GuildList>& guilds);
// Online first by position, then by the fifth number descending; offline after by the fourth ascending.
void sortMembers(std::vector<GuildMgr::GuildMember>& members);

}  // namespace guild
