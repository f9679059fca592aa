// The page that every shop window shows: wares in pages of eight, the chosen one in detail, a count and
// "Buy".
#pragma once

#include "common/kit/paged_grid.h"
#include "common/windows/base_panel.h"
#include "shop/store/store_protocol.h"

class ButtonSlider;
class GoodsItem;

// Works on a layout made from the template "shop_page". A shop derives from it to name its list and currency.
class ShopItemPanel : public BasePanel {
public:
    bool init() override;
    // Draws the list that is held.
    void UpdatePanelView() override { UpdateItems(); }

    store::Tag shopTag() const { return shopTag_; }
    void UpdateItems();
    void UpdateOneItemByIndex(int index);
    void UpdateShowItem();
    void UpdateMoney();

protected:
    static constexpr int kMallBuyString = 20516;
    static constexpr int kShopBuyString = 20600;

    ShopItemPanel(engine::Widget& layout, store::Tag tag, int buyString)
        : BasePanel(layout), shopTag_(tag), buyString_(buyString) {}

    // What the player has of the shop's currency.
    virtual int64_t funds() const = 0;
    virtual void onShortfall() = 0;
    // Opening the VIP window closes the shop.
    static void goToRecharge();
    void SelectedOneItem(int index);

private:
    struct Row {
        engine::Widget* widget;
        GoodsItem* cell;
    };

    void addCountSlider();
    void addRow();
    void InitOneItem(const Row& row, const store::StoreItem& entry);
    void UpdateTotalCost();
    void showDescription(std::string_view text, engine::Color color);
    void BuyBtnCallBack();
    // Null when the list is empty, or is no longer the one that the rows show.
    const store::StoreItem* selectedEntry() const;

    store::Tag shopTag_;
    int buyString_;
    engine::PageView* pages_ = nullptr;
    engine::Widget* rowModel_ = nullptr;
    engine::ListView* description_ = nullptr;
    ButtonSlider* slider_ = nullptr;
    GoodsItem* shownCell_ = nullptr;
    PagedGrid grid_;
    std::vector<Row> rows_;
    int selected_ = 0;
    int count_ = 1;
};

// The picture that marks an entry as limited or sold out; empty for one without a limit.
std::string limitMarkImage(const store::StoreItem& entry);
