// The VIP window: the level and the way to the next above, and below them the privileges or the recharge
// tiers.
#pragma once

#include "shop/vip/recharge_panel.h"
#include "shop/vip/vip_panel.h"

class VipLayer : public engine::Layer {
public:
    explicit VipLayer(int tab) : firstTab_(tab) {}

    bool init() override;
    void SetLayerTag(int tab);

    // The head.
    void Update();
    void UpdateCurIngot();
    void UpdateVipInfoView() { privileges_->ShowCurViewVipInfo(); }
    void UpdateIsFirst(int tierId, bool isFirst) { recharge_->UpdateIsFirst(tierId, isFirst); }

private:
    void showWayToNextLevel(int needIngot);

    int firstTab_;
    engine::Widget* head_ = nullptr;
    engine::Widget* root_ = nullptr;
    engine::Ref<VipPanel> privileges_;
    engine::Ref<RechargePanel> recharge_;
};
