/*
 * Draws three tabs of reward tiers with one class, where a constant Kind holds what differs
 * between them. InitInfo() compares the tab's figure with the need and state of each tier,
 * rebuilds the rows and sets the tab's hint. A tap on a take button sends a request through
 * GiftBoxMgr and leaves the row as it is until InitInfo() runs again.
 */
#include "shop/welfare/tier_panels.h"

#include "base/format.h"
#include "base/text.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/reward_strip.h"
#include "shop/treasure/treasure_mgr.h"
#include "shop/welfare/gift_box_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;
using namespace welfare;

// The panel keeps a reference to its Kind, so a Kind must outlive its panels, as the file-level
// constants below do. It holds no player data: `tiers` names a member of the manager's data and
// `figure` is called anew at each InitInfo().
struct TierRewardPanel::Kind {
    Tab tab;
    std::vector<TreasureData> GiftBoxMgr::Data::*tiers;
    int (*figure)();
    int titleString;
    int takeSubType;
    int flagString;                // 0: none
    std::string_view afterFigure;  // empty: none
    bool toTreasure;               // the button opens the treasure hunt rather than the recharge page
};

namespace {

constexpr int kTreasurePromptString = 20828;

const TierRewardPanel::Kind kRebate{.tab = kRebateTab,
                                    .tiers = &GiftBoxMgr::Data::rebateTiers,
                                    .figure = [] { return GiftBoxMgr::Inst()->data().rechargeNum; },
                                    .titleString = 20833,
                                    .takeSubType = kRebateTake,
                                    .flagString = 20825,
                                    .afterFigure = "img_ingot",
                                    .toTreasure = false};
const TierRewardPanel::Kind kTreasure{.tab = kTreasureTab,
                                      .tiers = &GiftBoxMgr::Data::treasureTiers,
                                      .figure = [] { return GiftBoxMgr::Inst()->data().treasureNum; },
                                      .titleString = 20829,
                                      .takeSubType = kTreasureTake,
                                      .flagString = 20827,
                                      .afterFigure = "prompt",
                                      .toTreasure = true};
const TierRewardPanel::Kind kLevelUp{.tab = kLevelUpTab,
                                     .tiers = &GiftBoxMgr::Data::levelUpTiers,
                                     .figure = [] { return PlayerPropertyMgr::Inst()->GetSample()->level; },
                                     .titleString = 20837,
                                     .takeSubType = kLevelUpTake,
                                     .flagString = 0,
                                     .afterFigure = {},
                                     .toTreasure = false};

}  // namespace

TierRewardPanel::TierRewardPanel(Widget& page, const Kind& kind) : WelfarePanel(page), kind_(kind) {}
TopUpRebatePanel::TopUpRebatePanel(Widget& page) : TierRewardPanel(page, kRebate) {}
TreasureRewardPanel::TreasureRewardPanel(Widget& page) : TierRewardPanel(page, kTreasure) {}
LevelUpReward::LevelUpReward(Widget& page) : TierRewardPanel(page, kLevelUp) {}

bool TierRewardPanel::init() {
    rows_.bind(layout());
    // The level-up tab stops here. Its figure_ and time_ stay null, which SetRechargeNum() and
    // showSeconds() check for.
    if (kind_.flagString == 0) return true;
    figure_ = layout().get<Text>("recharge");
    afterFigure_ = layout().get(kind_.afterFigure);
    layout().get<Text>("recharge_flag")->setText(tr(kind_.flagString));
    // A follower that is a text gets the prompt string; another kind of node is just kept beside
    // the figure.
    if (auto* prompt = dynamic_cast<Text*>(afterFigure_)) prompt->setText(tr(kTreasurePromptString));
    bindCountDown();
    if (kind_.toTreasure) {
        layout().get("btn_recharge")->onTap([] {
            GiftBoxMgr::Inst()->CloseGiftBoxLayer();
            TreasureMgr::inst()->CreateTreasureLayer(0);
        });
    } else {
        bindRechargeButton();
    }
    return true;
}

void TierRewardPanel::ClosePanelView() {
    rows_.clear();
}

void TierRewardPanel::SetRechargeNum(int figure) {
    if (!figure_) return;
    figure_->setText(std::to_string(figure));
    // The follower moves after the text is set, as a longer figure pushes it to the right.
    placeAfter(*afterFigure_, *figure_);
}

void TierRewardPanel::InitInfo() {
    const int figure = kind_.figure();
    SetRechargeNum(figure);
    const std::vector<TreasureData> tiers = GiftBoxMgr::Inst()->data().*kind_.tiers;
    // This also puts the insertion point for open rows back to the top of the list.
    rows_.clear();
    bool canTake = false;
    for (int i = 0; i < std::ssize(tiers); ++i) {
        const TreasureData& tier = tiers[i];
        const bool reached = figure >= tier.need;
        // A reached tier can be taken at state 0 and has been taken at state 1; at another state
        // it gets no row. A tier not yet reached shows locked whatever its state.
        if (reached && tier.state != 0 && tier.state != 1) continue;
        const bool taken = reached && tier.state == 1;
        // Locked and open rows go to the top, taken ones to the bottom. With a figure of 500 and
        // needs of 100 (state 1), 300 (state 0) and 1000 (state 0), the list reads 300 open, 1000
        // locked, 100 taken. The tag is the index among all tiers, so a skipped tier doesn't shift
        // the tags after it.
        Widget& row = rows_.add(i, !taken, [this](int tag) { rewardBtnCallBack(tag); });
        row.get<Text>("title")->setText(tr(kind_.titleString, tier.need));
        fillRewardStrip(*row.get<ListView>("list_view"), tier.rewards);
        showTake(row, !reached ? TakeLook::Locked : taken ? TakeLook::Taken : TakeLook::Open);
        canTake = canTake || (reached && tier.state == 0);
    }
    // Called with false as well, so the hint goes out once nothing is left to take.
    GiftBoxMgr::Inst()->SetHintState(kind_.tab, canTake);
}

void TierRewardPanel::rewardBtnCallBack(int tag) const {
    // The request counts tiers from 1, the tags from 0: the row tagged 2 asks for tier 3.
    GiftBoxMgr::Inst()->sendWaiting(kind_.takeSubType, tag + 1);
}
