// A role's bag and worn equipment, through which every module gives and takes items.
//
//     Inventory inventory(player);
//     if (inventory.take(kWhetstone, 3)) inventory.give(kEvolutionStone);
#pragma once

#include <optional>
#include <vector>

#include "standin/modules/items/item_types.h"

namespace standin {

struct Item {
    int id = 0;
    int type = 0;
    int count = 1;
    int level = 0;  // of reinforcement
    bool bound = false;
    int specialLevel = 0;
};

// The 107 bytes in which an item travels.
std::string itemRecord(const Item& item);
std::vector<std::string> itemRecords(const std::map<int, Item>& items);

// The role's state. Change it directly only before the role enters; afterwards use an Inventory.
struct Belongings {
    static constexpr size_t kBagSlots = 72;

    // Gives the item an id and files it in `list`.
    Item& add(std::map<int, Item>& list, Item item);
    // What the worn equipment adds to the role's abilities.
    Abilities bonus() const;

    const ItemTypes* types = nullptr;
    std::map<int, Item> bag;        // by id
    std::map<int, Item> worn;       // by slot
    std::map<int, Item> warehouse;  // by id
    int nextId = 1;
    bool showsNobleLook = true;  // the noble weapon and the wings
};

// A cheap view of the role's belongings that keeps the client informed of every change made through it.
class Inventory {
public:
    explicit Inventory(Player& player) : player_(player), owned_(player.state<Belongings>()) {}

    const ItemTypes& types() const { return *owned_.types; }
    const ItemType& typeOf(const Item& item) const { return *types().find(item.type); }
    const std::map<int, Item>& bag() const { return owned_.bag; }
    const std::map<int, Item>& worn() const { return owned_.worn; }
    // Null when there is none.
    Item* findInBag(int itemId) const;
    Item* findInBagOrWorn(int itemId) const;
    int count(int type) const;
    int freeSlots() const { return int(Belongings::kBagSlots) - int(owned_.bag.size()); }

    // Currencies go into the purse, equipment takes a slot a piece, and all else is stacked. False, with
    // nothing given, for an unknown type or when the bag has no room.
    bool give(int type, int count = 1, bool bound = false);
    // The same for an item with its levels. One that has an id keeps it, unless it joins a stack.
    bool give(Item item);
    // False, with nothing taken, when the bag holds fewer.
    bool take(int type, int count = 1);
    // Takes up to `count` from one stack of the bag.
    void takeFrom(int itemId, int count);
    // Takes a whole item out of the bag or off the body, and returns it.
    std::optional<Item> remove(int itemId);
    // Reports an item whose type or levels were changed in place.
    void update(const Item& item);

    void sendBag() const;
    // Brings the role's look and abilities in line with what it wears.
    void applyEquipment();

private:
    bool pay(int currency, int amount);
    void sendCount(const Item& stack) const;

    Player& player_;
    Belongings& owned_;
};

}  // namespace standin
