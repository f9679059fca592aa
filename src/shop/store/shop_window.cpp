/*
 * Ties a strip of tabs to the panels behind them and passes updates on to those panels. load must
 * succeed before a tab is added, since the pages are looked up in its layout.
 */
#include "shop/store/shop_window.h"

#include <algorithm>

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"

using namespace engine;

namespace {
const TabCaptionLook kTabLook{.selectedColor = kSelectedTabCaptionColor};
}  // namespace

bool ShopWindow::load(std::string_view layoutName, std::function<void()> close) {
    root_ = addLayout(*this, layoutName);
    if (!root_) return false;
    root_->get("close_btn")->onTap(std::move(close));
    tabs_.onTap([this](int tab) { SetLayerTag(tab); });
    return true;
}

Widget& ShopWindow::addPage(int captionString) {
    // The count before addPair is the new tab's index. addTab stores the panel right after, so
    // tabs_ and panels_ keep the same order and SetLayerTag can use one index for both.
    Widget* page = root_->get(numbered("panel_", tabs_.count()));
    tabs_.addPair(*root_, "tag_", page, tr(captionString), kTabLook);
    return *page;
}

void ShopWindow::SetLayerTag(int tab) {
    if (tab < 0 || tab >= tabs_.count()) return;
    panels_[tab]->UpdatePanelView();
    tabs_.select(tab);
}

void ShopWindow::UpdateMoney() {
    for (const auto& panel : panels_) panel->UpdateMoney();
}

ShopItemPanel* ShopWindow::panelOf(int shopTag) const {
    const auto match =
        std::ranges::find_if(panels_, [=](const auto& panel) { return panel->shopTag() == shopTag; });
    return match == panels_.end() ? nullptr : match->get();
}
