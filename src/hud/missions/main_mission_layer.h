// The mission tracker at the left of the main screen: a tab of missions and a tab of the player's team.
#pragma once

#include <string_view>

#include "common/kit/tab_strip.h"
#include "engine/scene/node.h"
#include "hud/missions/tracker_team_list.h"

class MainMissionLayer : public engine::Layer {
public:
    enum Tab { kMissionTab = 0, kTeamTab = 1 };

    bool init() override;

    void SetLayerType(int tab);
    int currentTab() const { return tabs_.current(); }
    // Turns the slide buttons round while the tracker is slid out.
    void SetMgrBtnType(bool slidOut);
    engine::Size GetSize() const;

    void UpdateMission();
    void UpdateTeam();
    void UpdateTeamApply(int count);

    void AddBattleItem();
    // With battle mode off, the list is drawn without the entry.
    void DeleteBattleItem() { UpdateMission(); }
    void UpdateBattleItem(std::string_view score, std::string_view rank);
    void SetBattleRedState(bool on);

private:
    void addBadge(engine::Widget& teamButton);

    engine::Widget* root_ = nullptr;
    engine::ListView* missionList_ = nullptr;
    engine::Widget* battleItem_ = nullptr;  // null away from the battlefield
    engine::Image* badge_ = nullptr;
    engine::Text* badgeCount_ = nullptr;
    TabStrip tabs_;
    TrackerTeamList team_;
    bool hasApplicants_ = false;
};
