/*
 * Runs the window's tabs, each with a button, a page and a panel under one id. The buttons are all
 * made in init, but one enters the list only when AddOpenActivity names its tab. If SetLayerTag is
 * asked for a tab not yet listed, it keeps the id in pendingTab_ and hides the window until that
 * tab is added. For a listed tab it updates the panel and then swaps the visible page. Countdowns,
 * refreshes and hints are passed on by the same id.
 */
#include "shop/welfare/gift_box_layer.h"

#include "base/format.h"
#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "common/loading/loading_mgr.h"
#include "shop/welfare/cheap_gift_box.h"
#include "shop/welfare/day_recharge_reward_panel.h"
#include "shop/welfare/first_week_panel.h"
#include "shop/welfare/fweek_target.h"
#include "shop/welfare/gift_box_mgr.h"
#include "shop/welfare/grow_up_fund_panel.h"
#include "shop/welfare/lottery_turntable_panel.h"
#include "shop/welfare/recharge_rank_panel.h"
#include "shop/welfare/tier_panels.h"
#include "shop/welfare/week_login_panel.h"

using namespace engine;
using namespace welfare;

namespace {

// Gives each panel type a function of the same signature, so that their construction can sit in a
// table of plain function pointers.
template <class Panel>
Ref<WelfarePanel> build(Widget& page) {
    return make<Panel>(page);
}

using Builder = Ref<WelfarePanel> (*)(Widget&);
// The position is the tab id: entry i gets the page "panel_" i, and the turntable's entry must
// stand at kTurntableTab for the cast in turntable() to hold. A new tab needs its place here and
// in the ids alike.
constexpr std::array<Builder, kTabCount> kBuilders{
    build<FirstWeekPanel>,        build<TopUpRebatePanel>, build<TreasureRewardPanel>,
    build<LevelUpReward>,         build<CheapGiftBox>,     build<WeekLoginPanel>,
    build<FWeekTarget>,           build<GrowUpFundPanel>,  build<DayRechargeRewardPanel>,
    build<LotteryTurntablePanel>, build<RechargeRankPanel>};

// The tabs whose activity is counted down on its page.
constexpr bool isCounted(int id) {
    return id == kRebateTab || id == kTreasureTab || id == kCheapBoxTab || id == kTargetsTab ||
           id == kGrowUpFundTab || id == kDayRechargeTab || id == kRankingTab;
}

}  // namespace

GiftBoxLayer::~GiftBoxLayer() {
    pendingTab_ = kNone;
}

bool GiftBoxLayer::init() {
    Widget* root = addLayout(*this, "gift_box_layer");
    if (!root) return false;
    root->get("btn_close")->onTap([] { GiftBoxMgr::Inst()->CloseGiftBoxLayer(); });
    tabList_ = root->get<ListView>("list_view");
    Widget& model = *root->get("item");
    model.setVisible(false);
    for (int i = 0; i < kTabCount; ++i) {
        TabButton& tab = tabs_[i];
        tab.item = model.clone<Widget>();
        tab.item->setVisible(true);
        tab.off = tab.item->get("off");
        tab.off->setTag(i);
        tab.off->setVisible(true);
        tab.off->onTap([this, i] { ViewTagBtnCallBack(i); });
        tab.off->get<Image>("title")->setImage(art(numbered("gift_box_item_off_", i)));
        tab.on = tab.item->get("on");
        tab.on->setVisible(false);
        tab.on->get<Image>("title")->setImage(art(numbered("gift_box_item_on_", i)));
        // Kept for unlisted tabs too, so SetHintState can set a dot before its button enters the
        // list.
        tab.redDot = tab.item->get("red_dot");
        tab.redDot->setVisible(false);
        pages_[i] = root->get(numbered("panel_", i));
        pages_[i]->setVisible(false);
    }
    // A loop of its own, so that all buttons and pages exist before the first panel is built.
    for (int i = 0; i < kTabCount; ++i) panels_[i] = kBuilders[i](*pages_[i]);
    return true;
}

