/*
 * Keeps the role's team as a list of names in TeamState and plays the other side of each request
 * with townsfolk. A handler checks the request, builds a new list and gives it to setTeam, which
 * stores it, restarts the script's clock and sends the members; endTeam is the counterpart that
 * empties it. Handlers answer at once, while tick adds one round of scripted events for each spell
 * with or without a team.
 */
#include "standin/modules/social/team_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "standin/modules/social/townsfolk.h"

namespace standin {
namespace {

enum RequestId {
    kAutoOption = 1019,
    kCreate = 1020,
    kConfirmApplication = 1021,
    kRemoveMember = 1022,
    kDissolve = 1081,
    kHandOver = 1082,
    kApply = 1083,
    kLeave = 1084,
    kInvite = 5158,
    kAgree = 5159,
    kQuickJoin = 5263,
    kNearby = 5266,
};
enum MessageId {
    kAutoState = 659,
    kCreated = 660,
    kJoined = 662,
    kRemoved = 663,
    kJoinResult = 664,
    kEnded = 666,
    kMembers = 667,
    kTeamLine = 101,
    kInvited = 913,
    kQuickResult = 3192,
    kNearbyList = 3196,
};
enum AutoOption { kQueryAuto = 1, kSetAuto = 2 };
enum QuickJoin { kQuickApply = 1 };
// The same message answers an invitation or application of the role's and, with the positive
// value, brings a stranger's application to a leader.
enum JoinResult { kOffline = -1, kDeclined = -5, kNewApplication = 1 };
enum EndReason { kLeft = 1, kDisbanded = 3 };
enum QuickResult { kNobodyLooking = -1, kRequestSent = 2 };

constexpr const char* kAccepting = "Seraphine";
constexpr const char* kRefusing = "Torvald";
// tick uses the inviter and the applicant without checking the lookup, so both names must stay
// among the townsfolk.
constexpr const char* kInviter = "Brenna";
constexpr const char* kApplicant = "Cora";
constexpr const char* kTeamMate = "Elowen";  // in Seraphine's team
constexpr float kScriptSeconds = 20;
constexpr int kMostMembers = 5;

// Whoever stands first leads, so the order of members carries meaning and no separate leader is
// stored.
struct TeamState {
    std::vector<std::string> members;  // the leader first
    bool autoJoin = false;
    // The scripted events of the current spell with or without a team.
    float spell = 0;
    // Set once tick has played the events; setTeam and endTeam clear it together with the clock.
    bool scripted = false;
};

// A field of a "/" text, which the client drops when it is empty.
std::string fieldOf(const std::string& text) {
    return text.empty() ? "-" : text;
}

// "name/job/sex/level/guild/leader/cloth/weapon/map/wing/", with item types plus 1.
std::string memberEntry(const Townsman& person, bool leads, const Role& viewer) {
    // The added 1 leaves 0 free for an empty slot. Seraphine wears clothes 2412, weapon 2410 and
    // wings 3011, so her entry ends in "2413/2411/C001/3012/".
    const auto wornPlusOne = [&](int slot) {
        const auto found = person.worn.find(slot);
        return found == person.worn.end() ? 0 : found->second + 1;
    };
    return fmt::format("{}/{}/{}/{}/{}/{}/{}/{}/C001/{}/", person.name, person.job, person.sex, person.level,
                       fieldOf(guildShown(person, viewer)), leads ? 1 : 0, wornPlusOne(0), wornPlusOne(1),
                       wornPlusOne(13));
}

void sendMembers(Player& player) {
    const TeamState& team = player.state<TeamState>();
    std::string body;
    for (const std::string& name : team.members) {
        const bool leads = name == team.members.front();
        // A name that is not a townsman's is filled in from the role itself. Each entry ends in
        // its own "/", so they are joined without a separator.
        const Townsman* known = findTownsman(name);
        body += memberEntry(known ? *known : roleAsTownsman(player), leads, player.role());
    }
    player.send({.id = kMembers, .body = body});
}

// Every change of members passes through here, even one that keeps the same people, so each gives
// the next scripted events a full 20 seconds again.
void setTeam(Player& player, std::vector<std::string> members) {
    TeamState& team = player.state<TeamState>();
    team.members = std::move(members);
    team.spell = 0;
    team.scripted = false;
    sendMembers(player);
}

// False without a team, so callers need no check of their own for an empty list.
bool leads(Player& player) {
    const auto& members = player.state<TeamState>().members;
    return !members.empty() && members.front() == player.role().name;
}

// The client gets the reason instead of an empty list of members. autoJoin is left as it was, and
// the clock starts again for the invitation to a lone role.
void endTeam(Player& player, EndReason reason) {
    TeamState& team = player.state<TeamState>();
    team.members.clear();
    team.spell = 0;
    team.scripted = false;
    player.send({.id = kEnded, .recog = reason});
}

void autoOption(Player& player, const Request& request) {
    TeamState& team = player.state<TeamState>();
    // Setting the option gets no answer; the client learns the state only by a query.
    if (request.recog == kSetAuto) team.autoJoin = request.param1 != 0;
    if (request.recog == kQueryAuto) player.send({.id = kAutoState, .param1 = team.autoJoin ? 1 : 0});
}

void create(Player& player, const Request&) {
    if (!player.state<TeamState>().members.empty()) return;
    // The notice goes out before the list of members that setTeam sends; agree and removeMember
    // keep the same order.
    player.send({.id = kCreated});
    setTeam(player, {player.role().name});
}

void listNearby(Player& player, const Request&) {
    std::vector<std::string> entries;
    const auto add = [&](const Townsman& person) {
        entries.push_back(fmt::format("{}/{}/{}/{}/{}/{}", person.level, person.name, person.job,
                                      person.fightPower, fieldOf(guildShown(person, player.role())),
                                      person.teamSize));
    };
    Townsman own = roleAsTownsman(player);
    // roleAsTownsman leaves the team size at 0, so the real one is filled in here.
    own.teamSize = int(player.state<TeamState>().members.size());
    add(own);
    // The first two rows of the townsfolk, so their order decides who is nearby.
    for (const Townsman& person : townsfolk().first(2)) add(person);
    player.send({.id = kNearbyList, .body = fmt::format("{}", fmt::join(entries, "#"))});
}

void quickJoin(Player& player, const Request& request) {
    player.send({.id = kQuickResult, .recog = request.recog == kQuickApply ? kRequestSent : kNobodyLooking});
}

void invite(Player& player, const Request& request) {
    TeamState& team = player.state<TeamState>();
    // Checked first, so a refusal is reported as one even when the team is full. A full team, a
    // name already in it and anyone but Seraphine all get kOffline.
    if (request.body == kRefusing) return player.send({.id = kJoinResult, .recog = kDeclined});
    if (request.body != kAccepting || int(team.members.size()) >= kMostMembers ||
        std::ranges::find(team.members, request.body) != team.members.end())
        return player.send({.id = kJoinResult, .recog = kOffline});
    // A role without a team founds one by inviting: its own name comes first and the guest second.
    auto members = team.members.empty() ? std::vector<std::string>{player.role().name} : team.members;
    members.push_back(request.body);
    setTeam(player, std::move(members));
}

// A leader who is asked takes the role in; someone in no team has none to take it into.
void apply(Player& player, const Request& request) {
    const Townsman* asked = findTownsman(request.body);
    if (!player.state<TeamState>().members.empty() || !asked)
        return player.send({.id = kJoinResult, .recog = kOffline});
    // Brenna has team size 0 and declines. Seraphine has 3, and the team becomes Seraphine, Elowen
    // and the role, which stands last and so does not lead.
    if (asked->teamSize == 0) return player.send({.id = kJoinResult, .recog = kDeclined});
    std::vector<std::string> members{request.body};
    if (request.body == kAccepting) members.push_back(kTeamMate);
    members.push_back(player.role().name);
    setTeam(player, std::move(members));
}

void confirmApplication(Player& player, const Request& request) {
    // A copy, as in the handlers below: the stored team changes only when setTeam takes the
    // finished list.
    auto members = player.state<TeamState>().members;
    if (!leads(player) || int(members.size()) >= kMostMembers) return;
    members.push_back(request.body);
    setTeam(player, std::move(members));
}

void removeMember(Player& player, const Request& request) {
    auto members = player.state<TeamState>().members;
    const auto found = std::ranges::find(members, request.body);
    // The leader cannot remove itself, which would hand the lead to the next in line unasked;
    // leaving and dissolving are there for that.
    if (!leads(player) || found == members.end() || *found == player.role().name) return;
    members.erase(found);
    player.send({.id = kRemoved});
    setTeam(player, std::move(members));
}

void handOver(Player& player, const Request& request) {
    auto members = player.state<TeamState>().members;
    const auto found = std::ranges::find(members, request.body);
    if (!leads(player) || found == members.end()) return;
    // The two swap places and the others keep theirs: A, B, C handed over to C becomes C, B, A.
    std::iter_swap(members.begin(), found);
    setTeam(player, std::move(members));
}

// "inviter\own"
void agree(Player& player, const Request& request) {
    // Without a backslash, find gives npos and substr takes the whole body as the name.
    const std::string inviter = request.body.substr(0, request.body.find('\\'));
    // Any townsman will do as inviter; no invitation is remembered to compare with.
    if (!player.state<TeamState>().members.empty() || !findTownsman(inviter)) return;
    player.send({.id = kJoined});
    setTeam(player, {inviter, player.role().name});
}

// Open to the leader too: the whole list goes, as nobody keeps a team that the role is not in.
void leave(Player& player, const Request&) {
    if (!player.state<TeamState>().members.empty()) endTeam(player, kLeft);
}

void dissolve(Player& player, const Request&) {
    if (leads(player)) endTeam(player, kDisbanded);
}

}  // namespace

TeamModule::TeamModule(Realm& realm) : Module(realm) {
    on(kAutoOption, autoOption);
    on(kCreate, create);
    on(kNearby, listNearby);
    on(kQuickJoin, quickJoin);
    on(kInvite, invite);
    on(kApply, apply);
    on(kConfirmApplication, confirmApplication);
    on(kRemoveMember, removeMember);
    on(kHandOver, handOver);
    on(kAgree, agree);
    on(kLeave, leave);
    on(kDissolve, dissolve);
}

// A reference to the stored list, not a copy: it shows later changes, and its elements do not
// outlast them.
const std::vector<std::string>& TeamModule::members(Player& player) {
    return player.state<TeamState>().members;
}

void TeamModule::lead(Player& player, const std::vector<std::string>& others) {
    std::vector<std::string> members{player.role().name};
    for (const std::string& name : others) {
        // Unknown names are skipped and take no place. The role counts among the five, so of six
        // known names the first four get in.
        if (findTownsman(name) && int(members.size()) < kMostMembers) members.push_back(name);
    }
    setTeam(player, std::move(members));
}

// Once a spell: an invitation to a lone role, an applicant to a leader, a line from a team mate.
void TeamModule::tick(Player& player, float seconds) {
    TeamState& team = player.state<TeamState>();
    // The clock stands still once the events have played, since the first test skips the addition.
    // At half a second a tick they come on the 40th.
    if (team.scripted || (team.spell += seconds) < kScriptSeconds) return;
    team.scripted = true;
    if (team.members.empty()) {
        const Townsman& inviter = *findTownsman(kInviter);
        return player.send(
            {.id = kInvited,
             .body = fmt::format("{}/{}/{}/{}/{}", inviter.name, fieldOf(guildShown(inviter, player.role())),
                                 inviter.level, inviter.fightPower, inviter.job)});
    }
    // An applicant comes only while there is room. The line from a mate below follows in the same
    // tick, or stands alone when the role does not lead or the team is full.
    if (leads(player) && int(team.members.size()) < kMostMembers) {
        const Townsman& applicant = *findTownsman(kApplicant);
        player.send(
            {.id = kJoinResult,
             .recog = kNewApplication,
             .body = fmt::format("{}/{}/{}/{}/{}", applicant.level, applicant.name, applicant.job,
                                 applicant.fightPower, fieldOf(guildShown(applicant, player.role())))});
    }
    // The first member who is not the role: the second name if it leads, otherwise the leader. A
    // team of one has nobody to speak.
    const auto mate = std::ranges::find_if(
        team.members, [&](const std::string& name) { return name != player.role().name; });
    if (mate != team.members.end())
        player.send({.id = kTeamLine, .body = "0#" + *mate + ":Stay close, all."});
}

}  // namespace standin
