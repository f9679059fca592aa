// The actions that are made of other actions.
#include <limits>
#include <numbers>

#include "engine/action/actions.h"
#include "engine/frame.h"

namespace engine::act {
namespace {

using Actions = std::vector<Ref<Action>>;

// An action inside another: started when first reached, and finished exactly once.
class Part {
public:
    explicit Part(Ref<Action> action) : action_(std::move(action)) {}

    double duration() const { return action_->duration(); }
    bool isFinished() const { return phase_ == Phase::Finished; }
    void rewind() { phase_ = Phase::Waiting; }

    // `last` finishes the part whatever rounding did to `seconds`.
    void seek(const Action::Target& target, double seconds, bool last) {
        // In a parallel group a short part is still sought after its end; this keeps its callbacks
        // from running again.
        if (isFinished()) return;
        // Starting this late lets the action note the node as the earlier parts left it.
        if (phase_ == Phase::Waiting) action_->start(target.node);
        // The tolerance spares a frame for a sliver of time. The zero test also finishes a part
        // without duration when an easing curve hands it negative time.
        const bool finishes = last || duration() == 0 || seconds + frame::kTimeTolerance >= duration();
        // Set before the call, so that an abort() made from inside it reaches the action.
        phase_ = Phase::Running;
        action_->seek(target, finishes ? duration() : seconds);
        if (finishes) phase_ = Phase::Finished;
    }

    void abort(Node& node) {
        // A waiting part has changed nothing yet, and a finished one has its end state.
        if (phase_ == Phase::Running) action_->abort(node);
    }

private:
    enum class Phase { Waiting, Running, Finished };

    Ref<Action> action_;
    Phase phase_ = Phase::Waiting;
};

// Runs its parts one after another, or side by side.
class Group : public Action {
public:
    Group(const Actions& actions, bool inTurn)
        : Action(totalDuration(actions, inTurn)), parts_(actions.begin(), actions.end()), inTurn_(inTurn) {}

    void start(Node&) override {
        // Lets the same group run again, as it does inside a Repeat.
        for (Part& part : parts_) part.rewind();
    }

    void seek(const Target& target, double seconds) override {
        // At the full time every part is made to finish, even if the float total and the sum of
        // the parts differ by rounding.
        const bool last = seconds >= duration();
        for (Part& part : parts_) {
            part.seek(target, seconds, last);
            // In a sequence of 1, 1.1 and 0.5 seconds, time 1.3 finishes the first part, seeks the
            // second to 0.3 and returns here. Side by side, the loop goes on to the other parts
            // with the same time.
            if (target.stopped || (inTurn_ && !part.isFinished())) return;
            // A part that finished early within the tolerance would leave a negative rest.
            if (inTurn_) seconds = std::max(0.0, seconds - part.duration());
        }
    }

    void abort(Node& node) override {
        for (Part& part : parts_) part.abort(node);
    }

private:
    static float totalDuration(const Actions& actions, bool inTurn) {
        double total = 0;
        for (const auto& action : actions) {
            // Parts of 1 and 2 seconds take 3 in turn and 2 side by side; no parts take 0.
            total = inTurn ? total + action->duration() : std::max<double>(total, action->duration());
        }
        return static_cast<float>(total);
    }

    std::vector<Part> parts_;
    bool inTurn_;
};

class Repeat : public Action {
public:
    static constexpr int64_t kEndless = std::numeric_limits<int64_t>::max();

    Repeat(Ref<Action> action, int64_t times, float duration)
        : Action(duration), part_(std::move(action)), times_(times) {}

    void start(Node&) override {
        done_ = 0;
        part_.rewind();
    }

    void seek(const Target& target, double seconds) override {
        // One seek may cover several rounds after a long frame. A count of zero or less runs none.
        while (done_ < times_ && !target.stopped) {
            // With rounds of 0.5 seconds, time 1.2 finishes two and seeks the third to 0.2. The
            // test on `done_` avoids 0 times infinity, which is not a number, when the part itself
            // is endless.
            const double roundStart = done_ > 0 ? static_cast<double>(done_) * part_.duration() : 0;
            part_.seek(target, std::max(0.0, seconds - roundStart), seconds >= duration());
            if (!part_.isFinished()) return;
            ++done_;
            // The next round starts the action afresh, so a repeated rotateBy carries on from the
            // angle it has reached.
            part_.rewind();
            // Endless rounds that take no time come one a frame.
            if (times_ == kEndless && part_.duration() == 0) return;
        }
    }

    void abort(Node& node) override { part_.abort(node); }

private:
    Part part_;
    int64_t times_;
    int64_t done_ = 0;
};

double curve(Ease ease, double share) {
    constexpr double kOvershoot = 1.70158;  // swings a tenth of the way beyond the end
    // Dips below zero first: at 0.5 it gives about -0.088, a swing backwards, and at 1 it gives 1.
    const auto backIn = [](double t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); };
    switch (ease) {
        case Ease::SineIn:
            return 1 - std::cos(share * std::numbers::pi / 2);
        case Ease::SineOut:
            return std::sin(share * std::numbers::pi / 2);
        case Ease::SineInOut:
            return (1 - std::cos(share * std::numbers::pi)) / 2;
        case Ease::BackIn:
            return backIn(share);
        case Ease::BackOut:
            // BackIn mirrored in time and value, so the overshoot comes at the end: about 1.088 at
            // half time.
            return 1 - backIn(1 - share);
        case Ease::BackInOut:
            // Two half-size curves that meet at 0.5.
            return share < 0.5 ? backIn(2 * share) / 2 : 1 - backIn(2 - 2 * share) / 2;
    }
    return share;
}

class Eased : public Action {
public:
    // The base is initialised first, so the duration is read before `action` is moved from.
    Eased(Ease ease, Ref<Action> action)
        : Action(action->duration()), ease_(ease), action_(std::move(action)) {}

    void start(Node& node) override { action_->start(node); }
    void seek(const Target& target, double seconds) override {
        // At the end the time goes through unbent, so the inner action gets its exact end. Endless
        // actions have no share to bend: the product would be 0 times infinity.
        const bool bends = seconds < duration() && std::isfinite(duration());
        action_->seek(target, bends ? curve(ease_, seconds / duration()) * duration() : seconds);
    }
    void abort(Node& node) override { action_->abort(node); }

private:
    Ease ease_;
    Ref<Action> action_;
};

}  // namespace

Ref<Action> sequence(Actions steps) {
    // repeat(), forever() and eased() return null for a null action, so such a step simply drops
    // out here.
    std::erase(steps, nullptr);
    return std::make_shared<Group>(steps, true);
}

Ref<Action> parallel(Actions actions) {
    std::erase(actions, nullptr);
    return std::make_shared<Group>(actions, false);
}

Ref<Action> repeat(Ref<Action> action, int times) {
    if (!action) return nullptr;
    const float duration = action->duration() * static_cast<float>(times);
    return std::make_shared<Repeat>(std::move(action), times, duration);
}

Ref<Action> forever(Ref<Action> action) {
    if (!action) return nullptr;
    // No time reaches an infinite duration, so Repeat never forces a round to finish and each one
    // runs its own length.
    return std::make_shared<Repeat>(std::move(action), Repeat::kEndless,
                                    std::numeric_limits<float>::infinity());
}

Ref<Action> eased(Ease ease, Ref<Action> action) {
    if (!action) return nullptr;
    return std::make_shared<Eased>(ease, std::move(action));
}

}  // namespace engine::act
