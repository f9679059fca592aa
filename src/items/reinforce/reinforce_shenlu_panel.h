// Tab 2 of the reinforcement window: refining, which raises a worn belt, soul stone, medal or pair of boots
// to the next grade of its series, paid with the refining score of its slot.
#pragma once

#include <array>
#include <map>
#include <string>

#include "base/lifetime.h"
#include "common/windows/base_panel.h"
#include "items/cell/item_slot.h"

class GoodsItem;

namespace engine {
class Text;
}  // namespace engine

class ReinforceShenLuPanel : public BasePanel {
public:
    // The refining slots are EquipSlot 8 to 11.
    static constexpr int kFirstSlot = 8;
    static constexpr int kSlotCount = 4;

    explicit ReinforceShenLuPanel(engine::Widget& layout) : BasePanel(layout) {}

    bool init() override;
    void UpdatePanelView() override;

    void UpdateShenLuPanel();
    void SelectOneEquip(int itemId);
    void UpgradeResponse(bool ok);
    void SetBtnEnable(bool on);
    // Hides the grade columns; `full` also removes the worn items and the selection.
    void CleanUp(bool full);

    int selectedId() const { return selectedId_; }
    int score() const { return score_; }

private:
    struct EquipItem {
        base::Weak<GoodsItem> cell;
        std::string name;
        int itemId = -1;
        int index = -1;
    };
    // The current, next and top grade.
    enum Column { kCurrent = 0, kNext = 1, kTop = 2 };

    void UpdateShenLuEquip(const std::string& name, int which);
    void UpdatePerfectEquip(const std::string& name);
    void drawColumn(const std::string& name, Column column);
    void UpdateCondition(const std::string& name, const std::string& nextName);
    void UpBtnCallBack();
    void ScoreGetWayCallBack() const;
    void PlayEffect(bool ok);
    int topGradeOf(int series) const;

    std::array<engine::Widget*, 7> equips_{};
    std::array<ItemSlot, 7> cells_;
    std::array<engine::Widget*, 3> nameBacks_{};
    std::array<engine::Text*, 31> texts_{};
    engine::Widget* upButton_ = nullptr;
    engine::Widget* topMark_ = nullptr;
    engine::Widget* scoreLink_ = nullptr;
    engine::Widget* arrow_ = nullptr;
    std::array<int, kSlotCount> slotIds_{-1, -1, -1, -1};
    int selectedId_ = -1;
    std::string selectedName_;
    base::Weak<GoodsItem> selectedCell_;
    std::map<int, EquipItem> shown_;  // by item id
    int score_ = 0;
    int selectedIndex_ = -1;
    std::map<int, int> topGrades_;  // by series
};
