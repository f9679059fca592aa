// The member list of the guild window's info tab, with the buttons to dissolve, answer applicants and leave.
#pragma once

#include <array>

#include "common/windows/base_panel.h"
#include "guild/guild_rows.h"

class GuildMemberPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;
    void UpdateBtnVisible();
    void checkGuildState();
    void updateDisolvingLabel(int seconds);

private:
    void BtnCallBack(int tag);
    void disolveHintCallBack();
    void leaveHintCallBack();
    void ListItemCallBack(int index, engine::Vec2 touchPoint);

    std::array<engine::Widget*, 4> buttons_{};
    engine::Text* memberCount_ = nullptr;
    engine::Text* timeLabel_ = nullptr;
    engine::Image* redDot_ = nullptr;
    engine::Text* redDotCount_ = nullptr;
    GuildRows rows_;
};
