// The activity center: the daily and the timed activities, and the chosen one's task or the day's rewards.
#pragma once

#include <vector>

#include "common/kit/row_list.h"
#include "engine/scene/node.h"

class ActivityLayer : public engine::Layer {
public:
    enum Tab { kDailyTab = 0, kTimedTab = 1 };

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Rebuilds the list when the list of a tab has come.
    void initTabListView(int tab);
    void updateTaskInfoPanel(int activityId);
    void updateProgressInfoPanel();
    void updateProgressRewardState(int index, int result);
    void updataBubblePushPoint();

    int currentTab() const { return tab_; }
    // The ids of the current tab, in the order shown.
    const std::vector<int>& shownIds() const { return ids_; }

private:
    void CloseButtonCallBack();
    void OnClickedTabBtn(int tab);
    void OnClickedCellBtn(int activityId);
    void OnClickedFuncBtn(int activityId);
    void OnClickedGetRewardItemBtn(int reward);

    void sortShow(int tab);
    void switchSelectBtnStateByIndex(int activityId);
    void updataTabBtnState();
    engine::Ref<engine::Widget> activityRow(int activityId) const;
    engine::Ref<engine::Widget> progressRow(int target) const;

    engine::ListView* list_ = nullptr;
    RowList rows_;
    engine::Ref<engine::Widget> progressModel_;
    engine::Ref<engine::Widget> activityModel_;
    engine::Ref<engine::Widget> rewardModel_;
    engine::Ref<engine::Widget> lineModel_;
    engine::ListView* progressList_ = nullptr;
    engine::Widget* taskPanel_ = nullptr;
    int tab_ = kDailyTab;
    engine::Widget* dailyButton_ = nullptr;
    engine::Widget* timedButton_ = nullptr;
    std::vector<int> ids_;
};

// Enabled, touchable and bright together.
void setButtonEnable(engine::Widget& button, bool on);
