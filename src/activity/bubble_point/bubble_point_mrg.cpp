/*
 * Links the server's bubble-time messages with the main screen, the panel and the confirm box. A
 * begin or resume message puts the main screen into the mode, and UpdateBubblePointTimer() turns a
 * number of seconds into the time, experience and rewards on the panel. The experience rate and
 * the ceiling are looked up when first needed and then kept here.
 */
#include "activity/bubble_point/bubble_point_mrg.h"

#include "activity/bubble_point/bubble_point_confirm.h"
#include "activity/bubble_point/bubble_point_data.h"
#include "activity/bubble_point/bubble_point_layer.h"
#include "base/saturate.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/tables/string_table.h"
#include "engine/scene/stage.h"
#include "hud/main/main_item_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "world/player/player_property_mgr.h"

namespace {

enum MessageId { kBegin = 3200, kResume = 3201 };
enum Begin { kStarted = 1, kEnded = 2 };
constexpr int kEndedText = 30610;
constexpr int kConfirmZ = 3;

}  // namespace

engine::Vec2 bubblePanelHome() {
    const engine::Rect visible = engine::stage::visibleRect();
    // The panel stands at 40 percent of the visible height: 288 above the origin on a screen 720
    // high.
    return {visible.origin.x, visible.origin.y + 0.4f * visible.size.height};
}

BubblePointMrg* BubblePointMrg::Inst() {
    return base::singleton<BubblePointMrg>();
}

BubblePointMrg::BubblePointMrg()
    : NetMgr({{kBegin, &BubblePointMrg::handle_MSG_SC_BUBBLE_BEGIN},
              {kResume, &BubblePointMrg::handle_MSG_SC_BUBBLE_AUTO}}) {}

// The connection offers it only the ids that it registered.
int BubblePointMrg::handleMessage(const netMessage& message) {
    const int result = NetMgr::handleMessage(message);
    return result == kNotMine ? kConsumed : result;
}

int BubblePointMrg::handle_MSG_SC_BUBBLE_BEGIN(const netMessage& message) {
    if (message.recog() == kStarted) {
        mainItemMgr::Inst()->BubblePointBegin();
    } else if (message.recog() == kEnded) {
        mainItemMgr::Inst()->BubblePointExit();
        // The text takes the second parameter first and the first one after it.
        HintMgr::Inst()->ShowHint(HintKind::Line, tr(kEndedText, message.param2(), message.param1()));
    }
    return kConsumed;
}

int BubblePointMrg::handle_MSG_SC_BUBBLE_AUTO(const netMessage& message) {
    // Set before the mode begins, so that it starts with the server's count in place.
    mainItemMgr::Inst()->setBubbleSeconds(message.recog());
    mainItemMgr::Inst()->BubblePointBegin();
    return kConsumed;
}

BubblePointLayer* BubblePointMrg::CreateBubblePointLayer() {
    if (panel_) return panel_.get();
    return panel_.openIn(*mainItemMgr::Inst(), 0);
}

BubblePointLayer* BubblePointMrg::GetBubblePointLayer() const {
    return panel_.get();
}

void BubblePointMrg::CloseBubblePointLayer() {
    panel_.close();
}

void BubblePointMrg::UpdateBubblePointTimer(int seconds) {
    if (!panel_) return;
    // 0 means not looked up yet, or not listed, and leads to another lookup at the next update.
    // Once both values are set, a new level or VIP level takes effect through a further call of
    // GetVipLevelAndExp().
    if (expPerTenSeconds_ == 0 || ceiling_ == 0) GetVipLevelAndExp();
    const ClockParts clock = splitSeconds(seconds);
    // Experience counts full tens of seconds: 125 seconds at a rate of 30 give 12 * 30 = 360. The
    // product is formed in 64 bits and then limited to the range of int. One reward is earned per
    // full 600 seconds, so 1250 seconds give 2.
    panel_->UpdateBubblePointData({.hours = static_cast<int>(clock.hours),
                                   .minutes = static_cast<int>(clock.minutes),
                                   .exp = base::saturated(int64_t{seconds / 10} * expPerTenSeconds_),
                                   .ceiling = ceiling_,
                                   .rewards = seconds / 600});
}

void BubblePointMrg::GetVipLevelAndExp() {
    const auto* data = BubblePointData::Inst();
    // Just the low 16 bits of the level field are used for the lookup.
    expPerTenSeconds_ = data->FindExpByLevel(PlayerPropertyMgr::Inst()->GetSample()->level & 0xFFFF);
    ceiling_ = data->FindVipByLevel(VipMgr::Inst()->vipLevel());
}

BubblePointConfirm* BubblePointMrg::CretaeBubblePointConfirm() {
    // A box that is already open is returned without being placed again.
    if (confirm_) return confirm_.get();
    const engine::Size window = engine::stage::visibleRect().size;
    auto* box = confirm_.openIn(*UINode::Inst(), kConfirmZ);
    if (box) box->setPosition({window.width / 4, window.height / 4});
    return box;
}

void BubblePointMrg::CloseBubblePointConfirm() {
    confirm_.close();
}
