/*
 * Turns raw messages into the plain records that the player and monster controllers play, queue or
 * apply, without looking up an actor or keeping any state.
 */
#include "world/controllers/net_actor_protocol.h"

#include "base/bytes.h"

namespace net_actor {
namespace {

constexpr size_t kRevivalHpOffset = 28;

int byteOf(uint32_t word, int index) {
    return static_cast<uint8_t>(word >> 8 * index);
}

pathFind::PathPoint cellOf(const netMessage& message) {
    return {message.param1(), message.param2()};
}

}  // namespace

NetPlayerAction parseMove(const netMessage& message, ActorAction action) {
    return {.action = action, .cell = cellOf(message), .direction = static_cast<uint8_t>(message.param3())};
}

NetPlayerAction parseSkill(const netMessage& message, ActorAction action) {
    // The direction stays 0, as the message carries none. The caller's action decides how a
    // monster plays it: kActionSkill as a spell, kActionAttack as a skill of its own.
    return {.action = action,
            .cell = cellOf(message),
            .target = base::ByteReader(message.body()).i32(),
            .skill = base::highWord(message.param3())};
}

NetPlayerAction parseStrike(const netMessage& message) {
    NetPlayerAction strike = parseMove(message, kActionAttack);
    for (const auto& [id, effect] : kStrikes) {
        // Message 18, for example, gives effect 5; an id outside the table leaves kPlainAttack.
        if (id == message.id()) strike.skill = effect;
    }
    return strike;
}

Looks parseLooks(uint32_t lookWord, uint32_t wingsWord) {
    // With a lookWord of 0x0A0B0C0D the cloth is 0x0A and the weapon 0x0C.
    return {.cloth = byteOf(lookWord, 3), .weapon = byteOf(lookWord, 1), .wings = byteOf(wingsWord, 2)};
}

Revival parseRevival(const netMessage& message) {
    base::ByteReader body(message.body());
    // Braced initializers run from left to right, so the looks are read before the seek, and maxHp
    // follows directly after hp.
    return {.cell = cellOf(message),
            .looks = parseLooks(body.u32(), message.param4()),
            .hp = body.seek(kRevivalHpOffset).i32(),
            .maxHp = body.i32()};
}

}  // namespace net_actor
