/*
 * Keeps the realm's guilds and answers what players ask of them: listing, applying, founding,
 * managing members, inviting and dissolving. The guilds live in one ranked list, while a player's
 * state holds just the name of a guild and the names applied to, so handlers begin by looking the
 * guild up by name. They then check rank and room, change the guild, note it in the log where it
 * matters and send the figures that changed. Sorting or changing the list can leave an earlier
 * Guild pointer at another guild or at none, so look the guild up again afterwards.
 */
#include "standin/modules/guild/guild_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/bytes.h"
#include "standin/modules/social/townsfolk.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/stats.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum RequestId {
    kOpen = 1035,
    kMemberRequest = 1037,
    kAnswerApplicant = 1038,
    kExpel = 1039,
    kIntroduceRequest = 1076,
    kApply = 1077,
    kListRequest = 1078,
    kJoinListRequest = 1079,
    kChangePosition = 1086,
    kHandOver = 1089,
    kFound = 3072,
    kApplicantCountRequest = 3191,
    kDissolve = 5144,
    kSearch = 5188,
    kQuickApply = 5189,
    kShowApplied = 5190,
    kInvite = 5264,
    kAcceptInvitation = 5265,
};

enum MessageId {
    kJoinList = 197,
    kApplyAnswer = 198,
    kGuildList = 199,
    kOpenGuild = 753,
    kMemberList = 756,
    kExpelled = 759,
    kExpelRefused = 760,
    kFoundAnswer = 762,
    kIntroduction = 829,
    kBuildInfo = 849,
    kMasterChanged = 878,
    kApplicantCount = 934,
    kLeft = 1046,
    kApplyResult = 1047,
    kOwnPosition = 3190,
    kInviteAnswer = 3193,
    kInvited = 3194,
    kInvitationAnswer = 3195,
    kDissolved = 5144,
};

// Both conditions of founding go out with the list of guilds as well, so found() and what the
// client is told stay in step through these constants.
constexpr int kFoundingLevel = 30;
constexpr int kFoundingIngots = 500;
// A smaller number is a higher rank, and "lowest" means the largest number that still has the
// right: 3 may invite, 4 may answer applicants, 5 is the plain member.
constexpr int kMaster = 1, kViceMaster = 2, kLowestInviter = 3, kLowestOfficer = 4, kLowestPosition = 5;
constexpr double kDissolveSeconds = 3600;

enum ApplyResult { kApplied = 0, kWithdrawn = 1, kNoSuchGuild = -1, kFull = -3 };
enum FoundResult { kFounded = 0, kNameTaken = -1, kInGuildAlready = -2, kTooLow = -3, kTooPoor = -4 };
enum PositionResult { kChanged = 0, kNotAllowed = 1 };
enum Dissolving { kStart = 1, kCancel = 2 };
enum InviteResult { kSent = 1, kNotOnline = -1, kHasGuild = -2, kGuildFull = -3, kNoRight = -4 };
// answer() tests for kLeave and kAccept; any other value that names an applicant works as a
// refusal.
enum Answer { kRefuse = 0, kAccept = 1, kLeave = 2 };
// The log's types, with what each line tells.
enum LogType {
    kJoined = 1,       // position, name, level
    kLeftGuild = 2,    // position, name
    kPromoted = 3,     // position and name of who did it, whom, new position
    kDemoted = 4,      // the same
    kNewMaster = 7,    // name
    kExpelledBy = 12,  // position and name of who did it, whom
};

// Indexed by position, which starts at 1; the empty first entry keeps the index equal to the
// position.
const char* const kTitles[] = {"", "_Master", "_Vice master", "_Elder", "_Officer", "_Member"};

std::string guildRow(const Guild& guild, bool applied, int relation) {
    // One arm is a temporary and the other a member, so the expression yields a copy, which the
    // const reference keeps alive until the function ends.
    const std::string& master = guild.members.empty() ? std::string() : guild.members.front().name;
    base::ByteWriter row;
    // Fixed layout: the master's name begins at 31 and the three numbers at 64. They take twelve
    // bytes, which puts the relation at 76 and the applied mark at 78.
    row.countedText(guild.name, 29).padTo(31).countedText(master, 31).padTo(64);
    row.i32(guild.level).i32(static_cast<int>(guild.members.size())).i32(guild.maxMembers());
    return row.u8(static_cast<uint8_t>(relation)).u8(0).u8(applied).u8(0).str();
}

