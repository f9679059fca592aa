// The battlefield's shop, whose wares are paid in battle money.
#pragma once

#include "shop/store/shop_window.h"

class BattleShopLayer : public ShopWindow {
public:
    bool init() override;

    void UpdateFirstPanelItems();
    void UpdateFirstShowItem();
    void UpdateFirstItemLimitFlagByIndex(int index);

private:
    ShopItemPanel& firstPanel() const;
};
