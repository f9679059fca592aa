// The battlefield's ranking: the best fighters with guild and score, and the player's own row.
#pragma once

#include "common/kit/row_list.h"
#include "engine/scene/node.h"

namespace battle {
struct RankData;
}

class BattleRankLayer : public engine::Layer {
public:
    bool init() override;
    // Redraws from the manager's rows.
    void UpdateItem();
    void UpdateOwnShow();
    // An index without a row changes nothing.
    void SelectedOneItem(int index);

private:
    void CreateOwnItem();
    void itemTouchCallBack(int index);
    void RuleButtonCallBack();

    engine::Widget* panel_ = nullptr;
    engine::Widget* emptyPanel_ = nullptr;
    engine::Widget* redDot_ = nullptr;
    engine::Widget* own_ = nullptr;
    RowList rows_;
    int selected_ = 0;
};

// Fills a ranking row; ranks 1 to 3 show medals.
void showRankRow(engine::Widget& row, const battle::RankData& data);
