// The points store tab of the treasure window, whose wares are paid in treasure score.
#pragma once

#include "shop/store/shop_item_panel.h"

class TreasureStorePanel : public ShopItemPanel {
public:
    explicit TreasureStorePanel(engine::Widget& page);
    ~TreasureStorePanel() override;

    bool init() override;
    // Asks for the list afresh each time the tab is selected.
    void UpdatePanelView() override;

private:
    int64_t funds() const override;
    void onShortfall() override;
};