std::string applicantRecord(const GuildApplicantEntry& applicant) {
    base::ByteWriter record;
    record.countedText(applicant.name, 30).u8(static_cast<uint8_t>(applicant.job));
    return record.i32(applicant.level).i32(applicant.power).str();
}

// A guild of the realm with the townsfolk whom the table puts in it, its first one as the master.
Guild makeGuild(std::string name, int level, bool acceptsAtOnce, std::string_view tableGuild = {}) {
    Guild guild{.name = std::move(name), .level = level, .acceptsAtOnce = acceptsAtOnce};
    guild.introduction = fmt::format("{} welcomes heroes of every calling.", guild.name);
    guild.notice = "Hunt together at dusk; the boss rises at nine.";
    // This lets a guild bear one name and take its people from another's rows in the table, as the
    // ready-made role's guild does.
    if (tableGuild.empty()) tableGuild = guild.name;
    for (const Townsman& person : townsfolk()) {
        if (person.guild != tableGuild) continue;
        // The index the new member is about to get, which sets the rank: 0 is master, 1 and 2 are
        // vice masters, 3 to 5 get position 3, 6 to 8 position 4, and from 9 on 5. Merit spreads
        // the same way: index 14 gives 518 % 500 = 18.
        const int i = static_cast<int>(guild.members.size());
        guild.members.push_back({.name = std::string(person.name),
                                 .job = person.job,
                                 .level = person.level,
                                 .position = i == 0 ? kMaster : std::min(2 + i / 3, kLowestPosition),
                                 .merit = (i * 37) % 500,
                                 .power = person.fightPower,
                                 .online = person.online});
    }
    return guild;
}

// The name must be one of the townsfolk, since the result of the search is used directly; the
// callers here pass fixed names.
GuildApplicantEntry applicantFromTable(std::string_view name) {
    const Townsman& person = *findTownsman(name);
    return {std::string(person.name), person.job, person.level, person.fightPower};
}

// Worked out from the role as it is now, unlike the power stored in a member's entry, which dates
// from joining.
int powerOf(const Player& player) {
    return fightPower(abilitiesOf(player.role()));
}

Player* onlinePlayer(const Realm& realm, std::string_view name) {
    for (Player* player : realm.players())
        if (player->role().name == name) return player;
    return nullptr;
}

}  // namespace

// The pointer leads into the member list and holds until that list is changed or reordered; null
// means no member of that name.
GuildMember* Guild::member(std::string_view name) {
    const auto found = std::ranges::find(members, name, &GuildMember::name);
    return found == members.end() ? nullptr : &*found;
}

