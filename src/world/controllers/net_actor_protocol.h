// The messages about other players, monsters and NPCs. Recog is the actor unless a comment says otherwise.
#pragma once

#include <array>
#include <utility>

#include "net/net_message.h"
#include "world/animation/anim_data.h"
#include "world/map/path_find.h"

namespace net_actor {

enum MessageId {
    kWalk = 11,
    kRun = 13,
    kAttack = 14,
    kRevive = 27,
    kMonsterHp = 31,
    kDeath = 34,
    kPower = 36,
    kFeatureChanged = 41,
    kNameChanged = 42,
    kHpMp = 53,
    kSpellOnMany = 632,
    kSpell = 638,
    kNpcTalk = 643,
    kNpcOpenStorage = 704,
    kNpcAutoClick = 831,
    kMonsterSkill = 960,
    kTalkToNpc = 1010,
    kQueryNpcsInMap = 3073,
    kNpcTaskState = 3198,
    kLevel = 5080,
    kNpcsInMap = 5085,
    kMonsterOwner = 6124,  // Recog is the owner, Param1 the monster
    kAutoFind = 20101,
};

// Something that an actor was reported to do.
struct NetPlayerAction {
    static constexpr int kNoTarget = -1;
    static constexpr int kPlainAttack = 0;

    ActorAction action = kActionIdle;
    pathFind::PathPoint cell;  // where a step leads, or a skill is aimed
    uint8_t direction = 0;
    int target = kNoTarget;
    int skill = kPlainAttack;
};

// Param1 and Param2 are the cell, the low byte of Param3 the direction.
NetPlayerAction parseMove(const netMessage& message, ActorAction action);
// Param1 and Param2 are the cell, the high half of Param3 the skill, and the body the target's id.
NetPlayerAction parseSkill(const netMessage& message, ActorAction action);

// Each of a warrior's strikes has a message of its own: its id, and the effect that it plays.
inline constexpr std::array<std::pair<int, int>, 5> kStrikes{
    {{8, 24}, {18, 5}, {19, 13}, {24, 23}, {20064, 53}}};
NetPlayerAction parseStrike(const netMessage& message);

struct Looks {
    int cloth;
    int weapon;
    int wings;
};
// Cloth and weapon are bytes 3 and 1 of the one word, the wings byte 2 of the other.
Looks parseLooks(uint32_t lookWord, uint32_t wingsWord);

struct Revival {
    pathFind::PathPoint cell;
    Looks looks;
    int hp;
    int maxHp;
};
// What the body lacks reads as 0.
Revival parseRevival(const netMessage& message);

}  // namespace net_actor
