// The field bosses: each with its icon, level and respawn count-down, and the chosen one in detail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/kit/row_list.h"
#include "engine/scene/node.h"

class FieldBossLayer : public engine::Layer {
public:
    bool init() override;
    void onEnter() override;

    void updateListView();
    void updateInfoPanel(int bossId);
    void setCellSelect(int bossId);
    // The rows stand still until a list comes, and then count down again from its values.
    void clearAddTime() { stopClocks(); }
    // The rows count down from the manager's bosses, on one clock that ticks a second from now.
    void startClocks();

private:
    void stopClocks();
    void showRowSeconds(std::size_t row, int64_t seconds);
    void updateInfoPanelTime();
    void onClickedCellCallback(int bossId);
    void onClickedBtnCallback();
    void showState(bool alive);

    RowList rows_;
    engine::Widget* panel_ = nullptr;
    engine::Widget* respawning_ = nullptr;
    engine::Widget* alive_ = nullptr;
    // What each row shows, as seconds to the respawn: up to one more than the largest that a boss is told.
    std::vector<int64_t> rowSeconds_;
};
