/*
 * Adapts the shared shop item panel to wares that are paid in treasure score: it supplies the
 * balance, the message for a balance that is too small and the request for the list.
 */
#include "shop/treasure/treasure_store_panel.h"

#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "shop/store/store_mgr.h"
#include "shop/treasure/treasure_mgr.h"
#include "shop/treasure/treasure_store_mgr.h"

namespace {
constexpr int kTooFewPointsString = 20518;
}  // namespace

TreasureStorePanel::TreasureStorePanel(engine::Widget& page)
    : ShopItemPanel(page, store::kTreasureStore, kMallBuyString) {}

TreasureStorePanel::~TreasureStorePanel() {
    // A later refresh from the manager then finds no panel and does nothing.
    TreasureStoreMgr::inst()->Clear();
}

bool TreasureStorePanel::init() {
    if (!ShopItemPanel::init()) return false;
    // The score is earned by drawing, never bought.
    layout().get("recharge_btn")->setVisible(false);
    return true;
}

void TreasureStorePanel::UpdatePanelView() {
    // Each showing starts again from the first item.
    SelectedOneItem(0);
    StoreMgr::Inst()->RequestTreasureData();
}

int64_t TreasureStorePanel::funds() const {
    return TreasureMgr::inst()->treasureScore();
}

void TreasureStorePanel::onShortfall() {
    MessageMgr::Inst()->ShowSystemMsg(tr(kTooFewPointsString));
}