GuildModule::GuildModule(Realm& realm) : Module(realm) {
    guilds_ = {makeGuild("Ironhold", 6, false),      makeGuild("Emberwatch", 5, false),
               makeGuild("Greenmantle", 4, false),   makeGuild("Stormcrows", 3, false),
               makeGuild("Open Hearth", 2, true),    makeGuild("Riverfolk", 1, false),
               makeGuild("Night Lanterns", 1, false)};
    find("Stormcrows")->applicants = {applicantFromTable("Pellam")};
    rank();
    on(kOpen, &GuildModule::open);
    on(kListRequest, &GuildModule::list);
    on(kSearch, &GuildModule::search);
    on(kShowApplied, &GuildModule::applied);
    on(kIntroduceRequest, &GuildModule::introduce);
    on(kApply, &GuildModule::apply);
    on(kQuickApply, &GuildModule::quickApply);
    on(kFound, &GuildModule::found);
    on(kMemberRequest, &GuildModule::members);
    on(kApplicantCountRequest, &GuildModule::applicantCount);
    on(kJoinListRequest, &GuildModule::applicants);
    on(kAnswerApplicant, &GuildModule::answer);
    on(kExpel, &GuildModule::expel);
    on(kChangePosition, &GuildModule::changePosition);
    on(kHandOver, &GuildModule::handOver);
    on(kDissolve, &GuildModule::dissolve);
    on(kInvite, &GuildModule::invite);
    on(kAcceptInvitation, &GuildModule::acceptInvitation);

    command("guild", "none | lead | position N | accept | invite | dissolve SECONDS: sets the hero's guild",
            [this](Player& player, const base::Fields& words) {
                // Each branch asks for a different first word, so at most one runs, and this
                // pointer is not used again after leave() or join() has changed the guilds.
                Guild* guild = guildOf(player);
                if (words[0] == "none" && guild) leave(player);
                // Back to the head of the guild that the ready-made role leads.
                Guild* own = find(herosGuildName(player.role()));
                if (words[0] == "lead" && !guild && own) {
                    join(player, *own, kMaster);
                    player.send({.id = kApplyResult, .recog = 0, .body = own->name});
                    sendOwnPosition(player);
                }
                if (words[0] == "position" && guild) {
                    // Clamped to the known positions: "position 0" makes the hero master,
                    // "position 9" a plain member.
                    guild->member(player.role().name)->position =
                        std::clamp(words.number(1), 1, kLowestPosition);
                    sendOwnPosition(player);
                }
                if (words[0] == "accept") {
                    GuildStanding& standing = player.state<GuildStanding>();
                    // The first guild still applied to is the one that accepts; without an
                    // application Stormcrows stands in, so the command works from a fresh start
                    // too.
                    Guild* target =
                        standing.appliedTo.empty() ? find("Stormcrows") : find(standing.appliedTo.front());
                    if (guild || !target) return;
                    join(player, *target, kLowestPosition);
                    player.send({.id = kApplyResult, .recog = 0, .body = target->name});
                }
                // Plays an invitation from a guild of the realm, with the same five fields that
                // invite() sends: guild, level, who invites, members and most members.
                if (const Guild* inviting = find("Emberwatch"); words[0] == "invite" && inviting)
                    player.send({.id = kInvited,
                                 .body = fmt::format("{}/{}/{}/{}/{}", inviting->name, inviting->level,
                                                     inviting->members.front().name, inviting->members.size(),
                                                     inviting->maxMembers())});
                if (words[0] == "dissolve" && guild) {
                    guild->dissolving = true;
                    // At least one second, so the countdown is still to run when the figures below
                    // go out; the guild then ends in tick().
                    guild->dissolveSeconds = std::max(words.number(1), 1);
                    sendBuildInfo(player, *guild);
                }
                // Reached with the words handled above as well; it acts on "boss" and "ally" and
                // passes over the rest.
                affairsCommand(player, words);
            });
    addAffairs();
}

Guild* GuildModule::find(std::string_view name) {
    const auto found = std::ranges::find(guilds_, name, &Guild::name);
    return found == guilds_.end() ? nullptr : &*found;
}

// Two things must agree: the player's standing names an existing guild, and that guild lists the
// role. An expelled role still carries the name but is missing from the list, so it counts as
// guildless at once. Callers rely on this when they use member() for the role without a null
// check.
Guild* GuildModule::guildOf(const Player& player) {
    Guild* guild = find(player.state<GuildStanding>().guild);
    return guild && guild->member(player.role().name) ? guild : nullptr;
}

