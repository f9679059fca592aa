// What the stand-in needs of the client's item table.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "standin/modules/world/stats.h"

namespace standin {

// The sample table's ids of the things that several modules hand out.
enum ItemTypeId {
    kGoldCoins = 1,
    kIngots = 2,
    kBoundIngots = 3,
    kCrystal = 4,
    kHonourToken = 5,
    kHealingPotion = 10,
    kManaPotion = 11,
    kGreatHealingPotion = 12,
    kGreatManaPotion = 13,
    kRoyalElixir = 16,
    kHuntSeal = 17,   // the demon hunt's entry
    kSunElixir = 18,  // what the client drinks by itself until it is told otherwise
    kTownScroll = 20,
    kWanderingScroll = 21,
    kEvolutionStone = 40,
    kWhetstone = 41,
    kRefiningEmber = 42,
    kPurseOfGold = 60,
    kStarterGift = 61,
    kHerosGift = 62,
    kTomeOfInsight = 64,
    kSwiftFeather = 266,
    kExperiencePearl = 355,
};

// In the order of the table. The last four suit any job.
enum class Piece { Weapon, Cloth, Helmet, Necklace, Armring, Ring, Belt, Shoes, Medal, SoulStone };

// The type id of the piece that suits the role, in one of the tiers 0 to 4.
int equipmentFor(const Role& role, Piece piece, int tier);

struct ItemType {
    static constexpr int kNotWorn = -1;

    int id = 0;
    std::string name;
    int kind = 0;  // 0 for potions, which keep HP and MP in the low ends of their two defences
    int look = 0;
    int icon = 0;
    int slot = kNotWorn;  // of a pair of slots, the first
    int level = 0;        // needed to wear or use it
    int quality = 1;
    Abilities abilities;
    int criticalDamage = 0;
    int criticalRate = 0;
    // What selling it brings.
    int price = 0;
    int crystals = 0;
    int supremeScraps = 0;
    int artifactScraps = 0;

    bool isEquipment() const { return slot != kNotWorn; }
};

class ItemTypes {
public:
    explicit ItemTypes(std::string_view table);

    const std::map<int, ItemType>& all() const { return byId_; }
    // Null for an unknown one.
    const ItemType* find(int id) const;
    const ItemType* find(std::string_view name) const;

private:
    std::map<int, ItemType> byId_;
};

}  // namespace standin
