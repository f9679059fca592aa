// The divine artifact and its window.
#pragma once

class netMessage;

class SuperEquipMgr {
public:
    static SuperEquipMgr* inst();

    int handleMessage(const netMessage& message);
};
