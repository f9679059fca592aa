// The mount window: this grade's and the next grade's statistics side by side, the stars, the experience bar
// and the fodder that feeds it.
#pragma once

#include <array>

#include "engine/scene/node.h"

class MountLayer : public engine::Layer {
public:
    static constexpr int kRows = 9;
    static constexpr int kStarSlots = 12;

    bool init() override;
    void UpdateLayer();
    void SetStarNum(int slots, int lit);

private:
    struct Star {
        engine::Node* background = nullptr;
        engine::Node* star = nullptr;
    };

    void replaceDescriptions(engine::Widget& root);
    void addUseLines(engine::Widget& root);
    void addColumn(int column, engine::ScrollView& view);
    void addStars(engine::Widget& root, float step);
    void FuncBtnCallBack(int tag);

    std::array<std::array<engine::Text*, kRows>, 2> values_{};
    std::array<engine::Text*, 2> useValues_{};
    std::array<Star, kStarSlots> stars_{};
    engine::Bar* expBar_ = nullptr;
    engine::Image* expItem_ = nullptr;
};