// The ready-made role leads a guild of its own.
void GuildModule::onFirstEnter(Role& role) {
    if (!role.veteran) return;
    Guild guild = makeGuild(herosGuildName(role), 3, false, kHerosGuild);
    // makeGuild() made the first of the townsfolk master. Raising the number to at least 2 turns
    // that one into a vice master and leaves the others alone, since the role takes the lead.
    for (GuildMember& member : guild.members) member.position = std::max(member.position, kViceMaster);
    // At the front, because the guild's rows, its window and the sample log take the first member
    // for the master.
    guild.members.insert(guild.members.begin(), {.name = role.name,
                                                 .job = role.job,
                                                 .level = role.level,
                                                 .position = kMaster,
                                                 .merit = 120,
                                                 .online = true});
    guild.applicants = {applicantFromTable("Pellam"), applicantFromTable("Brisa"),
                        applicantFromTable("Anselm")};
    guild.allies = {"Greenmantle"};
    // An enemy is kept as "name*seconds", here one day; sendList() cuts the name off at the star.
    guild.enemies = {"Emberwatch*86400"};
    guild.funds = 4200;
    guild.progress = 300;
    // After the members and the level are set, since the sample log is written from them.
    fillAffairs(guild);
    // Before the move below, which takes the name out of the local guild.
    role.state<GuildStanding>().guild = guild.name;
    // If a guild of that name is there already, it stays as it is and the one built here is
    // dropped.
    if (!find(guild.name)) guilds_.push_back(std::move(guild));
    rank();
}

// The guild list is the ranking: the higher level first, and of one level the guild with more members.
void GuildModule::rank() {
    // Stable, so guilds equal in both keep their order from one sort to the next. The sort moves
    // the guilds themselves: a Guild pointer or reference taken before may show another guild
    // after it.
    std::ranges::stable_sort(guilds_, [](const Guild& a, const Guild& b) {
        return a.level != b.level ? a.level > b.level : a.members.size() > b.members.size();
    });
}

// The place in the list counted from 1, which is the rank as of the last rank() call.
int GuildModule::rankOf(const Guild& guild) const {
    return 1 + static_cast<int>(std::ranges::find(guilds_, guild.name, &Guild::name) - guilds_.begin());
}

void GuildModule::tick(Player& player, float seconds) {
    Guild* guild = guildOf(player);
    if (!guild || !guild->dissolving) return;
    guild->dissolveSeconds -= seconds;
    if (guild->dissolveSeconds > 0) return;
    // A copy, because the guild that owns the name is erased two lines on while the comparison
    // still needs it.
    const std::string name = guild->name;
    // Cleared before the messages below, so that sendOwnPosition() finds no guild and reports 0,
    // and the nameplate loses the name.
    player.state<GuildStanding>().guild.clear();
    std::erase_if(guilds_, [&](const Guild& each) { return each.name == name; });
    player.send({.id = kDissolved});
    sendOwnPosition(player);
    showOnNameplate(player);
}

// Answers.

void GuildModule::sendOwnPosition(Player& player) {
    // Position 0 tells the client that the role has no guild; real positions start at 1.
    Guild* guild = guildOf(player);
    player.send({.id = kOwnPosition, .recog = guild ? guild->member(player.role().name)->position : 0});
}

void GuildModule::sendBuildInfo(Player& player, Guild& guild) const {
    const GuildMember* self = guild.member(player.role().name);
    base::ByteWriter body;
    body.u16(static_cast<uint16_t>(rankOf(guild))).u16(static_cast<uint16_t>(guild.level)).u16(0);
    body.u16(static_cast<uint16_t>(guild.maxMembers()))
        .u16(static_cast<uint16_t>(guild.members.size()))
        .u16(0);
    // Up to level 5 the progress needed is 1000 times the level and the funds 2000 times, so level
    // 3 sends 3000 and 6000. upgrade() works out the same sums for itself: change both places
    // together. From level 6 on the first goes out as -1.
    body.i32(guild.funds).i32(guild.progress).i32(guild.level < 6 ? 1000 * guild.level : -1);
    body.i32(2000 * guild.level).i32(self ? self->merit : 0);
    body.i32(guild.dissolving).i32(static_cast<int>(guild.dissolveSeconds));
    player.send({.id = kBuildInfo, .body = body.str()});
}

void GuildModule::sendGuild(Player& player, const Guild& guild) const {
    // A placeholder rather than an empty list entry, so the parts after it keep their places.
    const std::string master = guild.members.empty() ? "-" : guild.members.front().name;
    std::vector<std::string> parts{guild.name,
                                   "1",
                                   "1",
                                   "1",
                                   master,
                                   "1",
                                   "1",
                                   "<Notice>",
                                   guild.notice,
                                   "<OutNotice>",
                                   guild.introduction,
                                   "<KillGuilds>"};
    // The enemies go out as stored, with their seconds. Both lists may have any length, so the
    // tags between them tell where one ends and the next begins.
    parts.insert(parts.end(), guild.enemies.begin(), guild.enemies.end());
    parts.push_back("<AllyGuilds>");
    parts.insert(parts.end(), guild.allies.begin(), guild.allies.end());
    player.send({.id = kOpenGuild, .body = fmt::format("{}", fmt::join(parts, "\r"))});
}

