/*
 * Walks each player through a fixed sequence of phases kept in that player's Arena state. Requests
 * from the client open, confirm, decline or abandon it; after the ready check, tick counts the
 * current phase down and advance performs the step that follows, sending the messages and changing
 * maps. Fights are not played out: a table indexed by round, or the console, supplies the result,
 * and endFight books it. Where the code puts the state back to Idle it carries the console's
 * refusal over, and it does so before any move to town, because the arrival handler treats a role
 * in a later phase on a foreign map as having left.
 */
#include "standin/modules/activity/arena_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "standin/modules/social/team_module.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum RequestId { kSignUp = 5277, kReady = 5278, kDecline = 5280, kLeave = 5281 };
enum MessageId {
    kSignUpAnswer = 6107,
    kReadyProgress = 6108,
    kIntoWaitingRoom = 6110,
    kIntoFightRoom = 6111,
    kFightResult = 6112,
    kOpponents = 6113,
    kArenaOver = 6114,
    kReadyCancelled = 6115,
};
// The refusals that the console can set run from kFirstRefusal to -1. Only kMembersRefused and
// kTooSoon carry extra data, which refuse fills in; the other codes go out bare.
enum SignUpAnswer { kTaken = 1, kMembersRefused = -4, kTooSoon = -5, kFirstRefusal = -7 };
enum ReadyProgress { kMemberReady = 1, kAllReady = 2 };
enum Result { kDraw = 1, kWin = 2, kDefeat = 3, kWalkover = 4 };
constexpr int kDeclined = 1;     // Recog of kReadyCancelled
constexpr int kDiedInFight = 1;  // Param2 of kIntoFightRoom

// kOutcomes and kOpposingTeams are indexed by a round counted from 0, so both need an entry for
// each round up to kRounds - 1.
constexpr int kRounds = 3;
// The outcome of each round; the last one has no opponent.
constexpr std::array kOutcomes{kWin, kDefeat, kWalkover};
// Jobs and names as the table of townsfolk has them.
constexpr std::array kOpposingTeams{"0,Garrick/1,Elspeth/0,Brannoc", "1,Kestrel/0,Orla/2,Lysander", ""};
// Sent as it stands both when a fight opens and when the role dies in it; nothing counts it down.
constexpr int kOpponentsLeft = 3;
constexpr float kMarkSeconds = 1;
constexpr int kWaitSeconds = 15;
constexpr int kVersusSeconds = 7;
constexpr int kOpponentLevel = 40;
constexpr int kOpponentHp = 2400;
constexpr int kOpponentDistance = 5;
constexpr int kFightSeconds = 45;
constexpr int kResultSeconds = 5;
constexpr int kSignUpAgainSeconds = 60;
constexpr const char* kFightMap = kBattlefield;

// Idle, Ready, Marking, Waiting, Versus, Fight, Result is the usual order, and Result leads back
// to Waiting until the rounds are used up. A walkover goes from Waiting to Result without the
// Versus countdown or a change of map.
struct Arena {
    enum class Phase { Idle, Ready, Marking, Waiting, Versus, Fight, Result };
    Phase phase = Phase::Idle;
    float left = 0;   // seconds until the step is over
    int refusal = 0;  // the answer to sign-ups; 0 takes them
    // Counted from 0 and raised only when a result's time is up, so during Result it still names
    // the round just fought.
    int round = 0;
    int wins = 0;
    std::vector<std::string> unmarked;  // members whose ready marks are still to come
    // The role's state at the last tick of the fight, kept so that a death is reported once and
    // not at each tick.
    bool dead = false;
};

// Between the ready check and the arena's end the role is kept on the arena's two maps.
bool holdsRole(const Arena& arena) {
    using enum Arena::Phase;
    // Marking is left out because the role has not been moved yet: until the whole party is marked
    // it may change maps without losing its place.
    return arena.phase == Waiting || arena.phase == Versus || arena.phase == Fight || arena.phase == Result;
}

// A role without a team counts as a party of one, so callers can rely on at least one name.
std::vector<std::string> party(Player& player) {
    const auto& members = TeamModule::members(player);
    return members.empty() ? std::vector<std::string>{player.role().name} : members;
}

// Lists the other members as those who refused, or the role itself when it is alone, so the list
// is not empty for kMembersRefused.
void refuse(Player& player, int refusal) {
    std::vector<std::string> names;
    for (const std::string& name : party(player)) {
        if (name != player.role().name) names.push_back(name);
    }
    if (names.empty()) names.push_back(player.role().name);
    player.send({.id = kSignUpAnswer,
                 .recog = refusal,
                 .param1 = refusal == kTooSoon ? kSignUpAgainSeconds : 0,
                 .records = refusal == kMembersRefused ? names : std::vector<std::string>{}});
}

