// The frames of one figure or effect, by action and direction, as the animation cache keeps them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/geometry.h"

// What an actor does, and the row of its animations that shows it.
enum ActorAction {
    kActionIdle = 0,
    kActionWalk = 1,
    kActionRun = 2,
    kActionAttack = 3,
    kActionSkill = 4,
    kActionDie = 5,
    kActionStuck = 6,
};
inline constexpr int kActionCount = 7;

// Directions run clockwise from 0, which is up.
inline constexpr int kDirectionCount = 8;

// Each kind has its own ids and its own loader. The first six load in the background.
enum class AnimKind { Player, Weapon, Wings, Mount, Monster, Npc, Skill, Effect, Window };
inline constexpr size_t kAnimKindCount = 9;

// The ids of AnimKind::Effect.
enum SfxId {
    kSfxFenceFire = 0,
    kSfxLevelUp = 1,
    kSfxFireWall = 2,
    kSfxPortal = 3,
    kSfxMagicShield = 4,
    kSfxTarget = 5,
    kSfxDestination = 6,
    kSfxFighterShield = 7,
};

// One action in one direction. Never without frames.
struct FrameAnimation {
    float duration() const { return static_cast<float>(frames.size()) * secondsPerFrame; }
    // Appends the picture with its bottom-left corner `offset` away from the sprite's origin.
    void addFrame(const engine::SpriteFrame& picture, engine::Vec2 offset);

    std::vector<engine::Ref<const engine::SpriteFrame>> frames;
    float secondsPerFrame = 0;
    engine::Rect lastFrameBox;
};

struct AnimData {
    // From the feet to the top of the head: negative for players and monsters, positive for NPCs.
    int height = 0;
    // A monster's death sound: four characters, or none.
    std::string soundCode;
    // Null where the figure has no such animation.
    std::array<std::array<engine::Ref<const FrameAnimation>, kDirectionCount>, kActionCount> anims;
    // Whether directions 5, 6 and 7 are the pictures of 3, 2 and 1, flipped.
    bool mirror = false;
};

// The direction whose pictures a mirrored figure shows.
constexpr int unmirroredDirection(int direction) {
    return direction > kDirectionCount / 2 ? kDirectionCount - direction : direction;
}
