// What players and monsters share: actions that run as states, status bits, and timed status effects.
#pragma once

#include <functional>
#include <map>

#include "world/actors/addition_state.h"
#include "world/actors/game_actor.h"
#include "world/actors/states/motion.h"

class gameActorState;

// The status word that the server sends.
enum BuffBit : uint32_t {
    kBuffShield = 1u << 20,
    kBuffDarkened = 1u << 23,
    kBuffFighterShield = 1u << 24,
    kBuffFrozen = 1u << 26,
    kBuffPoisoned = 1u << 30 | 1u << 31,
};

class MovingActor : public gameActor {
public:
    ~MovingActor() override;

    void Tick(float dt) override;
    void placeAt(pathFind::PathPoint cell) override;

    // --- Action

    ActorAction GetAction() const override { return action_; }
    // Nothing happens while the current action may not be left, as in the middle of a step.
    void SetAction(int action) override;
    void setDirection(int direction) override;
    uint8_t attackDirection() const { return attackDirection_; }
    void SetAttackDir(int direction) override { attackDirection_ = static_cast<uint8_t>(direction); }
    void SetPathPoints(const std::vector<pathFind::PathPoint>& points) override;

    // An action is done when it has run its course, and confirmed when the controller lets go of it.
    bool isActionDone() const { return motion_.done; }
    bool isActionConfirmed() const { return motion_.confirmed; }
    void markActionDone() { motion_.done = true; }
    void confirmAction() { motion_.confirmed = true; }
    // Done and confirmed, so that any other action may follow.
    void finishAction() { motion_.done = motion_.confirmed = true; }
    // Makes the step under way end on this cell. Without one the actor is put there at once.
    void redirectStep(pathFind::PathPoint cell);
    // For the action states.
    Motion& motion() { return motion_; }
    void requestRedraw() { needsRedraw_ = true; }

    // --- Status

    int GetLevel() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    uint32_t buffStatus() const { return buffStatus_; }
    void SetBuffStatus(uint32_t bits);
    bool IsHaveShield() const { return buffStatus_ & kBuffShield; }
    bool IsPoisoning() const { return buffStatus_ & kBuffPoisoned; }
    bool IsFreezed() const { return buffStatus_ & kBuffFrozen; }

    // False for null and for a state that the actor has already.
    bool AddState(AdditionState* state);
    bool RmvState(uint32_t id);
    AdditionState* GetStateByID(uint32_t id) const;
    AdditionState* GetStateByType(AdditionState::Type type) const;
    bool IsHaveState(AdditionState::Type type) const { return GetStateByType(type); }
    bool IsAllowInput() const;
    // Greys the figure and holds it still, except for its fall.
    void setFrozen(bool frozen);

protected:
    // An effect that lies over the figure while a status bit is set.
    struct Overlay {
        BuffBit bit;
        SfxId effect;
        int z;
        int tag;
    };
    static constexpr int kShieldTag = 657;

    using gameActor::gameActor;

    virtual const gameActorState& actionState(ActorAction action) const = 0;
    // Plays the current action in the current direction.
    virtual void replayAnimations() = 0;
    // Shows the status bits that only this kind has.
    virtual void showBuffStatus() = 0;
    virtual void forEachFigurePart(const std::function<void(actorSequenceFrameAnim&)>& visit) const;
    void updateOverlay(const Overlay& overlay);

private:
    // Returns whether they let the animation change.
    bool tickAdditionStates(float dt);

    ActorAction action_ = kActionIdle;
    ActorAction stateAction_ = kActionIdle;  // ahead of action_ while the old state is being left
    uint8_t attackDirection_ = 0;
    Motion motion_;
    bool needsRedraw_ = true;
    bool frozen_ = false;
    int level_ = 0;
    uint32_t buffStatus_ = 0;
    std::map<uint32_t, AdditionState*> additionStates_;
};
