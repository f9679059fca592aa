// The actions that change a node. Those made of other actions are in composites.cpp.
#include "engine/action/actions.h"

#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"

namespace engine::act {
namespace {

// Notes a value with `read(node)` at the start, then calls `apply(node, value, share)` with shares up to 1.
template <class Read, class Apply>
class Change : public Action {
public:
    Change(float seconds, Read read, Apply apply)
        : Action(seconds), read_(std::move(read)), apply_(std::move(apply)) {}

    void start(Node& node) override { noted_ = read_(node); }
    void seek(const Target& target, double seconds) override {
        // An action without duration counts as complete, which avoids 0/0 and gives call(), show()
        // and hide() their single full step.
        apply_(target.node, noted_, duration() > 0 ? static_cast<float>(seconds / duration()) : 1.f);
    }

private:
    Read read_;
    Apply apply_;
    // Passed to `apply_` as an lvalue, so an action can keep running state here, as moveBy does
    // with its Path.
    std::invoke_result_t<Read, Node&> noted_{};
};

// Deduces the lambda types, which a caller could not write out.
template <class Read, class Apply>
Ref<Action> change(float seconds, Read read, Apply apply) {
    return std::make_shared<Change<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

// A change that does not depend on how it finds the node: `apply(node, share)`.
template <class Apply>
Ref<Action> over(float seconds, Apply apply) {
    // The noted 0 is a dummy, because Change needs a value to hold.
    return change(
        seconds, [](Node&) { return 0; },
        [apply = std::move(apply)](Node& node, int, float share) { apply(node, share); });
}

class Blink : public Action {
public:
    Blink(float seconds, int times) : Action(seconds), times_(times) {}

    void start(Node& node) override { wasVisible_ = node.isVisible(); }
    void seek(const Target& target, double seconds) override {
        const bool over = seconds >= duration() || times_ <= 0;
        // Each cycle is hidden first, then shown: with 2 blinks in 1 second, 0.2 gives 0.4
        // (hidden) and 0.3 gives 0.6 (shown). `over` is tested first, so a zero duration is never
        // divided by.
        target.node.setVisible(over ? wasVisible_ : std::fmod(seconds / duration() * times_, 1) >= 0.5);
    }
    // Stopped in a hidden half, the node would otherwise stay invisible.
    void abort(Node& node) override { node.setVisible(wasVisible_); }

private:
    int times_;
    bool wasVisible_ = true;
};

// Exact at both ends.
Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

constexpr auto kPosition = [](Node& node) { return node.position(); };
constexpr auto kRotation = [](Node& node) { return node.rotation(); };

}  // namespace

// The starting point is read when the action starts, not when it is made, so in a sequence the
// move begins where the earlier steps left the node.
Ref<Action> moveTo(float seconds, Vec2 position) {
    return change(seconds, kPosition,
                  [=](Node& node, Vec2 from, float share) { node.setPosition(mix(from, position, share)); });
}

Ref<Action> moveBy(float seconds, Vec2 distance) {
    // `from` is the start as corrected for outside moves; `reached` is where this action last put
    // the node.
    struct Path {
        Vec2 from;
        Vec2 reached;
    };
    return change(
        seconds,
        [](Node& node) {
            return Path{node.position(), node.position()};
        },
        [=](Node& node, Path& path, float share) {
            // Whatever else moved the node meanwhile adds up with this move.
            path.from += node.position() - path.reached;
            // Say a move by 10 from 0 has reached 5 and something else shifts the node to 8:
            // `from` becomes 3, and the move ends at 13.
            path.reached = path.from + distance * share;
            node.setPosition(path.reached);
        });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return change(seconds, kRotation, [=](Node& node, float from, float share) {
        // From 350 to 10 the remainder of -340 is 20, so the node turns up to 370. The last step
        // sets 10 itself, which keeps the angle from growing past the one asked for.
        node.setRotation(share == 1 ? degrees : from + std::remainder(degrees - from, 360.f) * share);
    });
}

Ref<Action> rotateBy(float seconds, float degrees) {
    // Counts from the noted angle, so unlike moveBy it overwrites any other turning done
    // meanwhile.
    return change(seconds, kRotation,
                  [=](Node& node, float from, float share) { node.setRotation(from + degrees * share); });
}

Ref<Action> scaleTo(float seconds, float both) {
    return scaleTo(seconds, both, both);
}

Ref<Action> scaleTo(float seconds, float x, float y) {
    return change(
        seconds, [](Node& node) { return node.scale(); },
        [=](Node& node, Vec2 from, float share) {
            const Vec2 scale = mix(from, {x, y}, share);
            node.setScale(scale.x, scale.y);
        });
}

Ref<Action> fadeTo(float seconds, int opacity) {
    return change(
        seconds, [](Node& node) { return node.opacity(); },
        [=](Node& node, int from, float share) {
            // Rounds rather than cuts off: halfway from 0 to 255 is 127.5, which gives 128.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, share))));
        });
}

Ref<Action> fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Ref<Action> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Ref<Action> blink(float seconds, int times) {
    return std::make_shared<Blink>(seconds, times);
}

Ref<Action> bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, kPosition, [=](Node& node, Vec2 from, float share) {
        const Vec2 middle = mix(control1, control2, share);
        // Blends neighbouring points three times over, which gives the cubic curve. At half time
        // the four points weigh 1/8, 3/8, 3/8 and 1/8.
        node.setPosition(mix(mix(mix(from, control1, share), middle, share),
                             mix(middle, mix(control2, end, share), share), share));
    });
}

Ref<Action> progress(float seconds, float fromPercent, float toPercent) {
    return over(seconds, [=](Node& node, float share) {
        // On any other kind of node the action just lets its time pass.
        if (auto* sweep = dynamic_cast<Sweep*>(&node))
            sweep->setPercent(std::lerp(fromPercent, toPercent, share));
    });
}

Ref<Action> animate(std::vector<Ref<const SpriteFrame>> frames, float secondsPerFrame) {
    // Must be taken before `frames` is moved into the lambda below.
    const auto count = static_cast<float>(frames.size());
    return change(
        count * secondsPerFrame, [](Node& node) { return dynamic_cast<Sprite*>(&node); },
        [count, frames = std::move(frames)](Node&, Sprite* sprite, float share) {
            // The empty check also protects the clamp, whose upper bound would be -1, below its
            // lower one.
            if (!sprite || frames.empty()) return;
            // With 4 frames, share 0.5 shows index 2. Share 1 gives 4, which the clamp brings back
            // to 3, and it also holds easing that overshoots within the list.
            const auto& frame = frames[static_cast<size_t>(std::clamp(share * count, 0.f, count - 1))];
            if (frame != sprite->frame()) sprite->setFrame(frame);
        });
}

Ref<Action> tween(float seconds, std::function<void(float)> apply) {
    // Under a Back easing the share can leave the range 0 to 1 on the way.
    return over(seconds, [apply = std::move(apply)](Node&, float share) {
        if (apply) apply(share);
    });
}

Ref<Action> delay(float seconds) {
    // Only its duration matters: it holds back the later steps of a sequence.
    return over(seconds, [](Node&, float) {});
}

Ref<Action> call(std::function<void()> callback) {
    // Inside a sequence this fires once, since a Part without duration finishes on its first seek.
    return over(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Ref<Action> show() {
    return over(0, [](Node& node, float) { node.setVisible(true); });
}

Ref<Action> hide() {
    return over(0, [](Node& node, float) { node.setVisible(false); });
}

Ref<Action> remove() {
    // Later steps of a sequence still run unless `target.stopped` has turned true, which Group
    // checks after each part.
    return over(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::act
