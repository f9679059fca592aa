// The mount: what the server last reported of its grade, stars and experience, and the mount window.
#pragma once

#include <map>

#include "base/lifetime.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "items/mount/mount_protocol.h"

class MountLayer;

// Its reply is forwarded by gamePlayerController; requests go out through PlayerPropertyMgr.
class MountMgr : public NetMgr {
public:
    using MountData = mount::MountData;

    static MountMgr* Inst();
    // Its table, which gamePlayerController registers and hands on.
    static std::vector<Route> routes();

    MountLayer* CreateMountLayer();
    void CloseMountLayer();
    MountLayer* layer() const;

    void Send_MSG_CS_MOUNT_DATA_REQUEST();
    void Send_MSG_CS_MOUNT_USE_EXP(int kind, int count);

    int grade() const { return grade_; }
    int starsLit() const { return stars_; }
    int experience() const { return experience_; }
    // Null when the last report had no record of that grade.
    const MountData* record(int grade) const;

private:
    friend MountMgr* base::singleton<MountMgr>();
    MountMgr();

    int handle_MSG_SC_MOUNT_DATA_RESBONSE(const netMessage& message);

    int grade_ = 0;
    int stars_ = 0;
    int experience_ = 0;
    std::map<int, MountData> records_;  // by grade
    WindowSlot<MountLayer> window_;
};