// The round goes out counted from 1. After a win in the first round, the second waiting room gets
// recog 1, param1 2, param2 3 and param3 15.
void sendWaitingRoom(Player& player) {
    const Arena& arena = player.state<Arena>();
    player.send({.id = kIntoWaitingRoom,
                 .recog = arena.wins,
                 .param1 = arena.round + 1,
                 .param2 = kRounds,
                 .param3 = kWaitSeconds});
}

// The round's opponents stand across the room, facing the role. The fight itself is settled by time.
void showOpponents(Player& player, std::string_view team) {
    Scene scene(player);
    const Cell role = scene.self().cell;
    // Rows start one above the role's and lie two cells apart: for a role at (10, 20), three
    // opponents want (15, 18), (15, 20) and (15, 22). A member without a name is skipped and uses
    // up no row.
    int row = -1;
    for (const std::string_view member : base::split(team, '/')) {
        const base::Fields fields = base::split(member, ',');
        if (fields.text(1).empty()) continue;
        const int job = std::clamp(fields.number(0), 0, 2);
        const Cell wanted{role.x + kOpponentDistance, role.y + row++ * 2};
        scene.add({.kind = ActorKind::Player,
                   .name = fields.text(1),
                   .cell = scene.freeCellNear(wanted),
                   .direction = directionTowards(wanted, role),
                   .look = job + 4,  // the finer set of the job's cloth
                   .level = kOpponentLevel,
                   .hp = kOpponentHp,
                   .maxHp = kOpponentHp,
                   .sex = job == 1 ? 1 : 0,
                   .weapon = job + 4});
    }
}

}  // namespace

ArenaModule::ArenaModule(Realm& realm) : Module(realm) {
    on(kSignUp, &ArenaModule::signUp);
    on(kReady, &ArenaModule::ready);
    on(kDecline, &ArenaModule::decline);
    on(kLeave, &ArenaModule::leave);
    command(
        "arena",
        "party | refuse CODE (-7 to -1; 0 takes sign-ups) | next (ends the wait, splash or fight) | result "
        "CODE (ends the fight: 1 draw, 2 win, 3 defeat, 4 walkover)",
        [this](Player& player, const base::Fields& words) {
            Arena& arena = player.state<Arena>();
            const std::string what = words.text(0);
            // Seraphine brings Elowen, with whom she teams up in the town.
            if (what == "party") TeamModule::lead(player, {"Seraphine", "Elowen"});
            // Stays in force until the console changes it, since each reset copies it. A value
            // outside the range leaves the old one standing.
            if (what == "refuse" && words.number(1) >= kFirstRefusal && words.number(1) <= 0)
                arena.refusal = words.number(1);
            // Does in one call what tick does when the time runs out. During Marking that is a
            // single member's mark, and in Ready it has no effect, as that phase waits for the
            // client.
            if (what == "next" && arena.phase != Arena::Phase::Idle) advance(player);
            if (what == "result" && arena.phase == Arena::Phase::Fight) endFight(player, words.number(1));
        });
    // A role that goes elsewhere by a way of its own, through a portal, a teleport or a revival in town, has
    // left the arena as if it had asked to: the rounds to come go on without it, and it is told, so that its
    // room panels close.
    realm.module<WorldModule>().onArrival([](Player& player) {
        Arena& arena = player.state<Arena>();
        const std::string& map = Scene(player).map().code;
        // The arena's own moves pass this test: those to the court and the battlefield by their
        // map, and the one to town because the phase is already Idle by then.
        if (!holdsRole(arena) || map == kArenaCourt || map == kFightMap) return;
        arena = {.refusal = arena.refusal};
        player.send({.id = kArenaOver});
    });
}

void ArenaModule::onLeave(Player& player) {
    Arena& arena = player.state<Arena>();
    arena = {.refusal = arena.refusal};
}

void ArenaModule::signUp(Player& player, const Request&) {
    Arena& arena = player.state<Arena>();
    // Checked before the phase, so a refusal is answered even while an arena is under way, whereas
    // a repeated sign-up without one is ignored.
    if (arena.refusal != 0) return refuse(player, arena.refusal);
    if (arena.phase != Arena::Phase::Idle) return;
    arena = {.phase = Arena::Phase::Ready, .refusal = arena.refusal};
    player.send({.id = kSignUpAnswer, .recog = kTaken});
}

// The role is ready at once, and the others follow a second apart.
void ArenaModule::ready(Player& player, const Request&) {
    Arena& arena = player.state<Arena>();
    if (arena.phase != Arena::Phase::Ready) return;
    player.send({.id = kReadyProgress, .recog = kMemberReady, .body = player.role().name});
    // The list is empty here, since signUp built a fresh Arena. With one other member, that mark
    // comes after one second and kAllReady after two; a role alone gets kAllReady after one.
    for (const std::string& name : party(player)) {
        if (name != player.role().name) arena.unmarked.push_back(name);
    }
    arena.phase = Arena::Phase::Marking;
    arena.left = kMarkSeconds;
}

void ArenaModule::decline(Player& player, const Request&) {
    Arena& arena = player.state<Arena>();
    if (arena.phase != Arena::Phase::Ready) return;
    arena.phase = Arena::Phase::Idle;
    player.send({.id = kReadyCancelled, .recog = kDeclined, .body = player.role().name});
}

