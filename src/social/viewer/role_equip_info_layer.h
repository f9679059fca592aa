// The viewer of another player's equipment: the worn pieces on two pages, the figure, job, level, name and
// fight power.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/widgets.h"
#include "items/records/equip_slot.h"

namespace viewer {
struct UserStateInfo;
}

class GoodsItem;

class RoleEquipInfoLayer : public engine::Layer {
public:
    bool init() override;
    // In place of what an earlier answer showed.
    void SetRoleEquipInfo(const viewer::UserStateInfo& record);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    static constexpr int kPageCount = 2;

    void bindSlots();
    void bindSwitches();
    void onBtnSwitch(int tag);
    void showIdentity(const viewer::UserStateInfo& record);
    void drawFigure(const viewer::UserStateInfo& record);
    void setBodyCloth(int look, int sex);
    void setBodyWeapon(int look, int sex);
    // None for no wings.
    void SetBodyWing(std::optional<int> look, int sex);

    engine::Widget* root_ = nullptr;
    std::array<engine::Widget*, kEquipSlotCount> holders_{};
    std::array<GoodsItem*, kEquipSlotCount> cells_{};
    std::array<engine::Widget*, kPageCount> pages_{};
    std::array<engine::Widget*, kPageCount> switches_{};
    engine::Image* job_ = nullptr;
    engine::Text* level_ = nullptr;
    engine::Text* name_ = nullptr;
    engine::Image* body_ = nullptr;
    engine::Image* weapon_ = nullptr;
    engine::Image* wing_ = nullptr;
    engine::Node* fightPower_ = nullptr;
    bool touchedOutside_ = false;
};
