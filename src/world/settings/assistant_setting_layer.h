// The assistant window: the robot's potions and pick-up filters on one tab, the game's settings on the other.
#pragma once

#include <array>

#include "engine/scene/node.h"

class GoodsItem;

class AssistantSettingLayer : public engine::Layer {
public:
    explicit AssistantSettingLayer(int tab) : firstTab_(tab) {}
    bool init() override;

    void updatePotions();

private:
    void selectTab(bool assistant);
    void bindPotionCell(size_t index);
    void bindPickUp();
    void showQuality(int quality);

    int firstTab_;
    engine::Widget* root_ = nullptr;
    std::array<GoodsItem*, 2> potionCells_{};  // health, mana
};