void GuildModule::sendList(Player& player, const std::vector<const Guild*>& guilds) const {
    const auto& applied = player.state<GuildStanding>().appliedTo;
    // Searched here because find() is not const and this method is. A player without a guild has
    // no match, and every relation is then 0.
    const auto ownGuild = std::ranges::find(guilds_, player.state<GuildStanding>().guild, &Guild::name);
    const Guild* own = ownGuild == guilds_.end() ? nullptr : &*ownGuild;
    // 1 ally, 2 enemy, from the player's own guild.
    const auto relation = [own](const Guild& other) {
        if (!own) return 0;
        if (std::ranges::count(own->allies, other.name)) return 1;
        // "Emberwatch*86400" is compared as "Emberwatch"; an entry without a star is compared
        // whole. Allies are tested first, so a guild in both lists shows as an ally.
        for (const std::string& enemy : own->enemies)
            if (enemy.substr(0, enemy.find('*')) == other.name) return 2;
        return 0;
    };
    std::vector<std::string> rows;
    for (const Guild* guild : guilds)
        rows.push_back(guildRow(*guild, std::ranges::count(applied, guild->name) > 0, relation(*guild)));
    player.send({.id = kGuildList, .param1 = kFoundingLevel, .param2 = kFoundingIngots, .records = rows});
}

// Requests of a player without a guild.

void GuildModule::open(Player& player, const Request&) {
    Guild* guild = guildOf(player);
    // The empty request has param1 0, which list() takes as no filter: a guildless player sees all
    // guilds.
    if (!guild) return list(player, {});
    sendOwnPosition(player);
    sendBuildInfo(player, *guild);
    sendGuild(player, *guild);
}

void GuildModule::list(Player& player, const Request& request) {
    std::vector<const Guild*> shown;
    // guilds_ is kept in ranking order and the rows follow it. A param1 other than 0 leaves just
    // the guilds that accept at once.
    for (const Guild& guild : guilds_)
        if (request.param1 == 0 || guild.acceptsAtOnce) shown.push_back(&guild);
    sendList(player, shown);
}

void GuildModule::search(Player& player, const Request& request) {
    const std::string text = request.decoded();
    std::vector<const Guild*> shown;
    for (const Guild& guild : guilds_)
        if (guild.name.find(text) != std::string::npos && (request.param1 == 0 || guild.acceptsAtOnce))
            shown.push_back(&guild);
    sendList(player, shown);
}

void GuildModule::applied(Player& player, const Request&) {
    std::vector<const Guild*> shown;
    // An application outlives its guild, so names that no longer lead to one are passed over.
    for (const std::string& name : player.state<GuildStanding>().appliedTo)
        if (const Guild* guild = find(name)) shown.push_back(guild);
    sendList(player, shown);
}

void GuildModule::introduce(Player& player, const Request& request) {
    if (const Guild* guild = find(request.body))
        player.send({.id = kIntroduction, .body = guild->introduction});
}

