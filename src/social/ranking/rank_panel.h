// One ranking board on its tab: a page of rows at a time, the player's own row, and the next pages on
// dragging to the bottom. The person and level boards differ only in their number.
#pragma once

#include <string>

#include "common/kit/row_list.h"
#include "common/windows/base_panel.h"
#include "engine/ui/widgets.h"
#include "social/ranking/rank_protocol.h"

class RankPanel : public BasePanel {
public:
    RankPanel(engine::Widget& layout, int board) : BasePanel(layout), board_(board) {}

    bool init() override;
    // Asks for the first page.
    void UpdatePanelView() override;
    void ClosePanelView() override { RemoveAllItems(); }

    void AddRankItem(const ranking::RankItemData& record);
    void SetMainPlayerRank(const ranking::RankItemData& record);
    void RemoveAllItems();
    void AddNextPageItem();
    void RemoveNextPageItem();

private:
    void fillRow(engine::Widget& row, const ranking::RankItemData& record) const;
    void showRank(engine::Widget& row, int rank) const;
    void ListViewCallBack(engine::ScrollView::Event event);
    void itemTouchCallBack(int index);
    void askForNextPage();

    int board_;
    engine::ListView* list_ = nullptr;
    engine::Widget* nextPage_ = nullptr;
    engine::Widget* ownRow_ = nullptr;
    RowList rows_;
    std::string ownName_;
    engine::Color nameColor_;
    int rowNumber_ = 0;  // never reset
    bool dragging_ = false;
    int page_ = 0;
};

using RankPersonPanel = RankPanel;
using RankLevelPanel = RankPanel;
