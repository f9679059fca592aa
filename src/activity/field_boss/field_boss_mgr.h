// The field bosses and their window.
#pragma once

#include <optional>
#include <string>

#include "common/kit/net_mgr.h"

class FieldBossMgr : public NetMgr {
public:
    static FieldBossMgr* inst();

    void SendMsgBossDataResponse(bool quietly);
    std::optional<std::string> bossName(int bossId) const;
    void selectBoss(int bossId);
    void createFieldBossLayer();
    bool isWindowOpen() const;
};
