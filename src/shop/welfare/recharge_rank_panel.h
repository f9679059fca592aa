// The recharge ranking tab: the player's recharge and place, and one row a prize band.
#pragma once

#include "shop/welfare/welfare_panel.h"

class RechargeRankPanel : public WelfarePanel {
public:
    using WelfarePanel::WelfarePanel;

    bool init() override;
    void UpdatePanelView() override;
    void ClosePanelView() override;
    void refresh() override { UpdateView(); }
    void UpdateView() { InitInfo(); }
    void InitInfo();

    static std::vector<welfare::Piece> GetTheFirstThreeDesc(int place, const std::string& name, int amount);
    static std::vector<welfare::Piece> GetOtherRankDesc(int from, int to);

private:
    engine::ListView* list_ = nullptr;
    engine::Widget* model_ = nullptr;
};
