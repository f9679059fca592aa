// The timed effects that the main player carries, counted down locally until the server ends them.
#pragma once

#include <string>
#include <vector>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class BuffStateLayer;

class BuffStateMgr : public NetMgr {
public:
    struct BuffUint {
        int id = 0;
        int secondsLeft = 0;  // negative without a limit
    };

    static BuffStateMgr* Inst();
    BuffStateMgr();

    // In the order of their first report.
    const std::vector<BuffUint>& buffs() const { return buffs_; }
    const BuffUint* findBuff(int id) const;
    bool IsBuffExist(int id) const { return findBuff(id); }

    BuffStateLayer* CreateBuffStateLayer();
    void CloseBuffStateLayer();
    void Cleanup();

private:
    int handle_MSG_SC_PLAYER_BUFF_STATE(const netMessage& message);
    // A buff with seconds left loses one a second and stays at 0 until the server ends it; one without a
    // limit keeps its figure. One beat runs from the first buff to the first step without any.
    void countDown();

    std::vector<BuffUint> buffs_;
    WindowSlot<BuffStateLayer> window_;
    engine::TimerOwner timers_;
};

std::string smallBuffIconPath(int buffId);
std::string bigBuffIconPath(int buffId);
