// The field bosses and their window.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "activity/field_boss/field_boss_protocol.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class FieldBossLayer;

class FieldBossMgr : public NetMgr {
public:
    using MonsterData = field_boss::MonsterData;

    static FieldBossMgr* inst();
    FieldBossMgr();

    // Asks for the list; `quietly` only announces the live bosses and leaves the window alone.
    void SendMsgBossDataResponse(bool quietly);
    const std::map<int, MonsterData>& bosses() const { return bosses_; }
    // Null for a boss that is not listed.
    const MonsterData* boss(int bossId) const;
    std::optional<std::string> bossName(int bossId) const;
    int selectedBoss() const { return selected_; }
    void selectBoss(int bossId) { selected_ = bossId; }

    FieldBossLayer* createFieldBossLayer();
    void CloseFieldBossLayer();
    bool isWindowOpen() const { return static_cast<bool>(window_); }

private:
    int decodeBossData(const netMessage& message);
    void calcBubblePush() const;

    WindowSlot<FieldBossLayer> window_;
    std::map<int, MonsterData> bosses_;
    int selected_ = 0;
    bool quietly_ = false;
};
