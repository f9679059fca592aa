// Finds the cells of the bag's, the warehouse's and the sell window's grids, which are tagged with the item
// id.
#pragma once

#include "items/cell/goods_item.h"
#include "support/driver.h"
#include "support/scene_query.h"

namespace harness {

// Null unless it is on the page in view of the grid below `within`.
inline GoodsItem* cellOf(const Driver& game, int itemId, const Target& within) {
    engine::Node* root = game.find(within);
    if (!root) return nullptr;
    for (engine::Node* node : query::shownNodes(root)) {
        if (auto* cell = dynamic_cast<GoodsItem*>(node); cell && cell->tag() == itemId) return cell;
    }
    return nullptr;
}

// The part of that cell which takes touches.
inline engine::Node* iconOf(const Driver& game, int itemId, const Target& within) {
    const GoodsItem* cell = cellOf(game, itemId, within);
    return cell ? cell->getGoodsIcon() : nullptr;
}

}  // namespace harness
