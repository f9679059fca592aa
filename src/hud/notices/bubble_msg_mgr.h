// Asks the server for a tip every five minutes, and shows the answer in a bubble at the top of the screen.
#pragma once

#include <string_view>

#include "common/kit/window_slot.h"

class BubbleMsgLayer;
class netMessage;

class BubbleMsgMgr : public engine::TimerOwner {
public:
    static BubbleMsgMgr* Inst();

    void StartMsgTimer();
    void HandleServerMsg(const netMessage& message);
    void ShowMessage(std::string_view text);
    void CloseBubbleMsgLayer() { layer_.close(); }

private:
    WindowSlot<BubbleMsgLayer> layer_;
};
