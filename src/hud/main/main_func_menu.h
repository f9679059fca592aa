// The function menu: the buttons that open the game's features, on two panels that take turns.
#pragma once

#include <limits>

#include "hud/main/hud_kit.h"
#include "hud/main/main_item_mgr.h"

// A tag is a mainItemMgr::MenuButton; every operation ignores any other.
class MainFuncMenu : public HudWidget {
public:
    using HudWidget::HudWidget;

    bool init() override;

    // These three do not reach the welfare button, which always shows.
    void SetBtnVisible(int tag, bool visible);
    bool GetBtnVisible(int tag) const;
    engine::Button* GetBtnById(int tag) const;

    void SetBtnHintState(int tag, bool on);
    void SetFuncBtnState(int tag, int state);
    // 0 or 1: the panel to show.
    void SetMenuType(int type);
    // Makes the auto-fight buttons offer to stop it, or to start it.
    void showAutoFight(bool running);
    // Shrinks the top row of each panel towards the change arrow as far as it takes for its shown buttons to
    // begin no further left than `left`, in the menu's space; with room enough a row keeps its full size.
    void fitTopRow(float left);

private:
    engine::Button* buttonOf(int tag) const;
    void ChangeBtnCallBack();
    void MoveActionEnd();

    engine::Widget* panel0_ = nullptr;
    engine::Widget* panel1_ = nullptr;
    engine::Widget* changeBtn_ = nullptr;
    std::array<engine::Node*, 2> topRows_{};
    float topRowLeft_ = std::numeric_limits<float>::lowest();
    std::array<engine::Button*, mainItemMgr::kMenuButtonCount> funcBtns_{};
    engine::Vec2 panel0Home_;
    int menuType_ = 0;
    bool moving_ = false;
};
