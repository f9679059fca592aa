/*
 * Builds the window from its layout and hands each call on to the panel concerned. The doll is
 * always in view, while the other three panels share the space behind the tabs. A tap passes the
 * lock check in TypeButtonCallBack before reaching SetLayerType; code that calls SetLayerType
 * directly skips that check.
 */
#include "items/character/role_layer.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "hud/unlocks/unlock_mgr.h"
#include "items/bag/bag_main_panel.h"
#include "items/character/role_equip_panel.h"
#include "items/character/role_layer_mgr.h"
#include "items/character/role_power_panel.h"
#include "items/character/role_property_panel.h"

using namespace engine;

namespace {

constexpr int kFirstTabString = 200;
constexpr int kStillLockedString = 50610;

}  // namespace

bool RoleLayer::init() {
    Widget* layout = addLayout(*this, "role_layer");
    if (!layout) return false;
    Widget* root = layout->get("role_layer");
    root->get("button_close")->onTap([] { RoleLayerMgr::Inst()->CloseRoleLayer(); });

    // Page widgets count from 1 because panel_0 holds the doll: the bag tab, 1, is panel_2.
    const auto pageOf = [root](int tab) { return root->get(numbered("panel_", tab + 1)); };
    doll_ = make<RoleEquipPanel>(*root->get("panel_0"));
    attributes_ = make<RolePropertyPanel>(*pageOf(RoleLayerMgr::kAttributesTab));
    bag_ = make<BagMainPanel>(*pageOf(RoleLayerMgr::kBagTab));
    power_ = make<RolePowerPanel>(*pageOf(RoleLayerMgr::kPowerTab));
    // The methods below use all four panels without a null check, so init must fail here if one is
    // missing.
    if (!doll_ || !attributes_ || !bag_ || !power_) return false;
    // Keep the order of RoleLayerMgr::Tab, as SetLayerType indexes this list by tab.
    pages_ = {attributes_.get(), bag_.get(), power_.get()};

    for (int tab = 0; tab < RoleLayerMgr::kTabCount; ++tab) {
        tabs_.addPair(*root, "tag_btn_", pageOf(tab), tr(kFirstTabString + tab));
        dots_.emplace_back(root->get(numbered("hint_", tab)))->setVisible(false);
    }
    tabs_.onTap([this](int tab) { TypeButtonCallBack(tab); });
    return true;
}

void RoleLayer::LoadData() {
    doll_->LoadData();
    for (BasePanel* page : pages_) page->LoadData();
}

// A missing unlock row counts as unlocked.
void RoleLayer::TypeButtonCallBack(int tab) {
    const auto* unlock = UnlockMgr::Inst()->GetUnlockData(RoleLayerMgr::kPowerUnlockRow);
    if (tab == RoleLayerMgr::kPowerTab && unlock && !unlock->unlocked) {
        return showHint(tr(kStillLockedString, unlock->name));
    }
    SetLayerType(tab);
}

void RoleLayer::SetLayerType(int tab) {
    // A tab out of range, such as -1, opens the attributes instead.
    if (tab < 0 || tab >= tabs_.count()) tab = RoleLayerMgr::kAttributesTab;
    tabs_.select(tab);
    pages_[tab]->UpdatePanelView();
}

// Throws for a tab out of range; RoleLayerMgr::SetHintState checks the range first.
void RoleLayer::SetHintState(int tab, bool on) {
    dots_.at(tab)->setVisible(on);
}

void RoleLayer::UpdatePropertyLayer() {
    attributes_->UpdateProperty();
    doll_->UpdateLevel();
}

void RoleLayer::UpdatePowerPanel() {
    power_->UpdatePanelView();
}

void RoleLayer::PlayPowerUpgradeAnim() {
    power_->PlayUpgradeAnim();
}

void RoleLayer::UpdateSuperEquipVisible() {
    doll_->SetBodyWeapon();
    doll_->PutOnWing();
}
