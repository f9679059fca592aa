// The team arena's messages, and the lists that come in their bodies.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class netMessage;

namespace pvp {

enum MessageId {
    kSignUpAnswer = 6107,
    kReadyProgress = 6108,
    kIntoWaitingRoom = 6110,
    kIntoFightRoom = 6111,
    kFightResult = 6112,
    kOpponents = 6113,
    kArenaOver = 6114,
    kReadyCancelled = 6115,
    kSignUp = 5277,
    kReady = 5278,
    kDecline = 5280,
    kLeave = 5281,
};

// A list of refused members may hold this many bytes at most.
constexpr size_t kRefusedLimit = 4096;
// A member's name in a ready-check message, or a cancel reason, holds at most this many bytes; it is not
// empty and ends at its first zero byte.
constexpr size_t kNameLimit = 20459;
// The opposing team's list holds fewer bytes than this.
constexpr size_t kOpponentsLimit = 4096;
constexpr size_t kMaxOpponents = 10;
// A refusal names members of the player's team, and a team holds five: names beyond that are no member's, and
// each would cost a hint line.
constexpr size_t kMostRefused = 5;

struct Opponent {
    int job = 0;
    std::string name;
};

// The members named by a refusal: a counted list of records, each holding a name that ends at its first
// zero byte or at the record's end. Only records that lie whole inside the body count, and the first
// kMostRefused of them. Nothing for an empty or too long body.
std::optional<std::vector<std::string>> parseRefusedNames(std::string_view body);

// "job,name" entries separated by "/", up to the first zero byte; a missing job reads as 0 and a missing name
// as empty. Nothing for an empty or too long body.
std::optional<std::vector<Opponent>> parseOpponents(std::string_view body);

// The rooms and results carry their figures in the header; seconds below 0 read as 0, so that a count of
// them ends at its first tick.
struct WaitingRoom {
    int wins = 0;
    int current = 0;
    int total = 0;
    int seconds = 0;
};
struct FightRoom {
    int figure = 0;
    int seconds = 0;
    // The player enters the room dead.
    bool dead = false;
};
struct FightResult {
    int code = 0;
    int seconds = 0;
};
// The opposing team and the seconds of the splash before the fight.
struct Versus {
    std::vector<Opponent> opponents;
    int seconds = 0;
};

WaitingRoom readWaitingRoom(const netMessage& message);
FightRoom readFightRoom(const netMessage& message);
FightResult readFightResult(const netMessage& message);
// Nothing when the body holds no list of opponents.
std::optional<Versus> readVersus(const netMessage& message);

}  // namespace pvp
