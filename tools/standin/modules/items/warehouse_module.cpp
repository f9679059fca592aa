/*
 * Moves items between a player's bag and warehouse and lists what the warehouse holds. Both are
 * maps by item id in the same Belongings. Storing joins a stack onto a like one or else moves the
 * entry over, picking out goes back through Inventory, and the two listing requests send the same
 * records under different message numbers.
 */
#include "standin/modules/items/warehouse_module.h"

#include "standin/modules/items/inventory.h"
#include "standin/modules/world/population.h"

namespace standin {
namespace {

enum RequestId { kNpcCommand = 1011, kStore = 1031, kPickOut = 1032, kQueryRemote = 5082 };

enum MessageId {
    kStored = 701,
    kWarehouseFull = 702,
    kStoreRefused = 703,
    kOpened = 704,
    kPickedOut = 705,
    kPickOutRefused = 706,
    kBagFull = 707,
    kRemoteList = 717,
    kStacked = 928,
    kCountChanged = 6031,
};

constexpr size_t kSlots = 48;
constexpr int kOntoStack = 2;
constexpr int kInWarehouse = 1;

void sendList(Player& player, MessageId id) {
    const auto records = itemRecords(player.state<Belongings>().warehouse);
    // The client refuses a list without a body. A lone separator is a list of nothing.
    player.send({.id = id, .recog = kWarehouseKeeper, .records = records, .raw = records.empty() ? "/" : ""});
}

void store(Player& player, const Request& request) {
    Belongings& owned = player.state<Belongings>();
    const Inventory inventory(player);
    const Item* item = inventory.findInBag(request.param1);
    if (!item) return player.send({kStoreRefused});

    // Stacking is tried before the check for room, so a full warehouse still takes what fits onto
    // a stack there. Storing 20 bound potions onto 35 bound ones of that type makes 55, under the
    // id of the stored stack.
    for (auto& [id, stack] : owned.warehouse) {
        if (inventory.typeOf(stack).isEquipment() || stack.type != item->type || stack.bound != item->bound)
            continue;
        stack.count += item->count;
        owned.bag.erase(request.param1);
        player.send({kStacked, kOntoStack});
        return player.send({kCountChanged, id, stack.count, kInWarehouse});
    }
    if (owned.warehouse.size() >= kSlots) return player.send({kWarehouseFull});
    // The entry moves over whole and keeps its id.
    owned.warehouse.insert(owned.bag.extract(request.param1));
    player.send({kStored});
}

void pickOut(Player& player, const Request& request) {
    auto& warehouse = player.state<Belongings>().warehouse;
    const auto entry = warehouse.find(request.param1);
    if (entry == warehouse.end()) return player.send({kPickOutRefused});
    // The item is given before it is erased, so a full bag leaves it in the warehouse.
    if (!Inventory(player).give(entry->second)) return player.send({kBagFull});
    warehouse.erase(entry);
    player.send({kPickedOut, request.param1});
}

}  // namespace

WarehouseModule::WarehouseModule(Realm& realm) : Module(realm) {
    on(kStore, store);
    on(kPickOut, pickOut);
    on(kQueryRemote, [](Player& player, const Request&) { sendList(player, kRemoteList); });
    on(kNpcCommand, [](Player& player, const Request& request) {
        // Other commands get no answer from this handler.
        if (request.body == "@storage") sendList(player, kOpened);
    });
}

}  // namespace standin
