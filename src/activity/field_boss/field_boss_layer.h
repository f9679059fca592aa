// The field bosses: each with its icon, level and respawn count-down, and the chosen one in detail.
#pragma once

#include "common/kit/row_list.h"
#include "engine/scene/node.h"

class FieldBossLayer : public engine::Layer {
public:
    bool init() override;
    void onEnter() override;

    void updateListView();
    void updateInfoPanel(int bossId);
    void setCellSelect(int bossId);
    // The count-downs start again from the list's values.
    void clearAddTime() { ticks_ = 0; }

private:
    void updateTimeSchedule();
    void updateCellTime();
    void updateInfoPanelTime();
    void onClickedCellCallback(int bossId);
    void onClickedBtnCallback();
    void showState(bool alive);

    RowList rows_;
    engine::Widget* panel_ = nullptr;
    engine::Widget* respawning_ = nullptr;
    engine::Widget* alive_ = nullptr;
    int ticks_ = 0;
};
