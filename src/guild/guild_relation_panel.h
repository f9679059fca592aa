// The relations tab of the guild window: every guild with its relation to the own one, the allies, and the
// enemies with the time each enmity has left.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/windows/base_panel.h"
#include "guild/guild_rows.h"

class GuildRelationPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;
    // 1 an alliance was made, 2 an enmity declared, 0 a relation ended.
    void updateRelationMark(int kind);
    void updateGuildALLy();
    void updateGuildEnemy();
    // The clock of an enemy's row.
    void UpdateTime(std::size_t row, int secondsLeft);
    void ClearView();

private:
    struct ItemUI {
        std::string name;
        int relation = -1;  // none until the row's relation is known
        engine::Text* relationLabel = nullptr;
    };
    struct GuildEnemyTimeRow {
        engine::Text* time = nullptr;
    };

    void ListItemCallBack(int index, engine::Vec2 touchPoint);
    // -1 leaves the row's relation as it is.
    void showRelation(ItemUI& item, int relation, bool changed);

    engine::ListView* guilds_ = nullptr;
    engine::ListView* allies_ = nullptr;
    engine::ListView* enemies_ = nullptr;
    GuildRows rows_;
    std::vector<ItemUI> items_;
    std::vector<GuildEnemyTimeRow> enemyRows_;
};
