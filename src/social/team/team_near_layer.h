// The nearby players and teams that the server reported, with the ways to join or fill a team quickly.
#pragma once

#include <map>
#include <string>

#include "social/team/team_list_panel.h"

class TeamNearLayer : public TeamListPanel {
public:
    bool init() override;
    // Also redraws when it becomes visible.
    void setVisible(bool visible);
    void UpdatePanelView();

private:
    enum ButtonTag { kRefresh, kQuickApply, kQuickInvite, kButtonCount };

    struct Row {
        engine::Node* selection = nullptr;
    };

    void BtnCallBack(int tag);
    void changeBtnState();
    void ItemChooseCallBack(const std::string& name, const engine::Touch& touch);

    std::map<std::string, Row> rows_;
    std::string selected_;
    float firstX_ = 0;
    float middleX_ = 0;
    float lastX_ = 0;
};
