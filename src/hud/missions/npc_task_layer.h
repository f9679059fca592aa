// The window in which an NPC offers a task or takes it back, with its goal and its rewards.
#pragma once

#include <string_view>

#include "common/kit/popup.h"
#include "hud/missions/npc_solver.h"

class NpcTaskLayer : public Popup {
public:
    bool init() override;

    void SetNpcName(std::string_view name);
    // 2 to accept, 3 to hand in; any other changes nothing.
    void SetType(int type);
    // "goal|item:count|item:count..."
    void solveItem(std::string_view items);
    void pushBackUI(const NpcSolver::Line& line);

private:
    // As "@ActMiss" numbers them.
    enum Action { kAccept = 1, kHandIn = 2 };

    void showReward(int slot, std::string_view entry);
    void confirm();

    engine::Widget* panel_ = nullptr;
    Action action_ = kAccept;
};
