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

// Fills the numbers of the build-info body; missing bytes read as 0.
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
