// The mount, fed with fodder, and the divine artifact, fed with evolution stones.
#pragma once

#include "standin/server/module.h"

namespace standin {

class GrowthModule : public Module {
public:
    explicit GrowthModule(Realm& realm);
};

}  // namespace standin
