/*
 * Changes a role's Belongings and tells the client of each change with its own message. Giving
 * tries the purse first, then an existing stack, then free slots; taking goes through takeFrom,
 * which leaves the erasing of used-up stacks to remove. When a worn piece is removed or updated,
 * applyEquipment rebuilds the look and the bonuses from the whole worn map, so calling it again
 * does no harm. Belongings::add and the record functions send nothing, so their callers must.
 */
#include "standin/modules/items/inventory.h"

#include <algorithm>
#include <climits>

#include "base/bytes.h"
#include "standin/modules/world/scene.h"

namespace standin {
namespace {

enum MessageId { kAdded = 200, kBagList = 201, kRemoved = 202, kUpdated = 203, kCountChanged = 6031 };
enum Slot { kClothSlot = 0, kWeaponSlot = 1, kNobleWeaponSlot = 12, kWingSlot = 13 };

constexpr int kPercentPerLevel = 5;

// Adds in 64 bits, so that two large amounts stop at INT_MAX instead of overflowing. Only the
// upper end is capped.
int saturatedSum(int a, int b) {
    return int(std::min<int64_t>(int64_t{a} + b, INT_MAX));
}

}  // namespace

std::string itemRecord(const Item& item) {
    constexpr size_t kCountOffset = 31, kSpecialLevelOffset = 39, kBoundOffset = 91, kSize = 107;
    constexpr int kHighestLevel = 15;
    base::ByteWriter record;
    // The type travels plus 1, as the fodder's id does in the mount's record: type 43 is written
    // as 44.
    record.i32(item.id).u16(item.type + 1).padTo(kCountOffset).i32(item.count);
    record.padTo(kSpecialLevelOffset).i32(item.specialLevel).padTo(kBoundOffset).u8(item.bound);
    // The level is written as that many bytes of value 1. They start at offset 92, right after the
    // bound byte, and the 15 allowed at most end exactly at 107, so the clamp also keeps the
    // record's size.
    return record.bytes(std::string(std::clamp(item.level, 0, kHighestLevel), '\1')).padTo(kSize).str();
}

std::vector<std::string> itemRecords(const std::map<int, Item>& items) {
    std::vector<std::string> records;
    for (const auto& [key, item] : items) records.push_back(itemRecord(item));
    return records;
}

Item& Belongings::add(std::map<int, Item>& list, Item item) {
    // Id 0 stands for a new item. One counter serves bag, worn and warehouse, so the ids it hands
    // out don't clash between them; an item that brings its own id replaces an entry filed under
    // it.
    if (item.id == 0) item.id = nextId++;
    return list[item.id] = item;
}

Abilities Belongings::bonus() const {
    Abilities total;
    for (const auto& [slot, item] : worn) {
        // Level 3 gives 115 percent. The division comes after the multiplication and rounds down,
        // so a 7 becomes 805 / 100 = 8.
        const int percent = 100 + kPercentPerLevel * item.level;
        const ItemType& type = *types->find(item.type);
        const auto& ranges = type.abilities.ranges;
        // A weapon's defence columns hold its luck and accuracy.
        for (int i = slot == kWeaponSlot ? kAttack : kDefence; i < kAttributeCount; ++i) {
            total.ranges[i].low += ranges[i].low * percent / 100;
            total.ranges[i].high += ranges[i].high * percent / 100;
        }
        total.criticalRate += type.criticalRate * percent / 100;
        total.criticalDamage += type.criticalDamage * percent / 100;
    }
    return total;
}

Item* Inventory::findInBag(int itemId) const {
    const auto entry = owned_.bag.find(itemId);
    return entry == owned_.bag.end() ? nullptr : &entry->second;
}

Item* Inventory::findInBagOrWorn(int itemId) const {
    // The worn map is keyed by slot, not by id, so its items have to be searched one by one.
    for (auto& [slot, item] : owned_.worn) {
        if (item.id == itemId) return &item;
    }
    return findInBag(itemId);
}

int Inventory::count(int type) const {
    int sum = 0;
    for (const auto& [id, item] : owned_.bag) {
        if (item.type == type) sum = saturatedSum(sum, item.count);
    }
    return sum;
}

bool Inventory::give(int type, int count, bool bound) {
    return give({.type = type, .count = count, .bound = bound});
}

bool Inventory::give(Item item) {
    const ItemType* type = types().find(item.type);
    if (!type || item.count < 1) return false;
    // Currencies leave here, before any slot is looked for, so a full bag can't refuse them.
    if (pay(item.type, item.count)) return true;

    for (auto& [id, stack] : owned_.bag) {
        // Bound and unbound items of a type keep separate stacks, and equipment never stacks.
        if (type->isEquipment() || stack.type != item.type || stack.bound != item.bound) continue;
        stack.count = saturatedSum(stack.count, item.count);
        sendCount(stack);
        return true;
    }
    // Five pieces of equipment need five slots with a count of 1 each, while five potions need one
    // slot with a count of 5.
    const int slots = type->isEquipment() ? std::exchange(item.count, 1) : 1;
    // Tested for all pieces together, so that either all are added or none.
    if (slots > freeSlots()) return false;
    // Clearing the id after the first piece gives the others new ids; with the same id each would
    // overwrite the one before.
    for (int i = 0; i < slots; ++i, item.id = 0)
        player_.send({.id = kAdded, .body = itemRecord(owned_.add(owned_.bag, item))});
    return true;
}

bool Inventory::pay(int currency, int amount) {
    static const std::map<int, int Stats::*> purses = {{kGoldCoins, &Stats::gold},
                                                       {kIngots, &Stats::ingots},
                                                       {kBoundIngots, &Stats::coupons},
                                                       {kCrystal, &Stats::crystals},
                                                       {kHonourToken, &Stats::battleMoney}};
    if (!purses.contains(currency)) return false;
    int& purse = player_.state<Stats>().*purses.at(currency);
    purse = saturatedSum(purse, amount);
    sendMoney(player_);
    sendCurrencies(player_);
    return true;
}

bool Inventory::take(int type, int count) {
    // This check lets the search below count on finding a stack as long as something is still
    // owed.
    if (this->count(type) < count) return false;
    while (count > 0) {
        // A copy, because takeFrom may erase the stack before its count is subtracted. Taking 4
        // from stacks of 2 and 5 uses up the first, then leaves 3 in the second; `count` goes 4,
        // 2, -3 and ends the loop.
        const Item stack =
            std::ranges::find(owned_.bag, type, [](auto& entry) { return entry.second.type; })->second;
        takeFrom(stack.id, count);
        count -= stack.count;
    }
    return true;
}

void Inventory::takeFrom(int itemId, int count) {
    Item* stack = findInBag(itemId);
    if (!stack || count < 1) return;
    // A used-up stack is removed whole, so none stays behind with a count of 0.
    if (stack->count <= count) {
        remove(itemId);
    } else {
        stack->count -= count;
        sendCount(*stack);
    }
}

std::optional<Item> Inventory::remove(int itemId) {
    const Item* found = findInBagOrWorn(itemId);
    if (!found) return std::nullopt;
    // Copied first, since the erasures below destroy the item that `found` points to.
    const Item item = *found;
    owned_.bag.erase(itemId);
    player_.send({.id = kRemoved, .param1 = itemId});
    // Both maps are tried, but look and abilities are rebuilt only if a worn piece went.
    if (std::erase_if(owned_.worn, [&](const auto& entry) { return entry.second.id == itemId; }))
        applyEquipment();
    return item;
}

void Inventory::update(const Item& item) {
    player_.send({.id = kUpdated, .body = itemRecord(item)});
    // An item that isn't in the bag is taken to be worn, so its new type or level must reach the
    // look and the bonuses.
    if (!findInBag(item.id)) applyEquipment();
}

void Inventory::sendCount(const Item& stack) const {
    player_.send({kCountChanged, stack.id, stack.count});
}

void Inventory::sendBag() const {
    player_.send({.id = kBagList, .records = itemRecords(owned_.bag)});
}

void Inventory::applyEquipment() {
    const auto lookOf = [this](Slot slot) {
        return worn().contains(slot) ? typeOf(worn().at(slot)).look : 0;
    };
    const Scene scene(player_);
    Actor& self = scene.self();
    self.look = lookOf(kClothSlot);
    // The noble weapon hides the ordinary one only if it is both shown and worn. The setting
    // affects the look alone: bonus() counts each worn piece either way.
    self.weapon =
        lookOf(owned_.showsNobleLook && worn().contains(kNobleWeaponSlot) ? kNobleWeaponSlot : kWeaponSlot);
    self.wings = owned_.showsNobleLook ? lookOf(kWingSlot) : 0;
    scene.sendLook(self);
    // Assigned under a fixed key, so the new total replaces the old one instead of adding to it.
    // It has to be in place before the properties are sent.
    player_.state<Stats>().bonuses["equipment"] = owned_.bonus();
    sendProperties(player_);
}

}  // namespace standin
