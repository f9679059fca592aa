/*
 * Builds the first-recharge window from the offer that VipMgr holds and turns the player's taps
 * into calls on VipMgr. The offer is drawn once, in init; after that only the choice of button
 * changes, when VipMgr passes on a new state.
 */
#include "shop/vip/first_recharge_layer.h"

#include "items/cell/goods_item.h"
#include "shop/vip/vip_art.h"
#include "shop/vip/vip_mgr.h"

using namespace engine;
using namespace vip;

namespace {

constexpr Size kAmountGlyph{30, 36};
constexpr Vec2 kButtonLift{0, 25};

}  // namespace

bool FirstRechargeLayer::init() {
    root_ = addCenteredLayout("first_recharge_layer");
    if (!root_) return false;
    root_->get("close_btn")->onTap([] { VipMgr::Inst()->CloseFirstRechargeLayer(); });
    recharge_ = root_->get("recharge_btn");
    recharge_->onTap([] {
        // The lambda captures nothing, so it can go on to open the VIP window after its own layer
        // has been closed.
        VipMgr::Inst()->CloseFirstRechargeLayer();
        VipMgr::Inst()->CreateVipLayer(VipMgr::kRechargeTab);
    });
    claim_ = root_->get("reward_get");
    claim_->onTap([] { VipMgr::Inst()->send_MSG_CS_GET_FIRST_RECHARGE_REWARD(); });

    // Both buttons must be set by now: this call may move them, and SetFirstRechargeState shows or
    // hides them.
    showFirstRechargeByType();
    ShowRewards();
    SetFirstRechargeState(VipMgr::Inst()->firstRecharge().state);
    return true;
}

void FirstRechargeLayer::showFirstRechargeByType() {
    const FirstRechargeOffer& offer = VipMgr::Inst()->firstRecharge();
    const bool namesAmount = offer.type == FirstRechargeOffer::kWithAmount;
    root_->get("img_back")->setVisible(!namesAmount);
    root_->get("no_first_panel")->setVisible(namesAmount);
    if (!namesAmount) return;
    showLine(*root_->get("img_node"), kCenter,
             {digits(offer.amount, "first_recharge_num", kAmountGlyph), picture("first_recharge_qian")});
    // The lift is added to the present position, so a second call would raise the buttons by
    // another 25.
    for (Widget* button : {recharge_, claim_}) button->setPosition(button->position() + kButtonLift);
}

void FirstRechargeLayer::ShowRewards() {
    auto* list = root_->get<ListView>("list");
    for (const Reward& reward : VipMgr::Inst()->firstRecharge().rewards) {
        GoodsItem* cell = GoodsItem::createIn(*list->pushItem(make<Image>(uiImage("public_ui/p_grid_bg"))));
        cell->setGoodsName(reward.name);
        cell->setGoodsNum(reward.count);
        cell->addLookItemInfoEvent();
    }
}

void FirstRechargeLayer::SetFirstRechargeState(int state) {
    // Exactly one button shows: the claim for kRewardReady, the recharge for any other state.
    recharge_->setVisible(state != kRewardReady);
    claim_->setVisible(state == kRewardReady);
}
