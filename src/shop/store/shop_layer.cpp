/*
 * Supplies the gold shop's one page, with the player's gold as its funds and a hint when it falls
 * short; drawing and buying are left to ShopItemPanel.
 */
#include "shop/store/shop_layer.h"

#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "shop/store/store_mgr.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kTabString = 360;
constexpr int kTooLittleGoldString = 20623;

class ShopFirstPanel : public ShopItemPanel {
public:
    explicit ShopFirstPanel(engine::Widget& page) : ShopItemPanel(page, store::kNpcShop, kShopBuyString) {}

private:
    int64_t funds() const override { return PlayerPropertyMgr::Inst()->GetSample()->gold; }
    void onShortfall() override { showHint(tr(kTooLittleGoldString)); }
};

}  // namespace

bool ShopLayer::init() {
    if (!load("shop_layer", [] { StoreMgr::Inst()->CloseShopLayer(); })) return false;
    addTab<ShopFirstPanel>(kTabString);
    // Must follow addTab, because a tab that does not exist yet is ignored. It draws the rows from
    // the list already held.
    SetLayerTag(0);
    return true;
}
