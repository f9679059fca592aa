/*
 * Supplies the mall's two pages, which differ in list, currency and what happens when funds fall
 * short. Showing a page asks the server for its list; the rows are drawn later, when StoreMgr has
 * the last page and calls UpdateItems on the panel.
 */
#include "shop/store/store_layer.h"

#include "common/hints/hint_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "shop/store/store_mgr.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kIngotTabString = 350;
constexpr int kVoucherTabString = 351;
constexpr int kTooFewVouchersString = 369;
constexpr int kTooFewIngotsString = 20510;
constexpr int kRechargeString = 20513;

class StoreIngotPanel : public ShopItemPanel {
public:
    explicit StoreIngotPanel(engine::Widget& page) : ShopItemPanel(page, store::kIngotMall, kMallBuyString) {}

    void UpdatePanelView() override {
        // The base class would draw the held list at once; here the rows wait for the answer, and
        // until then just the selection goes back to the first ware.
        StoreMgr::Inst()->RequestStoreData();
        SelectedOneItem(0);
    }

private:
    int64_t funds() const override { return PlayerPropertyMgr::Inst()->GetSample()->ingots; }

    void onShortfall() override { ShowRechargePrompt(); }

    void ShowRechargePrompt() {
        HintMgr::Inst()->addHintEventListener(*this, [](HintEventType event, int, int) {
            // Any other answer to the box leaves the mall as it is.
            if (event == HintEventType::Confirm) goToRecharge();
        });
        HintMgr::Inst()->ShowHint(HintKind::Box, tr(kTooFewIngotsString), tr(kRechargeString));
    }
};

class StoreGiftPanel : public ShopItemPanel {
public:
    explicit StoreGiftPanel(engine::Widget& page)
        : ShopItemPanel(page, store::kVoucherMall, kMallBuyString) {}

    void UpdatePanelView() override {
        StoreMgr::Inst()->RequestStoreGiftData();
        SelectedOneItem(0);
    }

private:
    int64_t funds() const override { return PlayerPropertyMgr::Inst()->GetSample()->liquan; }
    void onShortfall() override { MessageMgr::Inst()->ShowSystemMsg(tr(kTooFewVouchersString)); }
};

}  // namespace

bool StoreLayer::init() {
    if (!load("store_layer", [] { StoreMgr::Inst()->CloseStoreLayer(); })) return false;
    addTab<StoreIngotPanel>(kIngotTabString);
    addTab<StoreGiftPanel>(kVoucherTabString);
    // No tab is selected here, as CreateStoreLayer does that after opening. Selecting one here as
    // well would send a second fetch.
    return true;
}
