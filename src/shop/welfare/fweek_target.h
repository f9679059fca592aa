// The first-week targets tab: a row of target groups with their progress, and the chain of targets of the
// selected group, each worth points once it is done.
#pragma once

#include <vector>

#include "shop/welfare/welfare_panel.h"

class FWeekTarget : public WelfarePanel {
public:
    using WelfarePanel::WelfarePanel;

    bool init() override;
    void UpdatePanelView() override;
    void ClosePanelView() override;
    void SelectedHead(int group);
    void toToday();
    void toTomorrow();
    int selectedGroup() const { return selected_; }

    // Of a group, in whole percent of at most 100.
    static int percentOf(int group, const welfare::FWTargetHeadData& head);

private:
    struct Head {
        engine::Widget* head = nullptr;
        engine::Widget* pointer = nullptr;
        engine::Widget* selected = nullptr;
        engine::Widget* redDot = nullptr;
    };

    void clearLists();
    void initHeadTmpVec();
    void UpdateHead(int group);
    void UpdateTopShow();
    void goBtnCallBack() const;
    void itemCallBack(int target) const;
    // The selected group, or group 0 when the answer has fewer; none when there is none.
    const welfare::FWTargetHeadData* selectedHead() const;

    std::vector<Head> heads_;
    int selected_ = 0;
    bool today_ = true;
};
