// The prompts to enter an instance that the server's scripts raise.
#pragma once

#include <string>

#include "common/kit/net_mgr.h"
#include "engine/time/timers.h"

class ScriptToClientMgr : public NetMgr {
public:
    static ScriptToClientMgr* inst();
    ScriptToClientMgr();

    // Accepts the last prompt.
    void SendEnterFuBenMsg() const;
    // Whether the quick-mission box is due once nothing is left to pick up.
    bool mayPop() const { return mayPop_; }
    void clearMayPop() { mayPop_ = false; }
    const std::string& promptText() const { return promptText_; }
    void clearPromptText() { promptText_.clear(); }

private:
    int handlePrompt(const netMessage& message);

    engine::TimerOwner timers_;
    bool mayPop_ = false;
    int instanceId_ = 0;
    std::string promptText_;
};