// Works as a switch: the first application to a guild enters the player, the next one to the same
// guild withdraws it. The check for a full guild spares withdrawals, so a player can still take an
// application back.
void GuildModule::apply(Player& player, const Request& request) {
    Guild* guild = find(request.body);
    if (!guild) return player.send({.id = kApplyAnswer, .recog = kNoSuchGuild});
    auto& applied = player.state<GuildStanding>().appliedTo;
    const bool withdrawing = std::ranges::count(applied, guild->name) > 0;
    if (!withdrawing && std::ssize(guild->members) >= guild->maxMembers())
        return player.send({.id = kApplyAnswer, .recog = kFull});
    // A guild that accepts at once takes a guildless applicant in, as quick join does.
    if (!withdrawing && guild->acceptsAtOnce && !guildOf(player)) {
        join(player, *guild, kLowestPosition);
        return player.send({.id = kApplyResult, .recog = 0, .body = guild->name});
    }
    if (withdrawing) {
        // An application is kept twice, by name with the player and as an entry with the guild.
        // Both must change together, or the player's list and the guild's requests would disagree.
        std::erase(applied, guild->name);
        std::erase_if(guild->applicants, [&](const auto& each) { return each.name == player.role().name; });
    } else {
        applied.push_back(guild->name);
        guild->applicants.push_back(
            {player.role().name, player.role().job, player.role().level, powerOf(player)});
    }
    // The answer names the guild that changed, whose mark the client turns over.
    player.send({.id = kApplyAnswer, .recog = withdrawing ? kWithdrawn : kApplied, .records = {guild->name}});
}

void GuildModule::quickApply(Player& player, const Request&) {
    if (guildOf(player)) return;
    // The list is in ranking order, so the first match is the highest-ranked guild that accepts at
    // once.
    const auto open = std::ranges::find(guilds_, true, &Guild::acceptsAtOnce);
    if (open == guilds_.end()) return;
    join(player, *open, kLowestPosition);
    player.send({.id = kApplyResult, .recog = 0, .body = open->name});
}

void GuildModule::found(Player& player, const Request& request) {
    // The client sends the name with its ending zero.
    const std::string name(base::untilZero(request.body));
    if (guildOf(player)) return player.send({.id = kFoundAnswer, .recog = kInGuildAlready});
    // An empty name gets the same answer as a taken one. Names must be unique because guilds are
    // found by name.
    if (name.empty() || find(name)) return player.send({.id = kFoundAnswer, .recog = kNameTaken});
    if (player.role().level < kFoundingLevel) return player.send({.id = kFoundAnswer, .recog = kTooLow});
    // The founding costs the ingots that the guild list names; the client's answer to kTooPoor speaks of
    // ingots.
    Stats& stats = player.state<Stats>();
    if (stats.ingots < kFoundingIngots) return player.send({.id = kFoundAnswer, .recog = kTooPoor});
    // Paid after the last check, so a refused founding costs nothing.
    stats.ingots -= kFoundingIngots;
    sendMoney(player);
    Guild guild{.name = name, .level = 1, .acceptsAtOnce = request.recog != 0};
    guild.notice = "Welcome to the guild.";
    guild.introduction = fmt::format("{} is a new guild.", name);
    guilds_.push_back(std::move(guild));
    // The guild must be in the list first, since join() writes into the one it is given. rank()
    // has to follow, as back() may be another guild once the list is sorted.
    join(player, guilds_.back(), kMaster);
    rank();
    player.send({.id = kFoundAnswer, .recog = kFounded});
    // The new guild's window takes the place of the list and of the founding box.
    open(player, {});
}

// Requests of members.

void GuildModule::members(Player& player, const Request&) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    std::vector<std::string> groups;
    for (int position = kMaster; position <= kLowestPosition; ++position) {
        // Each position gets its group, "1/_Master" first, even with nobody in it, so there are
        // five groups whatever the members.
        std::string group = fmt::format("{}/{}", position, kTitles[position]);
        for (const GuildMember& member : guild->members) {
            if (member.position != position) continue;
            // A player in the world shows the level and power that the portrait shows.
            const Player* online = onlinePlayer(realm(), member.name);
            // The last field is 1 when the entry is marked online or a player of that name is in
            // the world, otherwise 0.
            group += fmt::format("/{}/{}/{}/{}/{}/{}/{:d}", member.name, 0, member.job,
                                 online ? online->role().level : member.level, member.merit,
                                 online ? powerOf(*online) : member.power, member.online || online);
        }
        groups.push_back(group);
    }
    player.send({.id = kMemberList, .body = fmt::format("{}", fmt::join(groups, "#"))});
}

void GuildModule::applicantCount(Player& player, const Request&) {
    if (Guild* guild = guildOf(player))
        player.send({.id = kApplicantCount, .recog = static_cast<int>(guild->applicants.size())});
}

