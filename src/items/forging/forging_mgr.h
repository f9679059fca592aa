// Forging and its window.
#pragma once

class netMessage;

class ForgingMgr {
public:
    static ForgingMgr* Inst();

    int handleMessage(const netMessage& message);
};
