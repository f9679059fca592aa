// The mall, with a tab of wares for ingots and one of wares for vouchers.
#pragma once

#include "shop/store/shop_window.h"

class StoreLayer : public ShopWindow {
public:
    bool init() override;
};
