// The prize bag: six pages of the prizes that the server keeps, and the button that moves them all into the
// player's bag.
#pragma once

#include <map>

#include "common/kit/paged_grid.h"
#include "engine/scene/node.h"

class GoodsItem;

class TreasureBagLayer : public engine::Layer {
public:
    bool init() override;
    // Draws the manager's prizes, and ends the wait for them.
    void UpdateItem();

private:
    void initOneItem(int typeId, int count, bool bound, int place);
    void ClearItem();
    void UpdateFuncBtnState();

    engine::Widget* moveButton_ = nullptr;
    engine::Text* count_ = nullptr;
    PagedGrid grid_;
    std::map<int, GoodsItem*> cells_;  // by place
};