void ArenaModule::leave(Player& player, const Request&) {
    Arena& arena = player.state<Arena>();
    if (arena.phase == Arena::Phase::Idle) return;
    // Reset first, so that the arrival in town finds Idle and does not send kArenaOver.
    arena = {.refusal = arena.refusal};
    moveTo(player, kTown);
}

void ArenaModule::tick(Player& player, float seconds) {
    Arena& arena = player.state<Arena>();
    // Ready has no clock: it lasts until the client answers or leaves.
    if (arena.phase == Arena::Phase::Idle || arena.phase == Arena::Phase::Ready) return;
    if (arena.phase == Arena::Phase::Fight) {
        const bool dead = player.state<Stats>().hp <= 0;
        // Only the change from alive to dead is reported, with the seconds still left. A revival
        // clears the flag, so a second death in the same fight is reported too.
        if (dead && !arena.dead) {
            player.send({.id = kIntoFightRoom,
                         .recog = kOpponentsLeft,
                         .param1 = static_cast<int>(arena.left),
                         .param2 = kDiedInFight});
        }
        arena.dead = dead;
    }
    // One step at most per tick. Each timed step sets its own full time, so what a long tick
    // overshoots is not carried into the next.
    if ((arena.left -= seconds) <= 0) advance(player);
}

void ArenaModule::advance(Player& player) {
    Arena& arena = player.state<Arena>();
    switch (arena.phase) {
        case Arena::Phase::Marking:
            if (!arena.unmarked.empty()) {
                player.send({.id = kReadyProgress, .recog = kMemberReady, .body = arena.unmarked.front()});
                arena.unmarked.erase(arena.unmarked.begin());
                arena.left = kMarkSeconds;
                return;
            }
            player.send({.id = kReadyProgress, .recog = kAllReady});
            moveTo(player, kArenaCourt);
            sendWaitingRoom(player);
            arena.phase = Arena::Phase::Waiting;
            arena.left = kWaitSeconds;
            return;
        case Arena::Phase::Waiting:
            // Settled from the waiting room, so neither kOpponents nor a fight room is sent for
            // this round.
            if (kOutcomes[static_cast<size_t>(arena.round)] == kWalkover) {
                arena.phase = Arena::Phase::Fight;
                return endFight(player, kWalkover);
            }
            player.send({.id = kOpponents,
                         .param1 = kVersusSeconds,
                         .body = kOpposingTeams[static_cast<size_t>(arena.round)]});
            arena.phase = Arena::Phase::Versus;
            arena.left = kVersusSeconds;
            return;
        case Arena::Phase::Versus:
            // The fight room, which is the battlefield's map, holds the two teams alone.
            player.state<WithoutHerds>().on = true;
            // The move comes before showOpponents, which places the team on the role's current
            // map, relative to the cell where it stands.
            moveTo(player, kFightMap);
            player.state<WithoutHerds>().on = false;
            showOpponents(player, kOpposingTeams[static_cast<size_t>(arena.round)]);
            player.send({.id = kIntoFightRoom, .recog = kOpponentsLeft, .param1 = kFightSeconds});
            arena.phase = Arena::Phase::Fight;
            arena.left = kFightSeconds;
            arena.dead = false;
            return;
        case Arena::Phase::Fight:
            return endFight(player, kOutcomes[static_cast<size_t>(arena.round)]);
        case Arena::Phase::Result:
            // With three rounds, the result of round index 2 raises it to 3 and ends the arena;
            // lower values return to the court.
            if (++arena.round >= kRounds) {
                player.send({.id = kArenaOver});
                arena = {.refusal = arena.refusal};
                return moveTo(player, kTown);
            }
            moveTo(player, kArenaCourt);
            sendWaitingRoom(player);
            arena.phase = Arena::Phase::Waiting;
            arena.left = kWaitSeconds;
            return;
        case Arena::Phase::Idle:
        case Arena::Phase::Ready:
            return;
    }
}

void ArenaModule::endFight(Player& player, int code) {
    Arena& arena = player.state<Arena>();
    // Draws and defeats leave the count alone. The planned outcomes give 1, 1 and 2 wins after the
    // three rounds, unless the console's result replaces one of them.
    if (code == kWin || code == kWalkover) ++arena.wins;
    player.send({.id = kFightResult, .recog = code, .param1 = kResultSeconds});
    arena.phase = Arena::Phase::Result;
    arena.left = kResultSeconds;
}

void ArenaModule::moveTo(Player& player, const char* mapCode) {
    auto& world = realm().module<WorldModule>();
    const Map* map = world.findMap(mapCode);
    // A role already on the map keeps its cell instead of being sent back to the start, as when it
    // leaves during the ready check in town. An unknown map code moves nobody.
    if (map && Scene(player).map().code != mapCode) world.teleport(player, *map, map->start);
}

}  // namespace standin
