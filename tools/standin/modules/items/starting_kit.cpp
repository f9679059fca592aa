/*
 * Fills a role's bag, worn slots and warehouse, working on the role alone. stockBelongings sets
 * the type table, then lets one of two functions stock the role, and last works out the bonus of
 * what it owns. Both functions go through a Packer, which writes into the role's Belongings and
 * passes over types that the table does not know.
 */
#include "standin/modules/items/starting_kit.h"

#include "standin/modules/items/inventory.h"

namespace standin {
namespace {

class Packer {
public:
    explicit Packer(Role& role) : owned_(role.state<Belongings>()) {}

    void wear(int type, int level = 0) {
        const ItemType* known = owned_.types->find(type);
        if (!known) return;
        // The second piece of a pair goes into the next slot: with slot 4 taken, the count is 1
        // and the piece goes into 5. A third would replace the second.
        const int slot = known->slot + int(owned_.worn.count(known->slot));
        owned_.worn[slot] = {.id = owned_.nextId++, .type = type, .level = level, .bound = true};
    }
    void pack(const Item& item) { put(owned_.bag, item); }
    void store(const Item& item) { put(owned_.warehouse, item); }
    Item named(std::string_view name, int count = 1) const {
        const ItemType* type = owned_.types->find(name);
        // An unknown name gives type 0, which wear and put pass over if the table has no such
        // type.
        return {.type = type ? type->id : 0, .count = count};
    }

private:
    void put(std::map<int, Item>& list, const Item& item) {
        if (owned_.types->find(item.type)) owned_.add(list, item);
    }

    Belongings& owned_;
};

void stockNewcomer(Role& role) {
    Packer packer(role);
    for (const Piece piece : {Piece::Weapon, Piece::Cloth}) packer.wear(equipmentFor(role, piece, 0));
    packer.pack({.type = kHealingPotion, .count = 20, .bound = true});
    packer.pack({.type = kManaPotion, .count = 20, .bound = true});
    packer.pack({.type = kSunElixir, .count = 30, .bound = true});
    packer.pack({.type = kSwiftFeather, .count = 10, .bound = true});
    packer.pack({.type = kStarterGift, .bound = true});
}

void stockVeteran(Role& role) {
    using enum Piece;
    Packer packer(role);
    // One tier below the best, so that the bag has something better to offer.
    for (const Piece piece : {Weapon, Cloth}) packer.wear(equipmentFor(role, piece, 3), 6);
    // Armring and Ring stand here twice to fill both slots of their pairs. The remainder spreads
    // the levels over 0 to 3, and both pieces of a pair get the same one.
    for (const Piece piece : {Helmet, Necklace, Armring, Armring, Ring, Ring, Belt, Shoes, Medal, SoulStone})
        packer.wear(equipmentFor(role, piece, 3), int(piece) % 4);
    packer.wear(packer.named(role.sex == 0 ? "Lord's Dawn Wings" : "Lady's Dawn Wings").type);
    packer.wear(packer.named("Idol of the Bear").type);

    for (const Piece piece : {Weapon, Helmet, Ring}) packer.pack({.type = equipmentFor(role, piece, 4)});
    packer.pack({.type = equipmentFor(role, Weapon, 2), .level = 4, .bound = true});
    for (const Piece piece : {Weapon, Cloth, Shoes}) packer.pack({.type = equipmentFor(role, piece, 0)});
    for (const Piece piece : {Necklace, Armring}) packer.pack({.type = equipmentFor(role, piece, 1)});

    const std::pair<std::string_view, int> goods[] = {
        {"Great Healing Potion", 60}, {"Great Mana Potion", 60}, {"Royal Elixir", 25},
        {"Sun Elixir", 90},           {"Town Scroll", 10},       {"Wandering Scroll", 10},
        {"Swift Feather", 50},        {"Whetstone", 80},         {"Evolution Stone", 30},
        {"Refining Ember", 30},       {"Mount Fodder", 99},      {"Jade Shard", 40},
        {"Amber Shard", 12},          {"Purse of Gold", 8},      {"Hero's Gift", 2},
        {"Chest of Choice", 3},       {"Skill Scroll", 5},       {"Herald's Horn", 5},
        {"Golden Horn", 2},           {"Crypt Key", 5},          {"Guild Charter", 1},
        {"Sovereign Crown", 1},       {"Idol of the Owl", 1},    {"Storm Staff", 1},
        {"Idol of the Bear", 1},      {"Idol of the Lynx", 1},   {"Hunt Seal", 3}};
    for (const auto& [name, count] : goods) packer.pack(packer.named(name, count));

    for (const Piece piece : {Cloth, Helmet, Belt})
        packer.store({.type = equipmentFor(role, piece, 2), .level = 2});
    for (const auto name : {"Moonflower", "Redcap", "Healing Potion"}) packer.store(packer.named(name, 35));
}

}  // namespace

void stockBelongings(Role& role, const ItemTypes& types) {
    Belongings& owned = role.state<Belongings>();
    // This has to come first, as the Packer looks types up through the pointer. Only the address
    // is kept, so the table has to live as long as the belongings use it.
    owned.types = &types;
    role.veteran ? stockVeteran(role) : stockNewcomer(role);
    // The bonus is taken after the stocking, when the worn pieces are in place. Its key keeps it
    // apart from other bonuses, such as that of the power grade.
    role.state<Stats>().bonuses["equipment"] = owned.bonus();
}

}  // namespace standin
