/*
 * Builds the VIP window around its two tabs and draws the head from VipMgr's state. init makes
 * both tabs, draws the head and then selects the first tab; later changes arrive as calls from
 * VipMgr. The head needs the data of the level aimed at, and stays as it is while that is not
 * held. The ingots held can also be redrawn alone.
 */
#include "shop/vip/vip_layer.h"

#include <algorithm>
#include <array>

#include "common/tables/string_table.h"
#include "shop/vip/vip_art.h"
#include "shop/vip/vip_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;
using namespace vip;

namespace {

constexpr int kHighestLevelString = 20301;
constexpr int kRechargeMoreString = 20304;
constexpr int kToBecomeString = 20305;
constexpr int kIngotsHeldString = 20312;
constexpr int kFetchString = 20313;

constexpr Color kWordsColor{221, 180, 106};
constexpr Color kNumberColor{255, 243, 110};
constexpr Color kLevelColor{255, 228, 0};
constexpr Size kLevelGlyph{39, 57};

struct TabLook {
    std::string_view page;
    std::string_view title;
    std::string_view switchButton;  // leads to the other tab
};
// Indexed by VipMgr::Tab, so the order must match that enum.
constexpr std::array<TabLook, 2> kTabs{{
    {"panel_0", "vip_title_vip", "btn_recharge"},
    {"panel_1", "vip_title_recharge", "btn_info"},
}};

}  // namespace

bool VipLayer::init() {
    root_ = addLayout(*this, "vip_layer");
    if (!root_) return false;
    // Both tabs are made at once, whichever is shown first, because VipMgr's updates reach either
    // of them through this window.
    privileges_ = make<VipPanel>(*root_->get(kTabs[VipMgr::kPrivilegesTab].page));
    recharge_ = make<RechargePanel>(*root_->get(kTabs[VipMgr::kRechargeTab].page));

    head_ = root_->get("main_panel");
    head_->get("btn_close")->onTap([] { VipMgr::Inst()->CloseVipLayer(); });
    head_->get("btn_info")->onTap([this] { SetLayerTag(VipMgr::kPrivilegesTab); });
    head_->get("btn_recharge")->onTap([this] { SetLayerTag(VipMgr::kRechargeTab); });
    Widget* fetch = head_->get("btn_get_ingot");
    setCaption(*fetch, tr(kFetchString));
    fetch->onTap([] { VipMgr::Inst()->fetchIngots(); });

    Update();
    SetLayerTag(firstTab_);
    return true;
}

void VipLayer::SetLayerTag(int tab) {
    // An unknown tab leaves the window as it is, and kTabs is never indexed out of range.
    if (tab < 0 || tab >= std::ssize(kTabs)) return;
    // The tab is refilled each time it is selected, even when it is already the one shown.
    tab == VipMgr::kRechargeTab ? recharge_->UpdatePanelView() : privileges_->UpdatePanelView();
    for (const TabLook& look : kTabs) {
        // The loop runs over references into kTabs, so equal addresses mean the same entry. On the
        // recharge tab, btn_info shows and btn_recharge is hidden.
        const bool isShown = &look == &kTabs[tab];
        root_->get(look.page)->setVisible(isShown);
        head_->get(look.switchButton)->setVisible(isShown);
    }
    head_->get<Image>("img_title")->setImage(art(kTabs[tab].title));
}

void VipLayer::Update() {
    VipMgr* manager = VipMgr::Inst();
    const int level = manager->vipLevel();
    // At level 3 of 10 the goal is level 4. At the highest level the goal is that level itself, as
    // no data follows it.
    const VipInfo* target = manager->getVipInfo(manager->isMaxVipLevel() ? level : level + 1);
    // If getVipInfo has asked the server for the level, the answer calls this method again.
    if (!target) return;

    showLine(*head_->get("vip_num_bg"), kCenter, {digits(level, "vip_level_num", kLevelGlyph)});
    const int recharged = manager->rechargeIngot();
    // Capped for the bar only: 150 of 100 fills it to 100 percent, while the text reads 150/100.
    const int64_t percent = std::min<int64_t>(wholePercent(recharged, target->needIngot), 100);
    head_->get<Bar>("progress_bar")->setPercent(static_cast<float>(percent));
    head_->get<Text>("txt_progress")->setText(base::format("%d/%d", recharged, target->needIngot));
    showWayToNextLevel(target->needIngot);
    UpdateCurIngot();
}

void VipLayer::showWayToNextLevel(int needIngot) {
    const VipMgr* manager = VipMgr::Inst();
    Widget& firstLine = *head_->get("img_prompt_pos");
    Widget& secondLine = *head_->get("img_prompt_pos_0");
    if (manager->isMaxVipLevel()) {
        showLine(firstLine, kBottomLeft, {words(tr(kHighestLevelString), kWordsColor)});
        // Otherwise the line would go on naming a level to reach after the highest one has been
        // reached.
        secondLine.removeAllChildren();
        return;
    }
    // Widened before the subtraction, so that the difference cannot overflow. 500 needed and 320
    // recharged leave 180.
    const int64_t missing = std::abs(int64_t{needIngot} - manager->rechargeIngot());
    showLine(firstLine, kBottomLeft,
             {words(tr(kRechargeMoreString), kWordsColor), words(std::to_string(missing), kNumberColor),
              ingotIcon()});
    showLine(secondLine, kBottomLeft,
             {words(tr(kToBecomeString), kWordsColor),
              words(base::format("VIP%d", manager->vipLevel() + 1), kLevelColor)});
}

void VipLayer::UpdateCurIngot() {
    // Read afresh on each call, so whoever reports a change of wealth need not pass the amount.
    const int ingots = PlayerPropertyMgr::Inst()->GetSample()->ingots;
    showLine(*head_->get("img_prompt_pos_1"), kCenter,
             {words(tr(kIngotsHeldString), kWordsColor), words(std::to_string(ingots), kNumberColor),
              ingotIcon()});
}
