// The bubble texts of the main screen.
#pragma once

class BubbleMsgMgr {
public:
    static BubbleMsgMgr* Inst();

    void StartMsgTimer();
};
