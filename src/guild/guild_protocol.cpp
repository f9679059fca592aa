/*
 * Turns two kinds of message body into records: fixed-size binary ones, read field by field, and
 * texts cut at separators. In the binary parsers the sequence of reads, skips and seeks is the
 * layout itself, so moving one shifts the fields after it up to the next seek. The text parsers
 * build on base::tokens, and parseOpenGuild also cuts its sections by marker and hands enemy
 * entries to parseEnemy. Nothing here keeps state; the sort functions reorder the caller's vector
 * in place.
 */
#include "guild/guild_protocol.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"

namespace guild {
namespace {

constexpr size_t kGuildRowSize = 80;
constexpr size_t kApplicantSize = 40;
constexpr size_t kBossDescriptionAt = 62;
constexpr size_t kBossDropsAt = 313;

// A length byte and a field of `width` bytes, of which the name takes at most `longest`.
std::string boundedName(base::ByteReader& reader, size_t width, size_t longest) {
    // The count is capped but the whole field is still consumed, so the next read starts in the
    // right place: a count of 200 with width 30 and longest 29 takes at most 29 bytes and advances
    // 30. A zero byte ends the name earlier.
    const size_t length = std::min<size_t>(reader.u8(), longest);
    return std::string(base::untilZero(reader.bytes(width).substr(0, length)));
}

// The parts after the one equal to `start`, up to the one equal to `end` (to the last with an empty end).
std::vector<std::string> CalcStringInfo(const base::Fields& parts, std::string_view start,
                                        std::string_view end) {
    std::vector<std::string> lines;
    // A missing start marker gives no lines; a missing end marker lets the section run to the last
    // part. From A, <Notice>, x, y, <OutNotice> the notice is x and y.
    const auto first = std::ranges::find(parts, start);
    if (first == parts.end()) return lines;
    for (auto part = std::next(first); part != parts.end(); ++part) {
        if (!end.empty() && *part == end) break;
        lines.emplace_back(*part);
    }
    return lines;
}

}  // namespace

GuildMgr::GuildList parseGuildRow(std::string_view record) {
    base::RecordReader reader(record, kGuildRowSize);
    GuildMgr::GuildList row;
    // The client's own zero byte after each name must stay inside its field.
    row.name = boundedName(reader, 30, 29);
    row.master = boundedName(reader, 32, 31);
    row.level = reader.i32();
    row.memberCount = reader.i32();
    row.memberLimit = reader.i32();
    row.relation = reader.u8();
    reader.skip(1);
    row.applied = reader.u8() != 0;
    return row;
}

GuildApplicant parseApplicant(std::string_view record) {
    base::RecordReader reader(record, kApplicantSize);
    GuildApplicant applicant;
    applicant.name = boundedName(reader, 30, 30);
    applicant.job = reader.i8();
    applicant.level = reader.i32();
    applicant.fightPower = reader.i32();
    return applicant;
}

GuildMgr::OneBossData parseBoss(std::string_view record) {
    base::RecordReader reader(record, GuildMgr::OneBossData::kSize);
    GuildMgr::OneBossData boss;
    boss.number = reader.i8();
    boss.name = boundedName(reader, 40, 40);
    boss.level = reader.i8();
    reader.skip(1);
    boss.figureId = reader.i32();
    boss.requiredGuildLevel = reader.i16();
    boss.openingHour = reader.u8();
    // The reads so far end at byte 51, so this jumps five bytes to the seconds. The next seek
    // passes the one byte between the state, at 60, and the description.
    reader.seek(56);
    boss.secondsLeft = std::max(reader.i32(), 0);
    boss.state = reader.i8();
    reader.seek(kBossDescriptionAt);
    boss.description = reader.text(kBossDropsAt - kBossDescriptionAt);
    boss.dropText = reader.text(GuildMgr::OneBossData::kSize - kBossDropsAt);
    return boss;
}

int bossHour(int param) {
    // Keeps this hour equal to the one parseBoss reads as an unsigned byte: 276 gives 20 and -1
    // gives 255.
    return static_cast<uint8_t>(param);
}

std::optional<BossList> parseBossList(std::string_view body) {
    if (!base::boundedText(body, kMostText, base::TextEnd::BodyEnd)) return std::nullopt;
    constexpr size_t kMostDrops = 30;
    BossList list;
    for (std::string_view record : base::readLeadingRecords(body)) {
        const GuildMgr::OneBossData& boss = list.bosses.emplace_back(parseBoss(record));
        // The size is taken after the boss is appended, so the first key is 1; it is the place in
        // the list, not boss.number. Indexing creates the entry, so a boss without drops still has
        // an empty list.
        std::vector<int>& drops = list.drops[static_cast<int>(list.bosses.size())];
        for (std::string_view id : base::tokens(boss.dropText, "#", kMostDrops))
            drops.push_back(base::toInt(id));
    }
    return list;
}

void readBuildInfo(std::string_view body, GuildMgr::GuildInfo& info) {
    base::RecordReader reader(body, 40);
    info.rank = reader.i16();
    info.level = reader.i16();
    info.unnamedShort = reader.i16();
    // (512 - 2) / 7 is 72 members a group, so ten groups cap the limit at 720; a negative limit
    // becomes 0.
    info.maxMembers = std::clamp<int>(reader.i16(), 0, kMostMembers);
    info.memberCount = reader.i16();
    reader.skip(2);
    info.funds = reader.i32();
    info.upgradeProgress = reader.i32();
    info.progressNeeded = reader.i32();
    info.fundsNeeded = reader.i32();
    info.contribution = reader.i32();
    // Only the low byte of the four counts: 0x100 reads as false, 0x101 as true.
    info.dissolving = (reader.u32() & 0xFF) != 0;
    info.dissolveCountdown = std::max(reader.i32(), 0);
}

std::optional<OpenGuild> parseOpenGuild(std::string_view text) {
    constexpr size_t kMostParts = 32;
    const base::Fields parts = base::tokens(text, "\r", kMostParts);
    if (parts.size() < 7) return std::nullopt;
    OpenGuild guild{.name = parts.text(0), .master = parts.text(4)};
    guild.notice = CalcStringInfo(parts, "<Notice>", "<OutNotice>");
    // The marker that ends the notice also opens the introduction, and the later sections are
    // chained the same way.
    guild.introduction = CalcStringInfo(parts, "<OutNotice>", "<KillGuilds>");
    for (const std::string& entry : CalcStringInfo(parts, "<KillGuilds>", "<AllyGuilds>"))
        guild.enemies.push_back(parseEnemy(entry));
    guild.allies = CalcStringInfo(parts, "<AllyGuilds>", "");
    return guild;
}

std::vector<GuildMgr::GuildMember> parseMembers(std::string_view text) {
    std::vector<GuildMgr::GuildMember> members;
    for (std::string_view group : base::tokens(text, "#", kMostGroups)) {
        const base::Fields fields = base::tokens(group, "/", kMostFields);
        // Besides dropping groups without members, this keeps the unsigned subtraction below from
        // wrapping. 17 fields leave 15 after position and title, hence two members, and the odd
        // field is ignored.
        if (fields.size() < 3) continue;
        const int position = fields.number(0);
        // The title's first byte is dropped; the empty case is handled apart because substr(1) on
        // an empty view throws.
        const std::string title = fields[1].empty() ? std::string() : std::string(fields[1].substr(1));
        const size_t count = (fields.size() - 2) / kFieldsAMember;
        for (size_t i = 0; i < count; ++i) {
            const size_t at = 2 + i * kFieldsAMember;
            if (fields[at].empty()) continue;
            // Designated initializers must follow the struct's order, so online is set from offset
            // 6 before fifth from offset 5.
            members.push_back({.title = title,
                               .name = fields.text(at),
                               .first = fields.number(at + 1),
                               .job = fields.number(at + 2),
                               .position = position,
                               .level = fields.number(at + 3),
                               .fourth = fields.number(at + 4),
                               .online = fields.number(at + 6),
                               .fifth = fields.number(at + 5)});
        }
    }
    return members;
}

std::vector<GuildMgr::LogEntry> parseLog(std::string_view text) {
    constexpr size_t kMost = 30;
    std::vector<GuildMgr::LogEntry> entries;
    for (std::string_view entry : base::tokens(text, "/", kMost)) {
        GuildMgr::LogEntry values;
        for (std::string_view field : base::tokens(entry, ",", kMost))
            values.push_back(base::tokens(field, ":").text(1));
        entries.push_back(std::move(values));
    }
    return entries;
}

GuildDonateOption parseDonateOption(std::string_view text) {
    const base::Fields fields = base::tokens(text, ";", 8);
    return {.kind = fields.number(0),
            .currency = fields.number(1),
            .amounts = {fields.number(2), fields.number(3), fields.number(4)},
            .remainingTimes = fields.number(5)};
}

GuildEnemy parseEnemy(std::string_view entry) {
    const size_t star = entry.find('*');
    if (star == std::string_view::npos) return {.name = std::string(entry)};
    return {.name = std::string(entry.substr(0, star)),
            .secondsLeft = std::max(base::toInt(entry.substr(star + 1)), 0)};
}

std::optional<GuildEnemy> parseEnemyAnswer(std::string_view text) {
    // Empty parts do not count: "*Crows*300" names the Crows.
    const auto parts = base::tokens(text, "*", 2);
    if (parts.size() < 2) return std::nullopt;
    return GuildEnemy{.name = std::string(parts[0]), .secondsLeft = std::max(base::toInt(parts[1]), 0)};
}

void sortGuildList(std::vector<GuildMgr::GuildList>& guilds) {
    // Guilds equal in both level and members keep the order they came in. Level 5 with 20 members
    // stands before level 5 with 12, and both before level 4 with 60.
    std::ranges::stable_sort(guilds, [](const auto& a, const auto& b) {
        return a.level != b.level ? a.level > b.level : a.memberCount > b.memberCount;
    });
}

void sortMembers(std::vector<GuildMgr::GuildMember>& members) {
    const auto isOnline = [](const GuildMgr::GuildMember& member) { return member.online != 0; };
    const auto byFourth = [](const auto& a, const auto& b) {
        return static_cast<uint32_t>(a.fourth) < static_cast<uint32_t>(b.fourth);
    };
    // Compared as unsigned, every nonzero online value, even -1, sorts ahead of 0. The search for
    // the first offline member depends on that: compared as signed, a -1 would land behind the
    // zeros and be sorted with the offline.
    std::ranges::stable_sort(members, [](const auto& a, const auto& b) {
        return static_cast<uint32_t>(a.online) > static_cast<uint32_t>(b.online);
    });
    const auto offline = std::ranges::find_if_not(members, isOnline);
    std::stable_sort(offline, members.end(), byFourth);
    std::stable_sort(members.begin(), offline, [](const auto& a, const auto& b) {
        return a.position != b.position ? a.position < b.position : a.fifth > b.fifth;
    });
}

}  // namespace guild
