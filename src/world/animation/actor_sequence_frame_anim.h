// The sprite that plays one record of the animation cache. Only actorSequFrameAnimManager makes them.
#pragma once

#include <functional>

#include "engine/scene/sprite.h"
#include "world/animation/anim_data.h"

class actorSequenceFrameAnim : public engine::Sprite {
public:
    enum SequFrmAnimEventType { kPassEnded = 1 };

    actorSequenceFrameAnim(AnimKind kind, int animId, const AnimData& data);
    ~actorSequenceFrameAnim() override;

    // Shows the first frame at once; a single play ends on its last. Asking for what is being played changes
    // nothing. An animation that is not loaded yet starts when it is; until then the picture stays as it is.
    void Play(int action = kActionIdle, int direction = 0, bool loop = true);
    // Stands on the frame that is shown.
    void Stop();
    // Starts the current play again, with the frames that the record has now.
    void resetAnimPlay();
    // False once a single play has ended, and while there are no frames to play.
    bool isPlaying() const { return currAnimation_ && !ended_; }
    void setPaused(bool paused) { paused_ = paused; }

    // Takes over the other's callback, and starts the next play at the other's time.
    void Sync(const actorSequenceFrameAnim& other);
    // Jumps to the other's time in the current play, for the layers of one figure.
    void keepStepWith(const actorSequenceFrameAnim& leader);

    // Seconds; 0 without an animation.
    float GetCurrAnimDuration() const;
    // The last idle frame of direction 0, around the sprite's origin.
    engine::Rect GetBoundingBox() const;

    AnimKind kind() const { return kind_; }
    int animId() const { return animId_; }
    const AnimData& animData() const { return *animData_; }
    void setAnimData(const AnimData& data) { animData_ = &data; }
    int action() const { return action_; }
    int direction() const { return direction_; }

    void update(float dt) override;

    // Called at the end of every pass. It may stop, replay or remove the sprite, and replace itself.
    std::function<void(actorSequenceFrameAnim*, SequFrmAnimEventType)> eventCallback;

private:
    void start();
    void showFrame();
    void onAnimationEnd();

    AnimKind kind_;
    int animId_;
    const AnimData* animData_;
    engine::Ref<const FrameAnimation> currAnimation_;
    float elapsed_ = 0;
    float syncElapsed_ = 0;
    int action_ = kActionIdle;
    int direction_ = 0;
    bool loop_ = false;
    bool playing_ = false;  // from Play until Stop
    bool ended_ = false;
    bool paused_ = false;
};
