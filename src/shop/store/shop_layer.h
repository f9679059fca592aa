// The merchant's shop, whose wares are paid in gold.
#pragma once

#include "shop/store/shop_window.h"

class ShopLayer : public ShopWindow {
public:
    bool init() override;
};
