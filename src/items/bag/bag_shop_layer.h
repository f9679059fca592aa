// The sell window: lists the bag's equipment, selects it by quality and sells the selection at once.
#pragma once

#include <array>
#include <map>

#include "common/kit/paged_grid.h"
#include "common/kit/popup.h"
#include "common/kit/tab_strip.h"
#include "common/tables/item_data_mgr.h"

class GoodsItem;
struct ItemRecord;

class BagShopLayer : public Popup {
public:
    bool init() override;

    // Lists the bag anew, and selects what the quality boxes ask for.
    void UpdateBagShopLayer();

private:
    enum Tab { kOrdinaryTab, kNobleTab, kTabCount };
    static constexpr int kQualityCount = 5;

    struct ShopItem {
        GoodsItem* cell = nullptr;
        const ItemDataMgr::ItemInfo* type = nullptr;
        bool reinforced = false;
        bool selected = false;

        void select(bool on);
    };
    // By item id.
    using Entries = std::map<int, ShopItem>;

    void buildTabs();
    void buildCheckBoxes();
    void setLayerType(int tab);
    Entries& shownEntries() { return entries_[tabs_.current()]; }

    void ClearItem();
    void addEntry(const ItemRecord& item, const ItemDataMgr::ItemInfo& type);
    void selectByBoxes();
    void checkBoxCallBack(int quality, bool checked);
    void toggle(int itemId);
    void UpdateMoney();
    void SellItem();

    engine::Widget* body_ = nullptr;
    TabStrip tabs_;
    std::array<PagedGrid, kTabCount> grids_;
    PageDots dots_;
    std::array<Entries, kTabCount> entries_;
    std::array<engine::CheckBox*, kQualityCount> qualityBoxes_{};
    engine::CheckBox* protectBox_ = nullptr;
};
