/*
 * Builds the bag window from its layout: three tab pages, for the equipment, the store and the
 * warehouse, beside the bag's grid. init makes the four panels, then the tabs, and last sends the
 * requests for the store's and the warehouse's data. A tap on a tab passes a VIP check before it
 * reaches SetLayerType, which BagMgr also calls directly. A change of tab refreshes the page that
 * comes up and tells the grid, because the tab decides what a tap on a bag item does.
 */
#include "items/bag/bag_layer.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/string_table.h"
#include "items/bag/bag_main_panel.h"
#include "items/bag/bag_mgr.h"
#include "items/bag/bag_shop_panel.h"
#include "items/character/role_equip_panel.h"
#include "items/storage/storage_mgr.h"
#include "items/storage/storage_storage_panel.h"
#include "shop/store/store_mgr.h"
#include "shop/vip/vip_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstTabString = 400;
constexpr int kVipTooLowString = 50700;
constexpr int kWarehouseVipLevel = 4;
constexpr Color kSelectedVipColor{255, 255, 0};
constexpr float kDollIconScale = 1.2f;

void markAsVip(Node& look, float captionWidth, Color color) {
    constexpr float kFontSize = 18, kGap = 12;
    auto* mark = look.add<Text>("(vip)", kFontSize, color);
    // With a caption 80 wide and a mark 40 wide, the mark sits 40 + 40 + 12 = 92 to the right of
    // the middle.
    mark->setPosition(look.size().center() + Vec2(captionWidth / 2 + mark->width() + kGap, 0));
}

}  // namespace

bool BagLayer::init() {
    Widget* root = addLayout(*this, "bag_layer");
    if (!root) return false;
    root->get("button_close")->onTap([] { BagMgr::Inst()->CloseBagLayer(); });

    doll_ = make<RoleEquipPanel>(*root->getChild("panel_0"));
    store_ = make<BagShopPanel>(*root->getChild("panel_1"));
    warehouse_ = make<StorageStoragePanel>(*root->getChild("panel_2"));
    grid_ = make<BagMainPanel>(*root->getChild("bag_panel"));
    // The tabs, LoadData and the accessors use these panels without a check, so init fails here if
    // one is missing.
    if (!doll_ || !store_ || !warehouse_ || !grid_) return false;
    doll_->SetShowIconScale(kDollIconScale);
    buildTabs(*root);

    StorageMgr::Inst()->setViewMode(StorageMgr::ViewMode::Remote);
    StoreMgr::Inst()->RequestBagStoreData();
    StorageMgr::Inst()->Send_MSG_STORAGE_DATA_REQUEST();
    return true;
}

void BagLayer::buildTabs(Widget& root) {
    // The tab's number picks its page, "panel_0" to "panel_2", its caption, strings 400 to 402,
    // and its entry in SetLayerType's array, so all of these must keep the order of BagMgr::Tab.
    for (int tab = 0; tab < BagMgr::kTabCount; ++tab)
        tabs_.addPair(root, "tag_btn_", root.getChild(numbered("panel_", tab)), tr(kFirstTabString + tab));
    tabs_.onTap([this](int tab) { TypeButtonCallBack(tab); });

    // The selected look and the plain button each need a mark of their own; both are placed by the
    // same caption width.
    const TabStrip::Tab& tab = tabs_.at(BagMgr::kWarehouseTab);
    const float captionWidth = captionOf(*tab.selectedLook)->width();
    markAsVip(*tab.selectedLook, captionWidth, kSelectedVipColor);
    markAsVip(*tab.button, captionWidth, ColorMgr::Inst()->GetColor(kTabCaptionColor));
}

void BagLayer::LoadData() {
    grid_->LoadData();
    doll_->LoadData();
    store_->LoadData();
    warehouse_->LoadData();
}

// Below VIP level 4 a tap on the warehouse tab ends in a hint, before SetLayerType is reached.
void BagLayer::TypeButtonCallBack(int tab) {
    if (tab == BagMgr::kWarehouseTab && VipMgr::Inst()->vipLevel() < kWarehouseVipLevel)
        return showHint(tr(kVipTooLowString));
    SetLayerType(tab);
}

void BagLayer::SetLayerType(int tab) {
    // The number indexes the array of pages below, so one out of range is dropped before anything
    // changes.
    if (tab < 0 || tab >= BagMgr::kTabCount) return;
    tabs_.select(tab);
    BasePanel* const pages[] = {doll_.get(), store_.get(), warehouse_.get()};
    pages[tab]->UpdatePanelView();
    grid_->SetFuncType(tab);
}

void BagLayer::UpdateSuperEquipVisible() {
    doll_->SetBodyWeapon();
    doll_->PutOnWing();
}
