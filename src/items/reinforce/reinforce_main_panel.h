// Tab 0 of the reinforcement window: raises one piece by one level per request, from 0 up to 12.
#pragma once

#include <array>

#include "common/windows/base_panel.h"
#include "items/cell/item_slot.h"

namespace engine {
class CheckBox;
class Image;
class Text;
}  // namespace engine

class ReinforceMainPanel : public BasePanel {
public:
    explicit ReinforceMainPanel(engine::Widget& layout) : BasePanel(layout) {}

    bool init() override;
    void UpdatePanelView() override { CleanUp(); }

    // 1 when the item is shown; a refusal leaves the tab as it was.
    int SetPreReinforceIcon(int itemId, int listCode);
    // After the record of an item changed: redraws the tab when that item is on it.
    void recordChanged(int itemId, int level);
    void UpdateReinforceUI(int level);
    void UpdateEquipProperty();
    void SetReinforceCost(int level);
    void SetStarNum(int count);
    // The button is on only while an item below the top level, with a price for the next, is on the tab.
    void SetBtnEnable(bool on);
    void HandleReinforceResult(bool ok);
    void CleanUp();

    int itemId() const { return itemId_; }
    int level() const { return level_; }

private:
    void ReinForceBtnCallBack();
    void CheckBoxCallBack();
    bool canReinforce() const;
    void showRate();

    engine::Image* slot_ = nullptr;
    ItemSlot cell_;
    engine::Text* exLevel_ = nullptr;
    std::array<engine::Text*, 13> valves_{};
    engine::Widget* button_ = nullptr;
    engine::CheckBox* protectBox_ = nullptr;
    std::array<engine::Node*, 12> stars_{};
    std::array<float, 3> rowHeights_{};
    engine::Node* rateImage_ = nullptr;
    engine::Node* topMark_ = nullptr;
    engine::Node* itemNode_ = nullptr;
    bool protect_ = false;
    int itemId_ = -1;
    int listCode_ = -1;
    int level_ = -1;
    int shownRate_ = 0;
};
