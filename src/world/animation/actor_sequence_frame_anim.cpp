/*
 * Plays the frames of one cached record on a sprite. Play picks action and direction, start
 * fetches the frames, and update moves the time on and has showFrame turn it into a picture;
 * onAnimationEnd wraps or ends the pass and calls eventCallback. currAnimation_ is null while
 * there is nothing to play, and update then tries start again as long as playing_ is set. The data
 * belongs to the animation manager, which the destructor signs off from.
 */
#include "world/animation/actor_sequence_frame_anim.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/format.h"
#include "platform/crash_log.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

actorSequenceFrameAnim::actorSequenceFrameAnim(AnimKind kind, int animId, const AnimData& data)
    : kind_(kind), animId_(animId), animData_(&data) {
    setAnchor(engine::kBottomLeft);
}

actorSequenceFrameAnim::~actorSequenceFrameAnim() {
    actorSequFrameAnimManager::Inst()->RemoveSequAnim(this);
}

void actorSequenceFrameAnim::Play(int action, int direction, bool loop) {
    if (action * kDirectionCount + direction >= kActionCount * kDirectionCount) {
        platform::crashLog("actorSequenceFrameAnim",
                           base::format("Play exceed! act %d, dir %d", action, direction));
    }
    // Checked one by one, since action 0 with direction 9 makes 9 and passes the sum above.
    if (action < 0 || action >= kActionCount) action = kActionIdle;
    if (direction < 0 || direction >= kDirectionCount) direction = 0;
    // The null test lets a missing animation through, so that the request is remembered and update
    // can start it later.
    if (currAnimation_ && currAnimation_ == animData_->anims[action][direction]) return;

    action_ = action;
    direction_ = direction;
    loop_ = loop;
    playing_ = true;
    setUpdateEnabled(true);
    start();
}

void actorSequenceFrameAnim::start() {
    currAnimation_ = animData_->anims[action_][direction_];
    if (!currAnimation_) return;
    elapsed_ = std::exchange(syncElapsed_, 0.0f);
    ended_ = false;

    const bool flipped = animData_->mirror && unmirroredDirection(direction_) != direction_;
    // Takes the size without the sign, or a second flipped start would turn the picture back.
    const float width = std::abs(scale().x);
    setScale(flipped ? -width : width, scale().y);
    showFrame();
}

void actorSequenceFrameAnim::Stop() {
    playing_ = false;
    currAnimation_ = nullptr;
}

void actorSequenceFrameAnim::resetAnimPlay() {
    if (playing_) start();
}

void actorSequenceFrameAnim::Sync(const actorSequenceFrameAnim& other) {
    eventCallback = other.eventCallback;
    syncElapsed_ = other.currAnimation_ ? other.elapsed_ : 0;
}

void actorSequenceFrameAnim::keepStepWith(const actorSequenceFrameAnim& leader) {
    if (!currAnimation_ || !leader.currAnimation_) return;
    elapsed_ = leader.elapsed_;
    showFrame();
}

float actorSequenceFrameAnim::GetCurrAnimDuration() const {
    return currAnimation_ ? currAnimation_->duration() : 0;
}

engine::Rect actorSequenceFrameAnim::GetBoundingBox() const {
    const auto& idle = animData_->anims[kActionIdle][0];
    return idle ? idle->lastFrameBox : engine::Rect();
}

void actorSequenceFrameAnim::update(float dt) {
    // The placeholder that this sprite waits on may have arrived by now.
    if (playing_ && !currAnimation_) start();
    if (!isPlaying() || paused_) return;

    elapsed_ += dt;
    if (elapsed_ >= currAnimation_->duration()) {
        onAnimationEnd();
    } else {
        showFrame();
    }
}

void actorSequenceFrameAnim::showFrame() {
    const auto& frames = currAnimation_->frames;
    // At 0.1 s a frame, 0.25 s gives index 2. A time at or past the end would index beyond the
    // last frame, hence the limit.
    const auto index = static_cast<size_t>(elapsed_ / currAnimation_->secondsPerFrame);
    const auto& due = frames[std::min(index, frames.size() - 1)];
    if (due != frame()) setFrame(due);
}

void actorSequenceFrameAnim::onAnimationEnd() {
    // A callback that stops the sprite leaves it on the last frame.
    showFrame();
    if (loop_) {
        // Keeps the overshoot: 0.85 s in a pass of 0.8 s goes on at 0.05 s.
        elapsed_ = std::fmod(elapsed_, currAnimation_->duration());
    } else {
        ended_ = true;
    }
    // Called through a copy, since the callback may replace eventCallback while it runs.
    if (const auto callback = eventCallback) callback(this, kPassEnded);
    if (isPlaying()) showFrame();
}
