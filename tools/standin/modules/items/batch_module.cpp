#include "standin/modules/items/batch_module.h"

#include <fmt/format.h>

#include "standin/modules/items/inventory.h"
#include "standin/modules/items/items_module.h"
#include "standin/server/realm.h"
#include "standin/server/script.h"

namespace standin {
namespace {

enum RequestId { kUse = 1006, kDecompose = 1056, kBatchUse = 5167 };
enum MessageId { kUsedUp = 635, kDecomposed = 5213 };

constexpr int kChestOfChoice = 63;
constexpr int kGiftOffer = 1400;  // Recog of the script message
constexpr int kBroken = 0, kCannot = 1;
constexpr int kCrystal = 4;

struct Gift {
    std::string_view name;
    int count;
};
constexpr Gift kGifts[] = {{"Great Healing Potion", 20}, {"Evolution Stone", 5}, {"Mount Fodder", 30}};

void useMany(ItemsModule& items, Player& player, const Request& request) {
    for (int i = 0; i < request.param1; ++i)
        if (!items.use(player, request.recog)) break;
}

// Breaks that many of a stack down into crystals, one for each; the rest of the stack stays.
void decompose(Player& player, const Request& request) {
    Inventory inventory(player);
    const Item* stack = inventory.findInBag(request.recog);
    if (!stack || request.param1 < 1 || request.param1 > stack->count)
        return player.send({kDecomposed, kCannot});
    const int stackId = stack->id;
    // Crystals go into the purse, so they need no room in the bag.
    if (!inventory.give(kCrystal, request.param1)) return player.send({kDecomposed, kCannot});
    inventory.takeFrom(stackId, request.param1);
    player.send({kDecomposed, kBroken});
}

void offerGifts(Player& player, int chestId) {
    const Item* chest = Inventory(player).findInBag(chestId);
    if (!chest || chest->type != kChestOfChoice) return;
    std::string entries;
    for (size_t i = 0; i < std::size(kGifts); ++i)
        entries += fmt::format("{}{}:{}:{}", i ? "," : "", i + 1, kGifts[i].name, kGifts[i].count);
    player.send(script::line(kGiftOffer, fmt::format("{};{}", chestId, entries)));
}

}  // namespace

BatchModule::BatchModule(Realm& realm) : Module(realm) {
    auto& items = realm.module<ItemsModule>();
    on(kBatchUse, [&items](Player& player, const Request& request) { useMany(items, player, request); });
    on(kDecompose, decompose);
    // Opening the chest only offers its gifts; the choice takes it.
    items.onUse(
        kChestOfChoice, [](Player&, std::string_view) { return true; }, false);
    on(kUse, [](Player& player, const Request& request) { offerGifts(player, request.recog); });
}

void BatchModule::giveChoice(Player& player, const Request& request) {
    const base::Fields parts = base::split(request.body.c_str(), ':');
    Inventory inventory(player);
    const Item* chest = inventory.findInBag(parts.number(0));
    const int choice = parts.number(1);
    if (!chest || chest->type != kChestOfChoice || choice < 1 || choice > int(std::size(kGifts))) return;
    const Gift& gift = kGifts[choice - 1];
    const ItemType* type = inventory.types().find(gift.name);
    if (!type) return;
    // The chest goes first, as a use takes an item, so that the client's line on what was used names the
    // chest and not the gift that then joins a stack.
    const int chestId = chest->id;
    if (chest->count > 1) {
        inventory.takeFrom(chestId, 1);
    } else {
        player.state<Belongings>().bag.erase(chestId);
        player.send({kUsedUp, chestId});
    }
    if (!inventory.give(type->id, gift.count)) inventory.give(kChestOfChoice);
}

}  // namespace standin
