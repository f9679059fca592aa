/*
 * Turns an actor into the wire messages that show it to the client or take it away again. Living
 * actors get a binary head record and a text record, while drops and portals travel in plain
 * fields. The two message functions branch on the same kinds, so a kind added to one needs its
 * counterpart in the other.
 */
#include "standin/modules/world/actor.h"

#include <fmt/format.h>

#include "base/bytes.h"

namespace standin {
namespace {

enum MessageId {
    kInView = 10,
    kOutOfView = 30,
    kItemDropped = 610,
    kItemRemoved = 611,
    kEffectAdded = 804,
    kEffectRemoved = 805,
};

constexpr int kFemaleCode = 100;
constexpr int kNpcCode = 50;
constexpr int kMonsterCode = 80;
constexpr int kPortalEffect = 27;
constexpr int kWhite = 255;
constexpr int kNpcGreen = 250;
constexpr int kFullPower = 100;

// A player's word is built from its outfit; any other kind sends a fixed code beside its look.
int kindWord(const Actor& actor) {
    if (actor.kind == ActorKind::Player) return actor.lookWord();
    return base::packWords(actor.kind == ActorKind::Npc ? kNpcCode : kMonsterCode, actor.look);
}

// The three leading values fill 12 bytes, and padding carries the record to 28, where the hit
// points must begin.
std::string headRecord(const Actor& actor) {
    constexpr size_t kHpOffset = 28;
    const int stepMilliseconds = int(kMonsterStepSeconds * 1000);
    // Only monsters have a species, so everybody else sends 0.
    const int footRing = actor.species ? int(actor.species->rank) : 0;
    base::ByteWriter head;
    head.i32(kindWord(actor)).u32(actor.status).i32(footRing).padTo(kHpOffset);
    head.i32(actor.hp).i32(actor.maxHp).i32(kFullPower).i32(kFullPower);
    return head.i32(stepMilliseconds).i32(stepMilliseconds).str();
}

}  // namespace

// Weapon 8 on a woman gives 8 << 8 | 100 = 2148 as the first word, and cloth 5 gives 5 << 8 = 1280
// as the second.
int Actor::lookWord() const {
    return base::packWords(weapon << 8 | (sex == 0 ? 0 : kFemaleCode), look << 8);
}

// The string is raw, so its backslashes are sent as characters. The digit after the first one is 1
// with a guild and 0 without.
std::string Actor::nameText() const {
    return kind == ActorKind::Player ? fmt::format(R"({}\{:d},{}\0,0\0,)", name, !guild.empty(), guild)
                                     : name;
}

// The actor keeps a pointer to the species, which must therefore outlive it.
Actor makeMonster(const Species& species, Cell home) {
    return {.name = std::string(species.name),
            .cell = home,
            .look = species.look,
            .level = species.level,
            .hp = species.hp,
            .maxHp = species.hp,
            .species = &species,
            .home = home};
}

Message appearMessage(const Actor& actor) {
    const auto [x, y] = actor.cell;
    if (actor.kind == ActorKind::Portal) return {kEffectAdded, actor.id, kPortalEffect, x, y};
    if (actor.kind == ActorKind::Drop) {
        return {
            kItemDropped, actor.id, x, y, actor.look, 0, fmt::format("{}/0/0/{}", actor.name, actor.owner)};
    }
    const int color = actor.kind == ActorKind::Npc ? kNpcGreen : kWhite;
    // The sets of cloth come in threes, by job.
    const int job = actor.kind == ActorKind::Player ? std::max(actor.look - 1, 0) % 3 : 0;
    // Cloth 5 gives job (5 - 1) % 3 = 1, so facing 4 is sent as 4 | 1 << 8 = 260.
    Message message{kInView, actor.id, x, y, actor.direction | job << 8, actor.wings << 16};
    message.records = {headRecord(actor), fmt::format("{}|0/{}", actor.nameText(), color)};
    return message;
}

Message vanishMessage(const Actor& actor) {
    if (actor.kind == ActorKind::Portal) return {kEffectRemoved, actor.id};
    return {actor.kind == ActorKind::Drop ? kItemRemoved : kOutOfView, actor.id};
}

}  // namespace standin
