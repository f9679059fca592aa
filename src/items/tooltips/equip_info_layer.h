// The tooltip of equipment: its attributes, stars and score, and how it compares with what the player wears.
#pragma once

#include <map>
#include <vector>

#include "items/tooltips/tooltip_layer.h"

class EquipInfoLayer : public TooltipLayer {
public:
    EquipInfoLayer(const Subject& subject, std::function<void()> close,
                   std::string_view layoutName = "equip_info_change");

    bool init() override;

private:
    void bindButtons();
    void showButtons();
    void addStarSlots();
    void addScore();

    void UpdateLayer();
    void showKindAndJob();
    void showProperties();
    void showRecord();
    void showComparison(int level);
    void showBonuses(int level);
    // The bonus beside a row, if that row is listed.
    void ExValue(int row, int low, int high);
    void SetExStar(int level, int slots);
    bool IsSelfEquip() const;
    // Whose attack is listed.
    int shownJob() const;

    engine::Button* wearButton_ = nullptr;
    engine::Widget* wornMark_ = nullptr;
    engine::ScrollView* properties_ = nullptr;
    engine::Digits* score_ = nullptr;
    std::vector<engine::Widget*> starSlots_;
    std::map<int, float> rowTops_;  // by EquipProperty::Row
    std::string layoutName_;
};
