/*
 * Hands each script on to the module that holds its logic, evolution to the realm's
 * ReinforceModule instance and the gift choice to a static function of BatchModule, and keeps no
 * state of its own.
 */
#include "standin/modules/items/item_script_module.h"

#include "standin/modules/items/batch_module.h"
#include "standin/modules/items/reinforce_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

constexpr int kItemScript = 5286;

// Param3 of the request.
enum Script { kEvolve = 1001, kChooseGift = 1002 };

}  // namespace

ItemScriptModule::ItemScriptModule(Realm& realm) : Module(realm) {
    on(kItemScript, &ItemScriptModule::run);
}

void ItemScriptModule::run(Player& player, const Request& request) {
    switch (request.param3) {
        case kEvolve:
            return realm().module<ReinforceModule>().evolve(player, request);
        case kChooseGift:
            return BatchModule::giveChoice(player, request);
        // An id without a case is dropped without a reply.
        default:
            return;
    }
}

}  // namespace standin
