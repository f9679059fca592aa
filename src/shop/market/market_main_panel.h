// The market list: the categories on the left, a page of offers in five columns, and the search.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "common/windows/base_panel.h"

class MarketMainPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    // A page has arrived.
    void UpdatePanelView() override;

private:
    // mainEntries_ is indexed with kEquipment and kItems; kNone means that both categories are
    // folded.
    enum Category { kNone = -1, kEquipment = 0, kItems = 1 };

    struct Row {
        int itemId;
        int typeId;
        engine::Widget* widget;
    };

    void InitTitleList();
    engine::Ref<engine::Widget> makeEntry(std::string_view image, int stringId, int tag,
                                          std::function<void(int tag)> onTap);
    // Rebuilds the list from kept entries: each main entry, followed by its subentries if it is
    // the open one.
    void UpdateTitleList();
    void CategoryCallBack(int category);
    void CategoryEquipCallBack(int tag);
    void CategoryItemCallBack(int tag);
    void OnItemPagePrev();
    void OnItemPageNext();
    // Moves the mark to the entry even when MarketMgr declines to ask again.
    void askForType(int type, engine::Widget& entry);
    void SearchCallBack();
    engine::Widget& addRow(std::function<void(engine::Widget& sender)> onTap);
    void addPageRow(int stringId, std::function<void()> onTap);
    void SaleItemCallBack(int position, engine::Widget& row);

    engine::ListView* categories_ = nullptr;
    engine::ListView* offers_ = nullptr;
    // Overwritten by init with the headings' x; UpdatePanelView reads one for each of its five
    // cells.
    std::array<float, 5> columnX_{0.01f, 0.01f, 0.01f, 0.01f, 0.01f};
    int openCategory_ = kNone;
    engine::EditBox* search_ = nullptr;
    engine::Ref<engine::Widget> categoryMark_;
    engine::Ref<engine::Widget> rowMark_;
    // Kept here as well as in the list, because folding a category clears the list but must not
    // lose its entries.
    std::array<engine::Ref<engine::Widget>, 2> mainEntries_;
    std::vector<engine::Ref<engine::Widget>> equipEntries_;
    std::vector<engine::Ref<engine::Widget>> itemEntries_;
    std::vector<Row> rows_;
};
