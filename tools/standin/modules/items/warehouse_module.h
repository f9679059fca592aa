// The warehouse, at its keeper and from the bag window.
#pragma once

#include "standin/server/module.h"

namespace standin {

class WarehouseModule : public Module {
public:
    explicit WarehouseModule(Realm& realm);
};

}  // namespace standin
