// The console commands that belong to no feature: pushing any message, and cutting the connection.
#pragma once

#include "standin/server/module.h"

namespace standin {

class ConsoleModule : public Module {
public:
    explicit ConsoleModule(Realm& realm);
};

}  // namespace standin
