/*
 * Passes refresh calls on to the points store panel through a weak pointer, so a call does nothing
 * while no panel is held.
 */
#include "shop/treasure/treasure_store_mgr.h"

#include "shop/treasure/treasure_store_panel.h"

TreasureStoreMgr* TreasureStoreMgr::inst() {
    return base::singleton<TreasureStoreMgr>();
}

void TreasureStoreMgr::SetPanel(TreasureStorePanel* panel) {
    panel_ = panel;
}

void TreasureStoreMgr::UpdateScore() {
    if (auto* panel = panel_.get()) panel->UpdateMoney();
}

void TreasureStoreMgr::UpdateItems() {
    if (auto* panel = panel_.get()) panel->UpdateItems();
}
