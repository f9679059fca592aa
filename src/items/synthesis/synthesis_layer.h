// The synthesis window: the bag's pieces that another job or sex wears on five pages, the chosen piece beside
// what it would become, the price, and the compose button.
#pragma once

#include <array>
#include <map>

#include "common/kit/paged_grid.h"
#include "engine/scene/node.h"
#include "items/cell/item_slot.h"

class GoodsItem;
struct ItemRecord;

class SynthesisLayer : public engine::Layer {
public:
    static constexpr int kPages = 5;
    static constexpr int kLabels = 13;

    bool init() override;

    void loadItem();
    // Reloads the grid twice, after 1.6 and 2.6 seconds, and plays the effect. Other results do nothing.
    void HindleResult(int result);
    // -1 while nothing is chosen.
    int chosen() const { return chosen_; }

private:
    void clear();
    bool isOffered(const ItemRecord& item) const;
    void addCell(const ItemRecord& item, int slot);
    void choose(int itemId);
    void operationPush(int itemId);
    void showSide(int side, int typeId);
    void synthesisCallBack();

    PagedGrid grid_;
    std::map<int, GoodsItem*> cells_;  // by item id
    std::array<engine::Text*, kLabels> labels_{};
    std::array<ItemSlot, 2> holders_;
    engine::Text* ingotsLabel_ = nullptr;
    engine::Node* effectHolder_ = nullptr;
    int chosen_ = -1;
    int selectedCell_ = -1;
    // What was read when the piece was chosen.
    int level_ = 0;
    bool bound_ = false;
    int price_ = 0;
    int job_ = 0;
    int ingots_ = 0;
};
