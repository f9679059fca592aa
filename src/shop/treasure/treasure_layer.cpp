/*
 * Builds the two tabs of the window and hands each panel to the manager of its topic, which can
 * then reach it. Taps and outside callers both switch tabs through `SetLayerTag`, which refreshes
 * a panel before showing it.
 */
#include "shop/treasure/treasure_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "shop/treasure/treasure_lottery_mgr.h"
#include "shop/treasure/treasure_lottery_panel.h"
#include "shop/treasure/treasure_mgr.h"
#include "shop/treasure/treasure_store_mgr.h"
#include "shop/treasure/treasure_store_panel.h"

using namespace engine;

namespace {
constexpr int kFirstTitleString = 20501;
constexpr int kTabCount = 2;
constexpr float kTabFontSize = 28;
}  // namespace

bool TreasureLayer::init() {
    Widget* root = addLayout(*this, "treasure_layer");
    if (!root) return false;
    root->get("main_panel")->get("btn_close")->onTap([] { TreasureMgr::inst()->CloseTreasureLayer(); });
    initViewTag(*root);

    lottery_ = make<TreasureLotteryPanel>(*root->getChild("panel_0"));
    if (lottery_) TreasureLotteryMgr::inst()->SetPanel(lottery_.get());
    store_ = make<TreasureStorePanel>(*root->getChild("panel_1"));
    if (store_) TreasureStoreMgr::inst()->SetPanel(store_.get());
    return true;
}

// Each tab is tied by number to its panel and title: tab 1 gets "panel_1" and string 20502. The
// title strings must therefore stay consecutive.
void TreasureLayer::initViewTag(Widget& root) {
    Widget* tabs = root.get("main_panel");
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabs_.addPair(*tabs, "tag_", root.getChild(numbered("panel_", tab)), tr(kFirstTitleString + tab),
                      {.fontSize = kTabFontSize, .selectedColor = kSelectedTabCaptionColor});
    }
    tabs_.onTap([this](int tab) { SetLayerTag(tab); });
}

void TreasureLayer::SetLayerTag(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    BasePanel* panel = tab == 0 ? static_cast<BasePanel*>(lottery_.get()) : store_.get();
    // A panel that could not be made is skipped, but its tab is still selected.
    if (panel) panel->UpdatePanelView();
    tabs_.select(tab);
}
