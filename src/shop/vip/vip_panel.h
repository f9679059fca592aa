// The VIP window's tab that pages through the privileges of each level.
#pragma once

#include <optional>

#include "common/windows/base_panel.h"
#include "shop/vip/vip_protocol.h"

class VipPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    // Shows the player's own level.
    void UpdatePanelView() override;
    void ShowCurViewVipInfo();

private:
    void turnBy(int step);
    void SetShowVipInfo(int level, const vip::VipInfo& info);

    std::optional<int> viewedLevel_;
};
