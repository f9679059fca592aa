// The info tab of the guild window: the guild's figures, its notice, its allies and enemies, and its members.
#pragma once

#include <array>

#include "common/windows/base_panel.h"
#include "guild/guild_member_panel.h"

class GuildInfoPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;
    void updateDisolvingLabel(int seconds);

    GuildMemberPanel* memberPanel() const { return members_.get(); }

private:
    void BtnCallBack(int tag);

    std::array<engine::Text*, 5> values_{};
    std::array<engine::Widget*, 3> buttons_{};
    engine::Text* notice_ = nullptr;
    engine::ListView* noticeView_ = nullptr;
    engine::ListView* allies_ = nullptr;
    engine::ListView* enemies_ = nullptr;
    engine::Ref<GuildMemberPanel> members_;
};
