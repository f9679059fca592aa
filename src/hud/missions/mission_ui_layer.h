// The quest log: the missions in three folding groups, and the story, targets and rewards of one of them.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "hud/missions/mission_solver.h"

class MissionUILayer : public engine::Layer {
public:
    bool init() override;

private:
    static constexpr int kGroupCount = 3;
    static constexpr int kNoGroup = -1;

    struct Entry {
        missionSolver::MissInfo mission;
        engine::Ref<engine::Widget> row;
        engine::Node* details = nullptr;  // its description and target lines
    };
    struct Group {
        engine::Ref<engine::Widget> header;
        std::vector<Entry> entries;
    };

    void InitMissionInfo();
    void toggleGroup(int group);
    void RefreshList();
    void RefreshView(const Entry& entry);
    void RefreshItem(const std::vector<missionSolver::Rewards>& rewards);
    void MissionCallBack();

    engine::Widget* root_ = nullptr;
    engine::ListView* list_ = nullptr;
    std::array<Group, kGroupCount> groups_;
    int expanded_ = kNoGroup;
    const Entry* shown_ = nullptr;
};
