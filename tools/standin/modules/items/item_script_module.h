// The item scripts that request 5286 runs, told apart by Param3.
#pragma once

#include "standin/server/module.h"

namespace standin {

class ItemScriptModule : public Module {
public:
    explicit ItemScriptModule(Realm& realm);

private:
    void run(Player& player, const Request& request);
};

}  // namespace standin
