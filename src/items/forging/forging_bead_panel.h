// The bead tab of forging: the row of beads, the current bead, its progress and the four bead buttons.
#pragma once

#include "common/windows/base_panel.h"
#include "engine/fwd.h"

class ForgingBeadPanel : public BasePanel {
public:
    static constexpr int kBeadCells = 8;

    using BasePanel::BasePanel;
    bool init() override;
    void UpdatePanelView() override;

private:
    void addButton(engine::Widget& button, int tag);
    void BtnCallBack(int tag);

    engine::Widget* descriptions_[2] = {};
    engine::Image* currentBead_ = nullptr;
    engine::Bar* progress_ = nullptr;
    engine::Button* step_ = nullptr;
    engine::Node* beadRow_ = nullptr;
};
