// Creates, numbers and owns the status effects of all actors.
#pragma once

#include <map>
#include <memory>

#include "world/actors/addition_state.h"

class AdditionStateManager {
public:
    using STATE_TYPE = AdditionState::Type;

    static AdditionStateManager* Inst();

    // Attaches the new state to the actor. Null for an unknown type or no actor.
    AdditionState* CreateAdditionState(STATE_TYPE type, MovingActor* actor);
    AdditionState* GetState(uint32_t id) const;
    // Destroys the state; the actor that has it calls this.
    void RmvState(uint32_t id);

private:
    std::map<uint32_t, std::unique_ptr<AdditionState>> states_;
    uint32_t nextId_ = 0;
};
