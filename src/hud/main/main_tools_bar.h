// The tool bar that slides in from the bottom, with the buttons to the character's own windows.
#pragma once

#include "hud/main/hud_kit.h"
#include "hud/main/main_item_mgr.h"

// A button is a mainItemMgr::ToolButton; any other index is ignored.
class MainToolsBar : public HudWidget {
public:
    using HudWidget::HudWidget;

    bool init() override;

    void SetBtnHintState(int button, bool on);
    void SetFuncBtnState(int button, int state);
    static void toSysteam();

    // A touch beside the bar sends it away, and goes on to whatever lies there.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Widget* toolsPanel_ = nullptr;
    std::array<engine::Widget*, mainItemMgr::kToolButtonCount> toolBtns_{};
};
