/*
 * Plays one skill effect as a small state machine. Launch puts the animations that exist on the
 * effect layer and starts the wait; Tick then moves on by at most one state a call, through the
 * cast, the start of the projectile, the flight and the hit. A present that was never launched, or
 * has no animation at all, is still in Done, so its first Tick reports it finished.
 */
#include "world/skills/skill_present.h"

#include <numbers>

#include "common/audio/game_audio_controller.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/map/scene_manager.h"
#include "world/scene/scene_graph.h"

using engine::Ref;
using engine::Vec2;

namespace {

constexpr int kEffectZ = 999;
constexpr float kPixelsPerSecond = 1000;

Ref<actorSequenceFrameAnim> makeAnimation(int id) {
    if (id == EffectDescription::kNoAnimation) return nullptr;
    return actorSequFrameAnimManager::Inst()->CreateSkillEffAnim(id);
}

// It shows nothing until it is played.
void putOnLayer(const Ref<actorSequenceFrameAnim>& animation, Vec2 position) {
    engine::Node* layer = sceneGraph::Inst()->skillEffectLayer();
    if (animation && layer) layer->addChild(animation, kEffectZ)->setPosition(position);
}

void playOnceAndLeave(const Ref<actorSequenceFrameAnim>& animation, int direction) {
    if (!animation) return;
    // The animation leaves the scene by itself at its first event, and Tick reads that as the end
    // of the hit.
    animation->eventCallback = [](actorSequenceFrameAnim* ended, auto) { ended->removeFromParent(); };
    animation->Play(kActionIdle, direction, false);
    // One without frames would never end.
    if (!animation->isPlaying()) animation->removeFromParent();
}

void playSound(int32_t code) {
    if (code != 0) gameAudioController::Inst()->PlaySkillSound(code);
}

// Clockwise from up, which is where a projectile's picture points. 0 for the zero vector.
float headingOf(Vec2 way) {
    // The arguments are swapped, x before y, to measure from up instead of from the right: (1, 0)
    // gives 90 and (0, -1) gives 180.
    return way == Vec2() ? 0 : std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

skillPresent::skillPresent(const EffectDescription& description)
    : description_(description),
      cast_(makeAnimation(description.castAnimation)),
      projectile_(makeAnimation(description.projectileAnimation)),
      hit_(makeAnimation(description.hitAnimation)),
      delayLeft_(description.delay) {}

void skillPresent::Launch(const SkillFlight& flight) {
    if (!cast_ && !projectile_ && !hit_) return;
    const Vec2 end = sceneManager::MapPos2WorldPos(flight.end);
    start_ = sceneManager::MapPos2WorldPos(flight.start);
    way_ = end - start_;
    direction_ = flight.direction;
    putOnLayer(cast_, start_);
    putOnLayer(hit_, end);
    putOnLayer(projectile_, start_);
    if (projectile_) projectile_->setRotation(headingOf(way_));
    state_ = State::Waiting;
}

bool skillPresent::Tick(float dt) {
    switch (state_) {
        case State::Waiting:
            // The delay is in the unit of dt, which is seconds as kPixelsPerSecond shows. A delay
            // of 0 casts on the first Tick.
            delayLeft_ -= dt;
            if (delayLeft_ <= 0) cast();
            break;
        case State::Starting:
            playSound(description_.castSound);
            if (projectile_) projectile_->Play();
            state_ = State::Flying;
            break;
        case State::Flying:
            fly(dt);
            break;
        case State::Hitting:
            // Without a hit animation the state ends at once; otherwise it lasts until
            // playOnceAndLeave has taken the animation off the layer.
            if (!hit_ || !hit_->isInScene()) state_ = State::Done;
            break;
        case State::Done:
            return true;
    }
    return false;
}

void skillPresent::cast() {
    // The caster's direction counts only when the animation has a full set of directions; any
    // other is played in direction 0.
    playOnceAndLeave(cast_, description_.castDirections == kDirectionCount ? direction_ : 0);
    state_ = State::Starting;
}

void skillPresent::fly(float dt) {
    if (projectile_) {
        travelled_ += dt * kPixelsPerSecond;
        // On a way of 300 pixels with a dt of 0.125, the projectile is drawn at 125 and 250, and
        // the third step, 375, lands. A way of length 0 lands at once, so the zero vector is never
        // normalized.
        if (travelled_ < way_.length())
            return projectile_->setPosition(start_ + way_.normalized() * travelled_);
        projectile_->removeFromParent();
    }
    // Without a projectile this is reached on the first Tick in Flying, so the hit does not wait
    // for the distance.
    playOnceAndLeave(hit_, 0);
    playSound(description_.hitSound);
    state_ = State::Hitting;
}
