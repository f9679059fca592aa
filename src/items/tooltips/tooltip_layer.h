// Base of the two tooltips: the item's cell, name and level, the docked menu, and closing on a tap outside.
#pragma once

#include <functional>

#include "common/tables/item_data_mgr.h"
#include "engine/ui/widgets.h"
#include "items/tooltips/tooltip_sources.h"

class GoodsItem;

class TooltipLayer : public engine::Layer {
public:
    struct Subject {
        int typeId = 0;
        ItemViewSource source = ItemViewSource::TypeOnly;
        int itemId = kNoRecord;
        bool withMenu = false;
    };

    static constexpr int kNoRecord = -1;

    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    TooltipLayer(const Subject& subject, TooltipSource lookup, std::function<void()> close);

    // Loads the layout, takes its size and puts the item's cell on "item_icon".
    bool build(std::string_view layoutName);
    void showNameAndLevel(std::string_view nameWidget);
    // Empties the button's own title in favour of an outlined one.
    engine::Button* bindButton(std::string_view name, int stringId, float fontSize,
                               std::function<void()> action);
    // Only an item that the player has at hand can be used or worn.
    bool isAtHand() const;
    // The record of the item shown, from where its source keeps it. Null when there is none.
    virtual const ItemRecord* subjectRecord() const;

    const Subject subject_;
    const TooltipSource lookup_;
    const ItemDataMgr::ItemInfo* const type_;  // null for an unknown type
    engine::Widget* root_ = nullptr;
    GoodsItem* cell_ = nullptr;

private:
    std::function<void()> close_;
};
