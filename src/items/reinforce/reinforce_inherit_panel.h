// Tab 1 of the reinforcement window: two pieces side by side, and the request that passes the level of one
// to the other. The price is that of the higher level.
#pragma once

#include <array>

#include "common/windows/base_panel.h"
#include "items/cell/item_slot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ReinforceInheritPanel : public BasePanel {
public:
    explicit ReinforceInheritPanel(engine::Widget& layout) : BasePanel(layout) {}
    ~ReinforceInheritPanel() override;

    bool init() override;
    void UpdatePanelView() override { CleanUp(); }

    // Into the first empty slot; 1 when placed.
    int SetPreInheritIcon(int itemId, int listCode);
    // Redraws both slots; only once both are filled.
    void UpdateInheritEquipProperty();
    void InheritHandle(bool ok);
    // After a refused reinforcement while this tab is shown.
    void SetInheritCostDesc();
    int CheckInheritLevel();
    void SetBtnEnable(bool on);
    void CleanUp();

    int slotItem(int slot) const { return slots_.at(slot).itemId; }
    int inheritLevel() const { return inheritLevel_; }
    bool isBusy() const { return busy_; }

private:
    struct Slot {
        engine::Image* image = nullptr;
        ItemSlot cell;
        engine::Text* exLevel = nullptr;
        int itemId = -1;
        int listCode = -1;
    };

    void UpdateInheritEquipProperty(int slot);
    void InheritCallBack();
    void CancelOneEquip(int tag);
    void emptySlot(Slot& slot);
    void showPrompt();
    void PlayEffect(bool ok);
    void DelaySchedule();
    bool bothFilled() const { return slots_[0].itemId >= 0 && slots_[1].itemId >= 0; }

    std::array<Slot, 2> slots_;
    std::array<engine::Text*, 14> texts_{};
    engine::Widget* button_ = nullptr;
    engine::Node* effectNode_ = nullptr;
    int inheritLevel_ = -1;
    bool busy_ = false;
};
