// A condition that changes how a player or a monster behaves for as long as it lasts.
#pragma once

#include <cstdint>

class MovingActor;

class AdditionState {
public:
    enum Type : int { kFreeze = 1 };

    explicit AdditionState(uint32_t id) : id_(id) {}
    virtual ~AdditionState() = default;

    uint32_t id() const { return id_; }
    virtual Type GetType() const = 0;

    virtual void OnEnter(MovingActor& actor) = 0;
    virtual void Tick(float dt, MovingActor& actor) = 0;
    // The server has reported the condition again.
    virtual void UpdateState(MovingActor& /*actor*/) {}
    virtual void OnExit(MovingActor& /*actor*/) { exited_ = true; }
    bool IsExit() const { return exited_; }

    virtual bool IsAllowInput() const { return true; }
    virtual bool IsAllowAnimUpdate(const MovingActor& /*actor*/) { return true; }

private:
    uint32_t id_;
    bool exited_ = false;
};
