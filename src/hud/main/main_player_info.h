// The player frame: portrait, name, level, bars, fight power and the attack mode.
#pragma once

#include "hud/main/hud_kit.h"

class MainPlayerInfo : public HudWidget {
public:
    using HudWidget::HudWidget;

    bool init() override;

    void InitRoleInfo();
    void UpdateInfo();
    void SetPkState(std::string_view text);
    // Opens the VIP window. No control is bound to it.
    static void VipCallBack();

    // A touch outside the list of attack modes puts it away.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    void fillStateList();
    static void FuncCallBack();
    static void ShowPkStateListCallBack();
    static void StateChangeCallBack(int mode);

    engine::Text* playerName_ = nullptr;
    engine::Image* playerIcon_ = nullptr;
    engine::Bar* hpBar_ = nullptr;
    engine::Bar* mpBar_ = nullptr;
    engine::Text* hpText_ = nullptr;
    engine::Text* mpText_ = nullptr;
    engine::Text* pkLabel_ = nullptr;
    engine::Text* levelText_ = nullptr;
    engine::Text* fightText_ = nullptr;
    engine::Widget* stateBg_ = nullptr;
};
