// One phase of a run: it decides which scene runs and who holds the connection. States do no per-frame work.
#pragma once

#include "base/lifetime.h"

class gameState : public base::Watchable {
public:
    enum Id { kNone = -1, kStartUp = 0, kLogin = 2, kWorld = 4 };

    Id getStateType() const { return id_; }

    virtual void onEnter() = 0;
    virtual void onExit() {}
    void onGameSuspend() const;
    void onGameResumed() const;

protected:
    // `name` tags the state's lines in the crash log.
    gameState(Id id, const char* name) : id_(id), name_(name) {}

private:
    Id id_;
    const char* name_;
};
