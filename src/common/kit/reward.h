// A reward as the server names it: an item by its type or by its name, and how many.
//
//     for (const Reward& reward : rewards) cell->setGoodsNum(reward.count);
#pragma once

#include <string>

struct Reward {
    bool operator==(const Reward&) const = default;

    std::string name;  // empty when it is given by type
    int typeId = 0;    // 0 when it is given by name
    int count = 0;
};
