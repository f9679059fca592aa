// The discount gift box tab: boxes sold for ingots a limited number of times, some from a VIP level on.
#pragma once

#include "shop/welfare/welfare_panel.h"

class CheapGiftBox : public WelfarePanel {
public:
    using WelfarePanel::WelfarePanel;

    bool init() override;
    void UpdatePanelView() override { InitInfo(); }
    void ClosePanelView() override { rows_.clear(); }
    void InitInfo();
    void UpdateWealth();
    void SetIngotNum(int ingots);

private:
    static void buyBtnCallBack(int index);

    welfare::TierRows rows_;
};
