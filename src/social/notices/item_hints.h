// The rules that point the player at an item stack ready for batch use, or at a bag-store ware that runs low.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace notices {

struct ItemHint {
    enum Kind { kBatchUse = 0, kBagStore = 1 };

    int typeId = 0;
    int kind = 0;
    int amount = 0;  // batch use: the least count held; bag store: the count below which to buy
    int level = 0;   // the least player level
};

// By type id; a later row of a type replaces the earlier one.
using ItemHintRules = std::map<int, ItemHint>;

ItemHintRules loadItemHints(const std::string& path);

struct HeldItem {
    int itemId = 0;
    int typeId = 0;
};

// What the rules raise for a bag (in item-id order) and a level.
struct ItemHintResult {
    // The bag item ready for batch use; 0 for none.
    int batchItemId = 0;
    // The bag-store type to point at, 0 to clear the counter, or nothing to leave it as it is.
    std::optional<int> bagStoreType;
};

template <class CountOfType>
ItemHintResult evaluateItemHints(const ItemHintRules& rules, const std::map<int, HeldItem>& bag, int level,
                                 CountOfType countOfType) {
    ItemHintResult result;
    for (const auto& [typeId, rule] : rules) {
        if (rule.kind != ItemHint::kBatchUse || level < rule.level || countOfType(typeId) < rule.amount)
            continue;
        for (const auto& [itemId, item] : bag)
            if (item.typeId == typeId) {
                result.batchItemId = itemId;
                break;
            }
        if (result.batchItemId) break;
    }

    bool held = false;
    for (const auto& [typeId, rule] : rules) {
        if (rule.kind != ItemHint::kBagStore) continue;
        for (const auto& [itemId, item] : bag) {
            if (item.typeId != typeId) continue;
            if (countOfType(typeId) < rule.amount && level >= rule.level) {
                result.bagStoreType = typeId;
                return result;
            }
            held = true;
        }
    }
    if (held) {
        result.bagStoreType = 0;
        return result;
    }
    for (const auto& [typeId, rule] : rules)
        if (rule.kind == ItemHint::kBagStore && level >= rule.level) {
            result.bagStoreType = typeId;
            break;
        }
    return result;
}

}  // namespace notices
