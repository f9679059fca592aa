// The equipment tab of forging: jobs that open into levels, levels that open into rules, and the chosen
// rule's product and materials.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/windows/base_panel.h"
#include "engine/fwd.h"

class ForgingEquipPanel : public BasePanel {
public:
    static constexpr int kJobs = 3;

    using BasePanel::BasePanel;
    bool init() override;

    // A rule's key: its job in the high and its level in the low 16 bits.
    static int keyOf(int job, int level) { return job << 16 | level; }
    const std::string& chosenName() const { return chosenName_; }

private:
    struct Row {
        int key = 0;
        engine::Ref<engine::Widget> widget;
        engine::Node* mark = nullptr;
    };
    struct Cell {
        engine::Image* icon = nullptr;
        engine::Text* count = nullptr;
    };

    void addJobRow(int job);
    Row makeRow(int key, const std::string& caption, engine::Color color, float fontSize);
    void JobBtnCallBack(int job);
    void LevelBtnCallBack(int key);
    void ItemBtnCallBack(const Row& row, const std::string& name);
    void FlushListView();
    void SetSelectByName(int key, const std::string& name);
    void ClearForgingView();
    void FlushForgingView();
    void ComposeCallBack();

    engine::ListView* list_ = nullptr;
    std::string chosenName_;
    int chosenKey_ = -1;
    std::array<bool, kJobs> expanded_{};
    std::array<int, kJobs> chosenLevel_{-1, -1, -1};
    std::array<engine::Ref<engine::Widget>, kJobs> jobRows_;
    std::array<std::vector<Row>, kJobs> levelRows_;
    std::multimap<int, std::pair<std::string, Row>> ruleRows_;
    std::array<Cell, 4> cells_;
};
