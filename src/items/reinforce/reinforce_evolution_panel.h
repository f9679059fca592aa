// Tab 3 of the reinforcement window: evolution, which turns a number of artifacts of one type, material,
// scrap and ingots into an artifact of another type.
#pragma once

#include <array>

#include "common/windows/base_panel.h"
#include "items/cell/item_slot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ReinforceEvolutionPanel : public BasePanel {
public:
    enum Place { kSource = 0, kMaterial = 1, kResult = 2 };

    explicit ReinforceEvolutionPanel(engine::Widget& layout) : BasePanel(layout) {}

    bool init() override;

    // Puts the item's type on the tab; 1 when shown.
    int SetPreEvolutionIcon(int itemId, int listCode);
    void ClearLeftPanel();
    // Of a type: the bag's stacks and every worn piece.
    static int CalcItemNum(int typeId);
    void SetItemNumColor(int place, int held, int needed);
    void playAnimation(bool ok);

    int sourceTypeId() const { return sourceTypeId_; }

private:
    void EvolutionBtnCallBack();
    void CancelOneEquip(int tag);

    int sourceTypeId_ = -1;
    int sourceHeld_ = 0;
    int materialTypeId_ = -1;
    int materialHeld_ = 0;
    int resultTypeId_ = -1;
    int listCode_ = -1;
    std::array<engine::Text*, 9> valves_{};
    engine::Widget* info_ = nullptr;
    engine::Widget* button_ = nullptr;
    engine::Text* scrapCost_ = nullptr;
    engine::Image* scrapIcon_ = nullptr;
    engine::Text* ingotCost_ = nullptr;
    std::array<engine::Widget*, 3> places_{};
    std::array<ItemSlot, 3> cells_;
};