// The winners list lies above the window, in the window host: it goes when the window goes.
void GiftBoxLayer::onExit() {
    CloseLotteryRecordLayer();
    Layer::onExit();
}

WelfarePanel* GiftBoxLayer::panel(int id) const {
    // Null stands for an id out of range as well as for a panel not built, so callers need just
    // the one test.
    return id >= 0 && id < kTabCount ? panels_[id].get() : nullptr;
}

void GiftBoxLayer::AddOpenActivity(int id, int seconds) {
    if (id < 0 || id >= kTabCount) return;
    // A repeated report of the same activity must not push its button into the list twice.
    if (!tabs_[id].listed) {
        tabs_[id].listed = true;
        tabList_->pushItem(tabs_[id].item);
        // Comes after listed is set; otherwise SetLayerTag would only put the tab back to waiting
        // and hide the window again.
        if (id == pendingTab_) SetLayerTag(id);
    }
    // A tab listed before takes the new seconds too: its page shows the manager's count.
    showActivityTime(id, seconds);
}

void GiftBoxLayer::showActivityTime(int id, int seconds) {
    if (!isCounted(id)) return;
    if (WelfarePanel* page = panel(id)) page->showActivityTime(seconds);
}

void GiftBoxLayer::SetLayerTag(int id) {
    // A negative id becomes a very large unsigned number, so this one comparison rejects both
    // ends.
    if (static_cast<unsigned>(id) >= kTabCount) return;
    if (!tabs_[id].listed) {
        pendingTab_ = id;
        setVisible(false);
        return;
    }
    pendingTab_ = kNone;
    setVisible(true);
    LoadingMgr::Inst()->DidLoading();
    // Runs before the test below, so choosing the tab already on show still updates its page and
    // only the swap is skipped.
    if (WelfarePanel* page = panel(id)) page->UpdatePanelView();
    if (shown_ == id) return;
    // Works on the tab being left, which is why shown_ changes only at the very end. With kNone
    // there is no page to close.
    if (shown_ != kNone) {
        pages_[shown_]->setVisible(false);
        tabs_[shown_].on->setVisible(false);
        tabs_[shown_].off->setVisible(true);
        if (WelfarePanel* page = panel(shown_)) page->ClosePanelView();
    }
    pages_[id]->setVisible(true);
    tabs_[id].on->setVisible(true);
    tabs_[id].off->setVisible(false);
    shown_ = id;
}

void GiftBoxLayer::SetHintState(int id, bool on) {
    if (id >= 0 && id < kTabCount) tabs_[id].redDot->setVisible(on);
}

void GiftBoxLayer::refresh(int id) {
    if (WelfarePanel* page = panel(id)) page->refresh();
}

bool GiftBoxLayer::isPageShown(int id) const {
    // Indexes directly, without the range check that panel() makes, so id must be a valid tab.
    return pages_[id]->isVisible();
}

void GiftBoxLayer::UpdateFWeekTargetView() {
    // Nothing is lost while the page is hidden, since opening the tab rebuilds it from the
    // manager's data.
    if (isPageShown(kTargetsTab)) refresh(kTargetsTab);
}

LotteryTurntablePanel* GiftBoxLayer::turntable() const {
    // The cast is unchecked and relies on the order of kBuilders; a null panel stays null.
    return static_cast<LotteryTurntablePanel*>(panel(kTurntableTab));
}

void GiftBoxLayer::StartLotteryTurntable() {
    if (auto* page = turntable()) page->StartPlayEffect();
}

void GiftBoxLayer::UpdateLotteryRecordLayer() {
    if (auto* page = turntable(); page && isPageShown(kTurntableTab)) page->UpdateLotteryRecordLayer();
}

void GiftBoxLayer::CloseLotteryRecordLayer() {
    // Does not ask whether the page is visible, unlike the update above, so onExit can close the
    // list whichever tab is on show.
    if (auto* page = turntable()) page->CloseLotteryRecordLayer();
}
