// The catalogue of the stores, and purchases.
#pragma once

class netMessage;

class StoreMgr {
public:
    static StoreMgr* Inst();

    int handleMessage(const netMessage& message);
    void UpdateMoney();
};
