/*
 * Owns the states by id and keeps at most one current; a switch finds the new state first, so a
 * failed request leaves the old one running.
 */
#include "common/state/game_state_mgr.h"

#include "common/util/lookup.h"

gameStateMgr* gameStateMgr::Inst() {
    return base::singleton<gameStateMgr>();
}

void gameStateMgr::addState(std::unique_ptr<gameState> state) {
    const int id = state->getStateType();
    // A second state of the same id is dropped, so a pointer already held in current_ stays valid.
    states_.try_emplace(id, std::move(state));
}

gameState* gameStateMgr::getGameStateInst(int id) const {
    const auto* state = findOrNull(states_, id);
    return state ? state->get() : nullptr;
}

gameStateMgr::Result gameStateMgr::SetGameState(int id) {
    if (id == gameState::kNone) return kNoId;
    if (id == currentId_) return kAlreadyCurrent;
    gameState* next = getGameStateInst(id);
    if (!next) return kNoSuchState;

    // Set before the hooks run, so a hook that requests this same id gets kAlreadyCurrent and does
    // not enter it twice.
    currentId_ = id;
    if (current_) current_->onExit();
    current_ = next;
    current_->onEnter();
    return kSwitched;
}

void gameStateMgr::OnGameSuspend() const {
    if (current_) current_->onGameSuspend();
}

void gameStateMgr::OnGameResumed() const {
    if (current_) current_->onGameResumed();
}
