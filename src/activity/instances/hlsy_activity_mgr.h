// The staged boss challenge: a panel of the stage and its count-down, a result after each stage, a leave box,
// and the confirm boxes of the paid reset and the clearing of all stages. The script channel feeds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "activity/instances/run_protocol.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class HlsyActivityLeftLayer;
class HlsyActivityResultLayer;
class RunPromptLayer;

class HlsyActivityMgr : public NetMgr {
public:
    using ResultData = Reward;
    // Which result window: with a next stage, without one, or after clearing all stages.
    enum ActivityTag { kStageResult = 0, kFinalResult = 1, kClearAllResult = 2 };

    static HlsyActivityMgr* inst();
    HlsyActivityMgr();

    // Only the script event 942 is taken; without a connection kNoConnection, else always kNotMine.
    int handleMessage(const netMessage& message) override;

    HlsyActivityLeftLayer* createHlsyLeftLayer();
    // Also when the hero revives.
    void CloseHlsyLeftLayer();
    void updataLeftLayer();
    RunPromptLayer* createHlsyExitLayer();
    void CloseHlsyExitLayer();
    HlsyActivityResultLayer* createHlsyResultLayer(int kind);
    void CloseHlsyResultLayer();
    void updataResultLayer();

    void decodeLeftInfoData(std::string_view body);
    void decodeResultData(std::string_view body, int param1);
    void popResetCurLevelMsgBox(std::string_view text);
    void popClearAllCurLevelMsgBox(std::string_view text);
    void popResetCurLevelMsgBoxReturn(std::string_view text);
    void popClearAllCurLevelResult(std::string_view body);
    // The confirm boxes' answers: the paid reset of the stage, and the clearing of all stages.
    void HintCallBack(HintEventType event);
    void HintCallBack2(HintEventType event);

    // Leave 1, next stage 2, clear all 3, reset 4.
    void send(int choice) const;

    HlsyActivityLeftLayer* leftLayer() const;
    RunPromptLayer* exitLayer() const;
    HlsyActivityResultLayer* resultLayer() const;
    const hlsy::LeftInfo& leftInfo() const { return leftInfo_; }
    const std::vector<ResultData>& rewards() const { return rewards_; }
    int requiredVip() const { return requiredVip_; }
    int continueSeconds() const { return continueSeconds_; }

private:
    int ignore(const netMessage&) { return kNotMine; }
    void closeAll();

    WindowSlot<HlsyActivityLeftLayer> left_;
    WindowSlot<RunPromptLayer> exit_;
    WindowSlot<HlsyActivityResultLayer> result_;
    std::vector<ResultData> rewards_;
    int requiredVip_ = 0;
    int continueSeconds_ = 0;
    hlsy::LeftInfo leftInfo_;
};
