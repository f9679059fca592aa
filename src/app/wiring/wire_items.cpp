#include "app/states/world_steps.h"
#include "app/wiring/wiring.h"
#include "common/tables/item_data_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/storage/storage_mgr.h"

namespace app {
namespace {

void wireItemTable() {
    ItemDataMgr::sources().bagItemLevel = [](int itemId, bool special) {
        const auto* item = playerItemController::Inst()->findBagItem(itemId);
        if (!item) return 0;
        return special ? item->specialLevel : item->reinforceLevel;
    };
}

}  // namespace

void wireItems(WorldSteps& steps) {
    wireItemTable();
    steps.handOver<BagMgr>(Enter::BagMgr);
    steps.cleanUp<BagMgr>(Leave::BagMgr);
    steps.handOver<StorageMgr>(Enter::StorageMgr);
    steps.cleanUp<playerItemController>(Leave::playerItemController);
}

}  // namespace app
