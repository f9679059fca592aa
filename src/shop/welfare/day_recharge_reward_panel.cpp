/*
 * Shows one day's page of the recharge activity and asks the manager for the others. Opening the
 * tab or tapping an arrow only sends a request; the drawing happens in UpdateView, which refresh
 * calls. There showCurArrow first takes page_ from the day in the manager's dayRecharge, then
 * InitInfo rebuilds the first-recharge line, the rewards and the tier rows from the same data.
 * Take requests carry page_ together with the tier's number.
 */
#include "shop/welfare/day_recharge_reward_panel.h"

#include "base/format.h"
#include "base/saturate.h"
#include "base/text.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "items/cell/reward_strip.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace engine;
using namespace welfare;

namespace {

constexpr int kTierString = 20882;
constexpr int kFirstOpenString = 20883, kFirstBetweenString = 20884, kFirstTakenString = 20885,
              kFirstNotStartedString = 20886;
constexpr Color kText1Color{18, 255, 0};
constexpr Color kText2Color{255, 245, 139};

// Both ends belong to the range. An empty one, such as 1 to 0 on the first page, gives false
// without a special case.
bool anyToTake(int from, int to) {
    const auto& states = GiftBoxMgr::Inst()->data().dayRechargeStates;
    for (const auto& [day, state] : states) {
        if (day >= from && day <= to && state == 1) return true;
    }
    return false;
}

}  // namespace

bool DayRechargeRewardPanel::init() {
    bindCountDown();
    bindRechargeButton();
    layout().get("btn_left")->onTap([this] { turnLeftCallBack(); });
    layout().get("btn_right")->onTap([this] { turnRightCallBack(); });
    layout().get("red_dot_left")->setVisible(false);
    layout().get("red_dot_right")->setVisible(false);
    showLine(*layout().get("text_fist_info"), kLeft, {});
    rows_.bind(layout());
    SetRechargeNum(0, 0);
    return true;
}

void DayRechargeRewardPanel::UpdatePanelView() {
    // Asks for page 0 whatever page_ holds; the day to show then comes from the manager's data in
    // showCurArrow.
    GiftBoxMgr::Inst()->sendWaiting(kDayRechargePage, 0);
}

void DayRechargeRewardPanel::UpdateView() {
    showCurArrow();
    InitInfo();
}

void DayRechargeRewardPanel::turnLeftCallBack() {
    // Stops at page 1, where a further tap requests page 1 again.
    page_ = std::max(page_ - 1, 1);
    GiftBoxMgr::Inst()->SendMsg(kRequest, kDayRechargePage, page_);
}

void DayRechargeRewardPanel::turnRightCallBack() {
    // Stops at the last day: of 7 days, page 6 leads to 7 and page 7 stays.
    page_ = std::min(page_ + 1, GiftBoxMgr::Inst()->data().dayRecharge.days);
    GiftBoxMgr::Inst()->SendMsg(kRequest, kDayRechargePage, page_);
}

void DayRechargeRewardPanel::rewardBtnCallBack(int tag) const {
    // Row tags start at 0, tiers in the request at 1.
    GiftBoxMgr::Inst()->sendWaiting(kDayRechargeTake, page_, tag + 1);
}

void DayRechargeRewardPanel::SetRechargeNum(int amount, int day) {
    auto* figure = layout().get<Text>("recharge");
    figure->setText(std::to_string(amount));
    placeAfter(*layout().get("img_ingot"), *figure, 5);
    layout().get<Text>("text_curDay")->setText(std::to_string(day));
}

void DayRechargeRewardPanel::showCurArrow() {
    const DayRechargeRewardData& data = GiftBoxMgr::Inst()->data().dayRecharge;
    // Replaces whatever the arrows had set, and comes first because the arrows and dots below are
    // worked out from page_.
    page_ = data.day;
    layout().get("btn_left")->setVisible(page_ >= 2);
    layout().get("btn_right")->setVisible(page_ < data.days);
    // The neighbouring day is computed in 64 bits, so that adding or subtracting 1 cannot overflow
    // an int. On day 3 of 7 the left dot looks at days 1 to 2 and the right one at days 4 to 7;
    // the day on show counts for neither.
    layout().get("red_dot_left")->setVisible(anyToTake(1, base::saturated(int64_t{page_} - 1)));
    layout().get("red_dot_right")->setVisible(anyToTake(base::saturated(int64_t{page_} + 1), data.days));
}

void DayRechargeRewardPanel::InitInfo() {
    const DayRechargeRewardData data = GiftBoxMgr::Inst()->data().dayRecharge;
    SetRechargeNum(base::toInt(data.rechargeText), data.day);

    auto* first = layout().get<ListView>("first_reward");
    first->clearItems();
    for (const Reward& reward : data.first.rewards) {
        auto cell = rewardCell(reward);
        // A reward for which rewardCell gives nothing is left out, and the rest still show.
        if (!cell) continue;
        cell->setTakenImage(art("gift_box_already_send"));
        cell->setIsGet(data.firstState == 2);
        first->pushItem(cell);
    }

    Node& info = *layout().get("text_fist_info");
    Widget& desc = *layout().get("text_fist_info_desc");
    Widget& ingot = *layout().get("img_ingot_first");
    desc.setVisible(false);
    ingot.setVisible(false);
    float width = 0;
    if (data.firstState == 1) {
        width = showLine(info, kLeft,
                         {words(tr(kFirstOpenString), kLabelColor), words(data.text1, kText1Color),
                          words(tr(kFirstBetweenString), kLabelColor), words(data.text2, kText2Color)});
    } else if (data.firstState == 2) {
        width = showLine(info, kLeft,
                         {words(data.text1, kText1Color), words(tr(kFirstTakenString), kLabelColor),
                          words(data.text2, kText2Color)});
    } else {
        showLine(info, kLeft, {words(tr(kFirstNotStartedString), kLabelColor)});
    }
    if (data.firstState == 1 || data.firstState == 2) {
        // The icon's left edge goes 3 past the end of the line, and width times anchor turns that
        // edge into a position. With the line starting at 100 and 200 wide, and an icon 40 wide
        // anchored at 0.5, x is 100 + 200 + 3 + 20 = 323.
        ingot.setPosition(
            {info.position().x + width + 3 + ingot.width() * ingot.anchor().x, info.position().y});
        ingot.setVisible(true);
    }
    if (data.firstState == 2) {
        // Builds on the icon's new position, so it must come after it. An icon at 323 in the
        // example above ends at 343, and the text's left edge lands 5 further on, at 348.
        desc.setPosition(
            {ingot.position().x + ingot.width() * (1 - ingot.anchor().x) + 5 + desc.width() * desc.anchor().x,
             info.position().y});
        desc.setVisible(true);
    }

    rows_.clear();
    for (int i = 0; i < std::ssize(data.tiers); ++i) {
        const TreasureData& tier = data.tiers[i];
        Widget& row = rows_.add(i, tier.state != 2, [this](int tag) { rewardBtnCallBack(tag); });
        row.get<Text>("title")->setText(tr(kTierString, tier.need));
        fillRewardStrip(*row.get<ListView>("list_view"), tier.rewards);
        // State 1 alone opens the button; a state other than 1 and 2 counts as locked.
        showTake(row, tier.state == 1   ? TakeLook::Open
                      : tier.state == 2 ? TakeLook::Taken
                                        : TakeLook::Locked);
    }
}
