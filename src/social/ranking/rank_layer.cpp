/*
 * Builds the ranking window and passes what RankMgr receives on to the right board's panel.
 * Choosing a tab or a job filter makes the panel ask RankMgr for page 0; the rows come back later
 * through the methods that take a board index. Those indexes count from 0, while a panel's own
 * board number starts at kPersonBoard.
 */
#include "social/ranking/rank_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "social/ranking/rank_mgr.h"

using namespace engine;
using namespace ranking;

namespace {

constexpr int kFirstTabString = 2800;
// The filters count from 1, so their captions begin one string later, at 2811.
constexpr int kFirstFilterString = 2810;
const TabCaptionLook kTabLook{.fontSize = 26, .selectedColor = kSelectedTabCaptionColor};

}  // namespace

bool RankLayer::init() {
    Widget* root = addLayout(*this, "rank_layer");
    if (!root) return false;
    Widget* layout = root->get("rank_layer_layout");
    layout->get("btn_close")->onTap([] { RankMgr::Inst()->CloseRankLayer(); });

    for (int tab = 0; tab < std::ssize(panels_); ++tab) {
        Widget* page = layout->get(numbered("panel_", tab));
        page->setTouchable(false);
        tabs_.addPair(*layout, "layer_tag_", page, tr(kFirstTabString + tab), kTabLook);
        panels_[tab] = make<RankPanel>(*page, tab + kPersonBoard);
    }
    tabs_.onTap([this](int tab) { SetLayerTag(tab); });

    for (int filter = kAllJobs; filter <= kJobFilterCount; ++filter) {
        Widget* button = layout->get(numbered("profession_", filter));
        button->setTag(filter);
        button->get<Text>("txt")->setText(tr(kFirstFilterString + filter));
        filters_[filter].pointer = button->get<Node>("pointer");
        filters_[filter].pointer->setVisible(filter == kAllJobs);
        button->onTap([this, filter] { ChooseProfessionCallBack(filter); });
    }
    // Needs the panels and tabs set up above, because it asks for the first board's rows straight
    // away.
    SetLayerTag(0);
    return true;
}

void RankLayer::SetLayerTag(int tab) {
    const int shown = tab == kCurrentTab ? tabs_.current() : tab;
    // An index without a panel leaves the shown tab and its rows alone.
    if (!panel(shown)) return;
    panel(shown)->UpdatePanelView();
    // tabs_.current() is still the old tab here, so this must run before select. On a reload both
    // are the same panel: its old rows go now, and the reply brings the new ones.
    if (RankPanel* current = panel(tabs_.current())) current->ClosePanelView();
    tabs_.select(shown);
}

void RankLayer::ChooseProfessionCallBack(int filter) {
    // Stores the filter and reloads the shown tab through SetLayerTag(kCurrentTab).
    RankMgr::Inst()->SetProfession(filter);
    for (int each = kAllJobs; each <= kJobFilterCount; ++each)
        filters_[each].pointer->setVisible(each == filter);
}

RankPanel* RankLayer::panel(int board) const {
    // The null result is what lets the methods below ignore a bad index, such as the -1 that
    // RankMgr passes for an invalid board.
    return board >= 0 && board < std::ssize(panels_) ? panels_[board].get() : nullptr;
}

void RankLayer::SetMainPlayerRank(const RankItemData& record, int board) {
    if (RankPanel* page = panel(board)) page->SetMainPlayerRank(record);
}

void RankLayer::AddRankItems(std::span<const RankItemData> records, int board) {
    RankPanel* page = panel(board);
    if (!page) return;
    for (const RankItemData& record : records) page->AddRankItem(record);
}

void RankLayer::RemoveAllItems(int board) {
    if (RankPanel* page = panel(board)) page->RemoveAllItems();
}

void RankLayer::AddNextPageItem(int board) {
    if (RankPanel* page = panel(board)) page->AddNextPageItem();
}

void RankLayer::RemoveNextPageItem(int board) {
    if (RankPanel* page = panel(board)) page->RemoveNextPageItem();
}
