// The VIP window's tab with a cell for each recharge tier; a tap on one starts its payment.
#pragma once

#include <vector>

#include "common/windows/base_panel.h"
#include "shop/vip/vip_protocol.h"

class RechargePanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;
    // A bonus that opens again shows only when the tab is next shown.
    void UpdateIsFirst(int tierId, bool isFirst);

private:
    void createItem(engine::Node& row, const vip::RechargeInfo& tier);

    engine::ListView* list_ = nullptr;
    engine::Widget* rowModel_ = nullptr;
    engine::Widget* cellModel_ = nullptr;
    std::vector<engine::Widget*> cells_;
};
