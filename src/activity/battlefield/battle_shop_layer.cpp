/*
 * Builds the battlefield shop as a window with a single tab, whose panel takes its funds from
 * BattleMgr and shows a hint when they fall short. The update methods all pass through
 * firstPanel() to that tab.
 */
#include "activity/battlefield/battle_shop_layer.h"

#include "activity/battlefield/battle_mgr.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"

namespace {

constexpr int kTabString = 20622;
constexpr int kTooLittleMoneyString = 20621;

class BattleShopFirstPanel : public ShopItemPanel {
public:
    explicit BattleShopFirstPanel(engine::Widget& page)
        : ShopItemPanel(page, store::kBattleShop, kShopBuyString) {}

private:
    int64_t funds() const override { return BattleMgr::Inst()->battleMoney(); }
    void onShortfall() override { showHint(tr(kTooLittleMoneyString)); }
};

}  // namespace

bool BattleShopLayer::init() {
    if (!load("battle_shop_layer", [] { BattleMgr::Inst()->CloseShopLayer(); })) return false;
    addTab<BattleShopFirstPanel>(kTabString);
    SetLayerTag(0);
    return true;
}

ShopItemPanel& BattleShopLayer::firstPanel() const {
    // The panel is dereferenced at once, so init() must have added the tab before an update method
    // is called.
    return *panelOf(store::kBattleShop);
}

void BattleShopLayer::UpdateFirstPanelItems() {
    firstPanel().UpdateItems();
}

void BattleShopLayer::UpdateFirstShowItem() {
    firstPanel().UpdateShowItem();
}

void BattleShopLayer::UpdateFirstItemLimitFlagByIndex(int index) {
    firstPanel().UpdateOneItemByIndex(index);
}
