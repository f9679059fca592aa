/*
 * Builds a status effect by type and keeps it in a map under a rising id, while the actor gets a
 * plain pointer that dies with RmvState.
 */
#include "world/actors/addition_state_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "world/actors/freezed_state.h"
#include "world/actors/moving_actor.h"

AdditionStateManager* AdditionStateManager::Inst() {
    return base::singleton<AdditionStateManager>();
}

AdditionState* AdditionStateManager::CreateAdditionState(STATE_TYPE type, MovingActor* actor) {
    if (!actor) return nullptr;
    if (type != AdditionState::kFreeze) {
        base::logWarning(base::format("Error AdditionState Type:%d", static_cast<int>(type)));
        return nullptr;
    }
    const uint32_t id = nextId_++;
    const auto& state = states_[id] = std::make_unique<FreezedState>(id);
    // Stored before the actor sees it, so GetState already finds the id during AddState; the first
    // id is 0.
    actor->AddState(state.get());
    return state.get();
}

AdditionState* AdditionStateManager::GetState(uint32_t id) const {
    const auto found = states_.find(id);
    return found != states_.end() ? found->second.get() : nullptr;
}

void AdditionStateManager::RmvState(uint32_t id) {
    states_.erase(id);
}
