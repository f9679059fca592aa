// The divine artifact window: the current and the next state side by side, the growth material, and the
// button that upgrades within a grade or advances to the next.
#pragma once

#include <array>

#include "common/kit/popup.h"

class SuperEquipLayer : public Popup {
public:
    static constexpr int kFixedLabels = 17;
    static constexpr int kValues = 19;

    bool init() override;
    void updateSuperEquipLayer();
    bool advancing() const { return advance_; }

private:
    void buttonCallBack(int tag);
    void showIcon(int holder, int typeId, bool opensTooltip);

    std::array<engine::Text*, kFixedLabels> labels_{};
    std::array<engine::Text*, kValues> values_{};
    std::array<engine::Widget*, 3> holders_{};
    engine::Widget* upgrade_ = nullptr;
    bool advance_ = false;
};
