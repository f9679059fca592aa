// The window with what an NPC says and the answers that the player may give.
#pragma once

#include <string_view>

#include "common/kit/popup.h"
#include "hud/missions/npc_solver.h"

class NpcDialoguaLayer : public Popup {
public:
    bool init() override;

    void SetNpcName(std::string_view name);
    void pushBackUI(const NpcSolver::Line& line);

private:
    void showSpeech(std::string text);
    void addOption(std::string_view text, const std::string& command, int column, int row);

    engine::Widget* panel_ = nullptr;
    engine::Widget* optionModel_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
    engine::Node* options_ = nullptr;  // hangs from the top of the scroll area
    int rows_ = 0;
};
