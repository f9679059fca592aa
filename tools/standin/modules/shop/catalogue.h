// What the mall, the bag's store, the merchant and the quartermaster sell.
#pragma once

#include "standin/modules/shop/store_module.h"

namespace standin {

// By shop tag.
std::map<int, Shop> sampleShops();

}  // namespace standin
