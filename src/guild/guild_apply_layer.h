// The pop-up in which a guild officer accepts or refuses the players who applied.
#pragma once

#include <map>
#include <string>

#include "common/kit/popup.h"
#include "common/kit/ticked_list.h"

class GuildApplyLayer : public Popup {
public:
    bool init() override;
    // Showing asks for the applicants again.
    void setVisible(bool visible);
    // Only while shown.
    void UpdatePanelView();
    void ClearView();

private:
    void AutoBtnCallBack(int tag);

    engine::CheckBox* selectAll_ = nullptr;
    engine::Widget* nobody_ = nullptr;
    TickedList rows_;
    // Row index by applicant; of two with one name the first keeps the entry.
    std::map<std::string, int> rowByName_;
};
