// The boss tab of the guild window, and the pop-up in which the guild's leader sets a boss's opening hour.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/hints/hint_mgr.h"
#include "common/kit/popup.h"
#include "common/kit/row_list.h"
#include "common/windows/base_panel.h"
#include "engine/ui/widgets.h"

class GuildMissionPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;
    void SelectOneBoss(int boss);
    // The clock of an open boss's row.
    void UpdateTime(std::size_t row, int secondsLeft);
    void ClearBossData();
    void resetSelection() { selected_ = 0; }
    int selectedBoss() const { return selected_; }

private:
    struct GuildBossRow {
        int number = 0;
        engine::Widget* row = nullptr;
        engine::Text* name = nullptr;
        engine::Text* level = nullptr;
        engine::Text* condition = nullptr;
        bool open = false;
        bool showsClock = false;  // the condition shows the seconds left
        std::string description;
        int openingHour = 0;
        int state = 0;
        int figureId = 0;
    };

    void showDetails(const GuildBossRow& row);
    void showDrops(int boss);
    void ButtonCallBack(int tag);
    static void FallItemCallBack(int typeId);

    std::array<engine::Text*, 4> details_{};
    std::array<engine::Widget*, 2> buttons_{};
    engine::ListView* bosses_ = nullptr;
    engine::ListView* drops_ = nullptr;
    engine::Widget* figure_ = nullptr;
    RowList bossRows_;
    std::vector<GuildBossRow> rows_;  // the rows of bossRows_, in its order
    int selected_ = 0;
};

class GuildSetTimeLayer : public Popup {
public:
    GuildSetTimeLayer(int boss, int hour) : boss_(boss), hour_(hour) {}

    bool init() override;
    void UpdateTime();
    int boss() const { return boss_; }
    int hour() const { return hour_; }

private:
    void ButtonCallBack(int tag);
    void SetTimeHintCallBack(HintEventType event);
    void send();

    int boss_;
    int hour_;
    engine::Text* hourLabel_ = nullptr;
};
