// The applications to the player's team, each with an agree and a refuse button.
#pragma once

#include <set>
#include <string>

#include "social/team/team_list_panel.h"

class TeamApplyLayer : public TeamListPanel {
public:
    bool init() override;
    // Also redraws when it becomes visible, and empties the list when it is hidden.
    void setVisible(bool visible);
    void UpdatePanelView();

private:
    enum ButtonTag { kClearAll = 1, kButtonCount = 3 };

    void BtnCallBack(int tag);
    void ConfirmconCallBack(const std::string& name, bool agreed);

    std::set<std::string> shown_;
};
