// The divine artifact: its current and next state as the server reports them, the three requests, and the
// window that shows both states side by side.
#pragma once

#include "base/lifetime.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "items/artifact/super_equip_protocol.h"

class SuperEquipLayer;

// Its replies come through UINetDataMgr, and its requests go out there.
class SuperEquipMgr : public NetMgr {
public:
    using SuperEquipData = super_equip::SuperEquipData;

    static SuperEquipMgr* inst();
    static SuperEquipMgr* Inst() { return inst(); }
    // Its table, which UINetDataMgr registers and hands on.
    static std::vector<Route> routes();

    void requestSuperEquipData();
    void requestSuperEquipUpgrade();
    void requestSuperEquipAdvance();

    const SuperEquipData& getCurrentSuperEquipData() const { return current_; }
    const SuperEquipData& getNextSuperEquipData() const { return next_; }

    SuperEquipLayer* createSuperEquipLayer();
    void closeSuperEquipLayer();
    SuperEquipLayer* layer() const;

private:
    friend SuperEquipMgr* base::singleton<SuperEquipMgr>();
    SuperEquipMgr();

    void send(int recog);
    int handle_MSG_SC_SHENQI_RESPONSE(const netMessage& message);

    WindowSlot<SuperEquipLayer> window_;
    SuperEquipData current_;
    SuperEquipData next_;
    bool currentArrived_ = false;
    bool nextArrived_ = false;
};
