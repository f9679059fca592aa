/*
 * Shows the numbers that BubblePointMrg works out and turns taps into requests, hints or a slide
 * of the panel. Nothing is counted here. Both the animated slide and the immediate refit after a
 * screen change take their target from homeX(), so they agree on where the panel belongs.
 */
#include "activity/bubble_point/bubble_point_layer.h"

#include <algorithm>

#include "activity/bubble_point/bubble_point_mrg.h"
#include "activity/kit/activity_kit.h"
#include "base/format.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/events.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "hud/main/side_panel.h"
#include "shop/trade/trading_mrg.h"

using namespace engine;

namespace {

// The first three tags go to ButtonCallback(), the two slide tags to TickCallback().
enum Tag { kGet = 0, kRule = 1, kRewardPicture = 2, kSlideOut = 3, kSlideBack = 4 };
enum TextId { kTimeText = 30600, kCeilingText = 30601, kEarnedText = 30602 };
constexpr int kEndRequest = 2;
constexpr int kBubbleRequest = 5273;
constexpr int kBubbleRule = 8;
constexpr int kRewardType = 355;
constexpr int kRewardSource = 31;

}  // namespace

bool BubblePointLayer::init() {
    Widget* root = addLayout(*this, "bubble_point_layer");
    if (!root) return false;
    panel_ = root->get("Panel");
    const std::pair<const char*, int> buttons[] = {
        {"get", kGet}, {"role", kRule}, {"reward_image", kRewardPicture}};
    for (const auto& [name, tag] : buttons) {
        Widget* button = panel_->get(name);
        button->setTag(tag);
        // The tag is captured by value, since the loop variable is gone by the time of a tap.
        button->onTap([this, tag = tag] { ButtonCallback(tag); });
    }
    panel_->get("tick_r")->onTap([this] { TickCallback(kSlideOut); });
    panel_->get("tick_l")->onTap([this] { TickCallback(kSlideBack); });
    panel_->get("tick_l")->setVisible(false);
    fitToScreen();
    events::listen(*this, stage::kVisibleRectChanged, [this](const std::any&) { fitToScreen(); });
    return true;
}

// It shrinks with the main screen, so that on a low screen it keeps between the player's frame and the
// joystick.
void BubblePointLayer::fitToScreen() {
    // A slide still running would carry the panel on to a target worked out for the old screen.
    stopAllActions();
    // The scale is set before the position, because homeX() multiplies the panel's width by it.
    setScale(hud::screenScale());
    setPosition({homeX(slidOut_), bubblePanelHome().y});
}

float BubblePointLayer::homeX(bool out) const {
    const float home = bubblePanelHome().x;
    // With home at 0, a width of 200 and a scale of 0.8, the panel slides out to -160, just its
    // own visible width.
    return out ? home - panel_->width() * scale().x : home;
}

void BubblePointLayer::UpdateBubblePointData(const BubblePoint& numbers) {
    panel_->get<Text>("timer")->setText(tr(kTimeText, numbers.hours, numbers.minutes));
    panel_->get<Text>("exp")->setText(base::format("%d", numbers.exp));
    panel_->get<Text>("ceiling")->setText(tr(kCeilingText, numbers.ceiling));
    // The number shown stops at the ceiling: 15 rewards under a ceiling of 12 show as 12.
    panel_->get<Text>("ceiling_number")->setText(tr(kEarnedText, std::min(numbers.rewards, numbers.ceiling)));
}

void BubblePointLayer::ButtonCallback(int tag) {
    if (tag == kRule) {
        HintMgr::Inst()->CreateRuleHintLayer(kBubbleRule);
    } else if (tag == kGet) {
        BubblePointMrg::Inst()->SendMsg(kBubbleRequest, kEndRequest, 0);
    } else if (tag == kRewardPicture) {
        TradingMrg::Inst()->ShowItemTooltip(kRewardType, kRewardSource);
    }
}

// The panel slides out to the left, leaving its button at the edge, and back.
void BubblePointLayer::TickCallback(int tag) {
    const bool out = tag == kSlideOut;
    // Recorded before the slide starts, so a refit in the middle of it puts the panel at the
    // slide's end.
    slidOut_ = out;
    slidePanelTo(*this, homeX(out));
    panel_->get("tick_r")->setVisible(!out);
    panel_->get("tick_l")->setVisible(out);
}
