// Changes of a node over time, started with Node::run:
//     row->run(act::sequence({act::fadeIn(1), act::delay(1.1f), act::fadeOut(0.5f), act::remove()}));
#pragma once

#include <functional>
#include <vector>

#include "engine/fwd.h"
#include "engine/geometry.h"

namespace engine {

// Ends on its exact value. One that was stopped never calls back. An action runs on one node at a time.
class Action {
public:
    virtual ~Action() = default;

    // Seconds; infinite for act::forever.
    float duration() const { return duration_; }
    float elapsed() const { return static_cast<float>(elapsed_); }
    // Jumps to that time on the next frame, running whatever lies before it. Call it after Node::run.
    void setElapsed(float seconds) { elapsed_ = seconds; }

    // The rest is called by the engine, and by actions that are made of others.
    struct Target {
        Node& node;
        const bool& stopped;  // may turn true inside any callback
    };
    virtual void start(Node& /*node*/) {}
    // Shows the state at that time. Easing may overshoot either end.
    virtual void seek(const Target& target, double seconds) = 0;
    // Stopped between its start and its end.
    virtual void abort(Node& /*node*/) {}

protected:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

private:
    friend struct RunningAction;

    float duration_;
    double elapsed_ = 0;  // an endless action runs for longer than a float can count frames
};

enum class Ease { SineIn, SineOut, SineInOut, BackIn, BackOut, BackInOut };

namespace act {

Ref<Action> moveTo(float seconds, Vec2 position);
Ref<Action> moveBy(float seconds, Vec2 distance);
// Turns the shorter way round.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);
Ref<Action> scaleTo(float seconds, float both);
Ref<Action> scaleTo(float seconds, float x, float y);
Ref<Action> fadeTo(float seconds, int opacity);
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
// Leaves the node as visible as it found it.
Ref<Action> blink(float seconds, int times);
Ref<Action> bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
// For a Sweep.
Ref<Action> progress(float seconds, float fromPercent, float toPercent);
// For a Sprite, which keeps the last frame.
Ref<Action> animate(std::vector<Ref<const SpriteFrame>> frames, float secondsPerFrame);
// Calls `apply` with the share of the time that has passed, 0 to 1.
Ref<Action> tween(float seconds, std::function<void(float)> apply);
Ref<Action> delay(float seconds);
Ref<Action> call(std::function<void()> callback);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> remove();

Ref<Action> sequence(std::vector<Ref<Action>> steps);
Ref<Action> parallel(std::vector<Ref<Action>> actions);
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> forever(Ref<Action> action);
Ref<Action> eased(Ease ease, Ref<Action> action);

}  // namespace act
}  // namespace engine
