/*
 * Shows the growth fund's tab: its price, total, condition and remaining time, and a row of
 * rewards for each level. InitInfo fills it from a copy of the manager's fund data, and the
 * countdown then updates the time line. Buying and taking only send requests; the panel changes no
 * fund data itself, so new states show when InitInfo runs again.
 */
#include "shop/welfare/grow_up_fund_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "common/kit/count_down.h"
#include "common/messages/message_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "items/cell/reward_strip.h"
#include "platform/host_bridge.h"
#include "shop/welfare/gift_box_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;
using namespace welfare;

namespace {

constexpr int kFundTimeFlagString = 51600, kPriceFlagString = 51601, kPriceString = 51602,
              kLevelString = 51603, kFigureString = 51604, kBoughtString = 51605, kConditionString = 51606,
              kProductString = 51607;
constexpr int kIngotsTooFewString = 20848;
constexpr std::string_view kGiveImage = "grow_up_bund_give";
constexpr std::string_view kClockKey = "TreasureRewardScheduleKey";

}  // namespace

bool GrowUpFundPanel::init() {
    bindCountDown(kFundTimeFlagString);
    time_->setText(" ");
    layout().get<Text>("recharge_flag")->setText(tr(kPriceFlagString));
    layout().get<Text>("recharge")->setText(tr(kPriceString));
    buy_ = layout().get("btn_recharge");
    buy_->onTap([this] { buyBtnCallBack(); });
    bought_ = layout().get("btn_recharged");
    layout().get<Text>("condition")->setText(" ");
    rows_.bind(layout());
    return true;
}

void GrowUpFundPanel::StartCountDown(int seconds) {
    // seconds_ follows the time on display, down to 0 when the countdown ends.
    startCountDown(
        *this, kClockKey, seconds, [this](int left) { showSeconds(seconds_ = left); },
        [this] { showSeconds(seconds_ = 0); });
}

void GrowUpFundPanel::showSeconds(int seconds) {
    // The visibility of bought_ doubles as the purchase flag: once bought, each tick writes the
    // bought text instead of a time.
    if (bought_->isVisible()) {
        time_->setText(tr(kBoughtString));
        time_->setColor(kEnoughColor);
        return;
    }
    WelfarePanel::showSeconds(seconds);
    time_->setColor(kShortColor);
}

void GrowUpFundPanel::InitInfo() {
    const GiftBoxMgr* manager = GiftBoxMgr::Inst();
    const GrowUpData fund = manager->data().growUp;
    layout().get<Text>("condition")->setText(tr(kConditionString, fund.condition));
    const bool isBought = fund.bought == 1;
    buy_->setVisible(!isBought);
    bought_->setVisible(isBought);
    layout().get<Text>("recharge_flag")->setText(tr(kFigureString, fund.total));
    layout().get<Text>("recharge")->setText(tr(kFigureString, fund.price));
    // Started after the visibility of bought_ is set, because showSeconds reads it.
    StartCountDown(manager->growUpSecondsLeft());

    const int level = PlayerPropertyMgr::Inst()->GetSample()->level;
    rows_.clear();
    for (int i = 0; i < std::ssize(fund.items); ++i) {
        const GrowUpItem& item = fund.items[i];
        // A row opens only with the fund bought and the level reached: level 30 opens an item for
        // 30 but not one for 31.
        const bool canReach = isBought && level >= item.level;
        // A reachable item whose claimed is neither 0 nor 1 gets no row.
        if (canReach && item.claimed != 0 && item.claimed != 1) continue;
        const bool taken = canReach && item.claimed == 1;
        // The tag is the place in fund.items, not among the visible rows, so skipped items do not
        // shift the numbers sent.
        Widget& row = rows_.add(i, !taken, [](int tag) { rewardBtnCallBack(tag); });
        row.get<Text>("title")->setText(tr(kLevelString, item.level));
        auto* cells = row.get<ListView>("list_view");
        cells->clearItems();
        for (const Reward& reward : item.rewards) {
            const auto* type = ItemDataMgr::Inst()->FindItemDataByName(reward.name);
            // A name that the table lacks leaves an empty cell in its place.
            if (auto cell = rewardCell({{}, type ? type->typeId : GoodsItem::kNone, reward.count}))
                cells->pushItem(cell);
        }
        // Goes behind the first cell, or to place 0 when the item has no cells.
        cells->insertItem(make<Image>(art(kGiveImage)), std::min(1, cells->itemCount()));
        showTake(row, taken ? TakeLook::Taken : canReach ? TakeLook::Open : TakeLook::Locked);
    }
}

void GrowUpFundPanel::buyBtnCallBack() const {
    const int price = GiftBoxMgr::Inst()->data().growUp.price;
    // Checked here first, so that too few ingots cost no request.
    if (PlayerPropertyMgr::Inst()->GetSample()->ingots < price) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kIngotsTooFewString));
        return;
    }
    GiftBoxMgr::Inst()->SendMsg(kRequest, kGrowUpFund, kFundBuy);
    platform::HostBridge::Inst()->send(
        "buyItemWithYB", {{"itemName", tr(kProductString)}, {"itemCount", 1}, {"itemPrice", price}});
}

void GrowUpFundPanel::rewardBtnCallBack(int tag) {
    // The server counts items from 1: the row with tag 0 asks for item 1.
    GiftBoxMgr::Inst()->sendWaiting(kGrowUpFund, kFundTake, tag + 1);
}
