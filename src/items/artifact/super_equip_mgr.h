// The divine artifact: its current and next state as the server reports them, the three requests, and the
// window that shows both states side by side.
#pragma once

#include "common/kit/window_slot.h"
#include "items/artifact/super_equip_protocol.h"

class SuperEquipLayer;
class netMessage;

// Its replies come through UINetDataMgr, and its requests go out there.
class SuperEquipMgr {
public:
    using SuperEquipData = super_equip::SuperEquipData;

    static SuperEquipMgr* inst();

    int handleMessage(const netMessage& message);

    void requestSuperEquipData();
    void requestSuperEquipUpgrade();
    void requestSuperEquipAdvance();

    const SuperEquipData& getCurrentSuperEquipData() const { return current_; }
    const SuperEquipData& getNextSuperEquipData() const { return next_; }

    SuperEquipLayer* createSuperEquipLayer();
    void closeSuperEquipLayer();
    SuperEquipLayer* layer() const;

private:
    void send(int recog);
    int handle_MSG_SC_SHENQI_RESPONSE(const netMessage& message);

    WindowSlot<SuperEquipLayer> window_;
    SuperEquipData current_;
    SuperEquipData next_;
    bool currentArrived_ = false;
    bool nextArrived_ = false;
};