void GuildModule::applicants(Player& player, const Request&) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    std::vector<std::string> records;
    for (const GuildApplicantEntry& applicant : guild->applicants)
        records.push_back(applicantRecord(applicant));
    player.send({.id = kJoinList, .records = records});
}

void GuildModule::answer(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    if (request.recog == kLeave) {
        // A master cannot simply leave; handing over or dissolving the guild comes first.
        if (guild->member(player.role().name)->position == kMaster) return;
        return leave(player);
    }
    if (guild->member(player.role().name)->position > kLowestOfficer) return;
    const auto applicant = std::ranges::find(guild->applicants, request.body, &GuildApplicantEntry::name);
    if (applicant == guild->applicants.end()) return;
    // Accepting into a full guild works as a refusal: nobody is added, but the applicant still
    // leaves the list below.
    const bool joins = request.recog == kAccept && std::ssize(guild->members) < guild->maxMembers();
    if (joins) {
        guild->members.push_back({.name = applicant->name,
                                  .job = applicant->job,
                                  .level = applicant->level,
                                  .position = kLowestPosition,
                                  .power = applicant->power,
                                  .online = true});
        note(*guild, kJoined,
             {std::to_string(kLowestPosition), applicant->name, std::to_string(applicant->level)});
    }
    // Last of the steps that use the applicant: erasing ends the iterator, and the member entry
    // and the log line above copy from it.
    guild->applicants.erase(applicant);
    applicants(player, request);
    // The guild window's member count comes with the guild's figures, the red dot of its requests button with
    // the count of applicants, and the count in the relations tab with the list of guilds.
    sendBuildInfo(player, *guild);
    applicantCount(player, request);
    if (joins) list(player, {});
}

void GuildModule::expel(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    const int own = guild->member(player.role().name)->position;
    const GuildMember* target = guild->member(request.body);
    // The target must rank strictly below: a vice master, 2, can expel positions 3 to 5 but not
    // another vice master, and nobody can expel himself.
    if (!target || own > kViceMaster || target->position <= own) return player.send({.id = kExpelRefused});
    // Noted before the removal, because target points into the member list.
    note(*guild, kExpelledBy, {std::to_string(own), player.role().name, target->name});
    // Compared with the request's own text and not with target->name, which erase_if may overwrite
    // as it closes the gaps.
    std::erase_if(guild->members, [&](const GuildMember& each) { return each.name == request.body; });
    player.send({.id = kExpelled});
    // As after an answered applicant: the member counts come with the guild's figures and the list of guilds.
    sendBuildInfo(player, *guild);
    list(player, {});
}

void GuildModule::changePosition(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    const int own = guild->member(player.role().name)->position;
    GuildMember* target = guild->member(request.body);
    const int wanted = request.recog;
    // The new position must also lie below the giver's own: a master can give 2 to 5, a vice
    // master 3 to 5. Position 1 cannot be given here and passes on through handOver().
    if (!target || own > kViceMaster || target->position <= own || wanted <= own || wanted > kLowestPosition)
        return player.send({.id = kChangePosition, .recog = kNotAllowed});
    // Noted while the old position is still there to compare: 4 to 3 is a promotion, 3 to 5 a
    // demotion.
    note(*guild, wanted < target->position ? kPromoted : kDemoted,
         {std::to_string(own), player.role().name, target->name, std::to_string(wanted)});
    target->position = wanted;
    player.send({.id = kChangePosition, .recog = kChanged});
}

void GuildModule::handOver(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    GuildMember* self = guild->member(player.role().name);
    GuildMember* heir = guild->member(request.body);
    if (!heir || heir == self || self->position != kMaster) return;
    heir->position = kMaster;
    self->position = kViceMaster;
    note(*guild, kNewMaster, {heir->name});
    // Puts the new master first, where the lists and the guild window look for the name. After the
    // swap heir and self point at slots with other contents, so the message below takes both names
    // from the request and the player.
    std::iter_swap(guild->members.begin(), std::ranges::find(guild->members, heir->name, &GuildMember::name));
    player.send({.id = kMasterChanged, .body = fmt::format("{}/{}", request.body, player.role().name)});
    sendOwnPosition(player);
}

