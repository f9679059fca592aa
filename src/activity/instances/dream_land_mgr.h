// The dream land: a timed hunt with a panel of the kills, a leave box and a result of three figures. The
// script channel feeds it; it answers on a connection of its own.
#pragma once

#include <string>
#include <string_view>

#include "activity/instances/run_protocol.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class DreamLandLeftLayer;
class DreamLandResultLayer;
class RunPromptLayer;

namespace dream_land {

// "1:2:5" for 3725 seconds: hours, minutes and seconds without leading zeros.
std::string clockText(int seconds);

}  // namespace dream_land

class DreamLandMgr : public NetMgr {
public:
    static DreamLandMgr* inst();

    // The script event: Param1 1 the panel's figures, 2 the result. Without a connection kNoConnection.
    int handleMessage(const netMessage& message) override;
    int decodeLeftInfoData(std::string_view body);
    int decodeResultData(std::string_view body);

    DreamLandLeftLayer* CreateDreamLandLeftLayer();
    void CloseDreamLandLeftLayer();
    void updataLeftLayer();
    RunPromptLayer* CreateDreamLandExitLayer();
    void CloseDreamLandExitLayer();
    DreamLandResultLayer* CreateDreamLandResultLayer();
    void CloseDreamLandResultLayer();
    void updataResultLayer();

    DreamLandLeftLayer* leftLayer() const;
    RunPromptLayer* exitLayer() const;
    DreamLandResultLayer* resultLayer() const;
    const dream_land::LeftInfo& leftInfo() const { return leftInfo_; }
    const dream_land::ResultInfo& resultInfo() const { return resultInfo_; }

    // Whether the panel is there and shown.
    bool IsInDreamLand() const;
    // Auto-fight in the dream land is for VIPs.
    bool CanUseGuaJi() const;
    // Leaving: sent by the leave box's yes and the result's leave button.
    void sendLeave() const;

private:
    WindowSlot<DreamLandLeftLayer> left_;
    WindowSlot<RunPromptLayer> exit_;
    WindowSlot<DreamLandResultLayer> result_;
    dream_land::LeftInfo leftInfo_;
    dream_land::ResultInfo resultInfo_;
};
