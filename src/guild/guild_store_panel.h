// The store tab of the guild window: the guild store's goods, sold for the player's guild contribution.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "common/kit/paged_grid.h"
#include "common/windows/base_panel.h"
#include "engine/ui/widgets.h"

class ButtonSlider;

class GuildStorePanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;
    void selectOneItem(int itemId);
    void updateTotalCost();
    void updateContribute();
    int selectedItem() const { return selected_; }

private:
    // Pointers into one cell's widget tree; they own nothing and are of use only while that cell
    // exists.
    struct GuildStoreItemUI {
        int itemId = 0;
        engine::Widget* select = nullptr;
        engine::Widget* icon = nullptr;
        engine::Text* name = nullptr;
        engine::Text* price = nullptr;
    };

    void guildStoreBuyCallBack();
    static void OperationCheck(int itemId);
    void InitPointer(int pageCount);

    engine::PageView* pages_ = nullptr;
    engine::Widget* picture_ = nullptr;
    engine::Node* dotHolder_ = nullptr;
    // Indexed by the Value enum of the source file; init fills all seven.
    std::array<engine::Text*, 7> values_{};
    ButtonSlider* slider_ = nullptr;
    int count_ = 1;
    // Owned here, because init takes the model out of the page.
    engine::Ref<engine::Widget> template_;
    // By item id; emptied and refilled on each UpdatePanelView.
    std::map<int, GuildStoreItemUI> cells_;
    PagedGrid grid_;
    // -1 until the first selection.
    int selected_ = -1;
    int lastShown_ = -1;
    int64_t total_ = 0;
    // A copy of the guild's figure, taken by updateContribute.
    int64_t contribution_ = 0;
};
