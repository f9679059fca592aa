/*
 * Opens the forging window with four tabs and ties each to a page and a panel by the same index.
 * init() pairs the tabs with their pages, then makes the panels. A tapped tab is selected and,
 * except for the equipment tab, its data are requested; UpdateLayer() lets the panel of a tab
 * redraw.
 */
#include "items/forging/forging_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "items/forging/forging_bead_panel.h"
#include "items/forging/forging_equip_panel.h"
#include "items/forging/forging_list_panels.h"
#include "items/forging/forging_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstTabString = 1400;

}  // namespace

bool ForgingLayer::init() {
    Widget* root = addLayout(*this, "forging_layer");
    if (!root) return false;
    Widget* window = root->get("forging_layer");
    window->get("button_close")->onTap([] { ForgingMgr::Inst()->CloseForgingLayer(); });
    std::array<Widget*, kTabs> pages{};
    for (int tab = 0; tab < kTabs; ++tab) {
        pages[tab] = window->get(numbered("panel_", tab));
        tabs_.addPair(*window, "tag_", pages[tab], tr(kFirstTabString + tab),
                      {.selectedColor = kSelectedTabCaptionColor});
    }
    tabs_.onTap([this](int tab) { TagButtonCallBack(tab); });
    // Selects directly, not through TagButtonCallBack(), so opening the window sends no request.
    SetLayerTag(ForgingMgr::kEquipTab);
    panels_ = {make<ForgingEquipPanel>(*pages[0]), make<ForgingRunePanel>(*pages[1]),
               make<ForgingShieldPanel>(*pages[2]), make<ForgingBeadPanel>(*pages[3])};
    return true;
}

void ForgingLayer::SetLayerTag(int tab) {
    tabs_.select(tab);
}

void ForgingLayer::TagButtonCallBack(int tab) {
    SetLayerTag(tab);
    // The equipment tab gets its rules from ForgingDataMgr, so it asks the server for nothing.
    if (tab != ForgingMgr::kEquipTab) ForgingMgr::Inst()->Send_MSG_CS_FORGING_DATA_REQUEST(tab);
}

void ForgingLayer::UpdateLayer(int tab) {
    if (tab < 0 || tab >= kTabs || !panels_[tab]) return;
    panels_[tab]->UpdatePanelView();
}