void GuildModule::dissolve(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild || guild->member(player.role().name)->position != kMaster) return;
    // Any value but kStart calls the dissolving off and sets the seconds to 0. Once started,
    // tick() counts the hour down and removes the guild at its end.
    guild->dissolving = request.recog == kStart;
    guild->dissolveSeconds = guild->dissolving ? kDissolveSeconds : 0;
    sendBuildInfo(player, *guild);
}

void GuildModule::invite(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild || guild->member(player.role().name)->position > kLowestInviter)
        return player.send({.id = kInviteAnswer, .recog = kNoRight});
    Player* invited = onlinePlayer(realm(), request.body);
    if (!invited) return player.send({.id = kInviteAnswer, .recog = kNotOnline});
    if (guildOf(*invited)) return player.send({.id = kInviteAnswer, .recog = kHasGuild});
    if (std::ssize(guild->members) >= guild->maxMembers())
        return player.send({.id = kInviteAnswer, .recog = kGuildFull});
    // The answer to the inviter says just that the invitation went out; the invited player joins
    // by a request of his own, handled in acceptInvitation().
    invited->send({.id = kInvited,
                   .body = fmt::format("{}/{}/{}/{}/{}", guild->name, guild->level, player.role().name,
                                       guild->members.size(), guild->maxMembers())});
    player.send({.id = kInviteAnswer, .recog = kSent});
}

void GuildModule::acceptInvitation(Player& player, const Request& request) {
    Guild* guild = find(request.body);
    if (!guild) return player.send({.id = kInvitationAnswer, .recog = -1});
    if (guildOf(player)) return player.send({.id = kInvitationAnswer, .recog = -3});
    join(player, *guild, kLowestPosition);
    player.send({.id = kInvitationAnswer, .recog = 1});
    sendOwnPosition(player);
}

// Checks nothing itself: the callers first make sure that the player is in no guild. The guild
// must be the one in guilds_ and not a copy, or the new member would be lost.
void GuildModule::join(Player& player, Guild& guild, int position) {
    GuildStanding& standing = player.state<GuildStanding>();
    standing.guild = guild.name;
    standing.appliedTo.clear();
    // Matches the cleared list of applications: the player's entries go from all guilds, so no
    // officer is left with a request from someone who has joined elsewhere.
    for (Guild& each : guilds_)
        std::erase_if(each.applicants,
                      [&](const auto& applicant) { return applicant.name == player.role().name; });
    guild.members.push_back({.name = player.role().name,
                             .job = player.role().job,
                             .level = player.role().level,
                             .position = position,
                             .merit = 0,
                             .power = powerOf(player),
                             .online = true});
    note(guild, kJoined, {std::to_string(position), player.role().name, std::to_string(player.role().level)});
    showOnNameplate(player);
}

void GuildModule::leave(Player& player) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    // Written before the removal, since the position is read from the member's entry.
    note(*guild, kLeftGuild,
         {std::to_string(guild->member(player.role().name)->position), player.role().name});
    std::erase_if(guild->members, [&](const GuildMember& each) { return each.name == player.role().name; });
    // A guild ends with its last member. After this the guild pointer is not used again, and the
    // steps below work from the player alone.
    if (guild->members.empty()) std::erase_if(guilds_, [&](const Guild& each) { return &each == guild; });
    // Cleared first, so the position sent is 0 and the nameplate is emptied.
    player.state<GuildStanding>().guild.clear();
    player.send({.id = kLeft});
    sendOwnPosition(player);
    showOnNameplate(player);
}

void GuildModule::showOnNameplate(Player& player) {
    const Guild* guild = guildOf(player);
    const std::string shown = guild ? guild->name : "";
    Scene scene(player);
    // An unchanged name sends nothing. Call this after the standing and the member list are
    // settled, as the name shown comes from guildOf().
    if (scene.self().guild == shown) return;
    scene.self().guild = shown;
    scene.sendName(scene.self());
}

}  // namespace standin
