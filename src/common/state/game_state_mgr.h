// The state machine that leads from start-up through login into the world.
#pragma once

#include <map>
#include <memory>

#include "common/state/game_state.h"

class gameStateMgr {
public:
    enum Result { kSwitched = 1, kAlreadyCurrent = 2, kNoId = -1, kNoSuchState = -2 };

    static gameStateMgr* Inst();

    void addState(std::unique_ptr<gameState> state);
    gameState* getGameStateInst(int id) const;

    // Leaves the current state, then enters that of `id`. currentId() is the new one during both.
    Result SetGameState(int id);
    int currentId() const { return currentId_; }
    bool isInWorld() const { return currentId_ == gameState::kWorld; }

    void OnGameSuspend() const;
    void OnGameResumed() const;

private:
    std::map<int, std::unique_ptr<gameState>> states_;
    gameState* current_ = nullptr;
    int currentId_ = gameState::kNone;
};
