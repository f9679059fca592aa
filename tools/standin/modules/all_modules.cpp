#include "standin/modules/all_modules.h"

#include "standin/modules/console_module.h"
#include "standin/server/realm.h"

namespace standin {

// A role entering the world meets the modules in this order.
void addAllModules(Realm& realm) {
    realm.add<ConsoleModule>();
}

}  // namespace standin
