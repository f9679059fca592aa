// The mount and its window.
#pragma once

class netMessage;

class MountMgr {
public:
    static MountMgr* Inst();

    int handleMessage(const netMessage& message);
};
