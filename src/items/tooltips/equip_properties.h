// The attribute rows that the equipment tooltip lists for an item type.
#pragma once

#include <string>
#include <vector>

#include "common/tables/item_data_mgr.h"

struct EquipProperty {
    // Also the offset of the row's name in the string table.
    enum Row {
        kDefence = 0,
        kMagicDefence = 1,
        kAttack = 2,  // plus the job
        kLuck = 7,
        kAccuracy = 8,
        kCriticalRate = 16,
        kCriticalDamage = 17,
        kDamageReduction = 18,
        kDamageBonus = 19,
        kStunChance = 20,
        kStunDuration = 21,
        kStunResistance = 22,
        kShieldDuration = 23,
        kReflectChance = 24,
        kReflectResistance = 25,
    };

    int row = 0;
    std::string value;

    const std::string& name() const;
};

// The kinds that are refined in place of being reinforced: belts, soul stones, medals and shoes.
bool isRefinable(const ItemDataMgr::ItemInfo& type);
bool isArtifact(const ItemDataMgr::ItemInfo& type);

// In the order of display, without those that have no value. `job` chooses the attack that is listed.
std::vector<EquipProperty> equipProperties(const ItemDataMgr::ItemInfo& type, int job);
