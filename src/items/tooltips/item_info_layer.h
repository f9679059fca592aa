// The tooltip of everything that is not equipment.
#pragma once

#include "items/tooltips/tooltip_layer.h"

class ItemInfoLayer : public TooltipLayer {
public:
    ItemInfoLayer(const Subject& subject, std::function<void()> close,
                  std::string_view layoutName = "item_info_layer_0");

    bool init() override;

    // An empty text leaves its button's caption.
    void SetButtonName(std::string_view batchText, std::string_view useText);
    void setItemsNumber(int count);
    bool isCanSynthesis() const;

private:
    void UpdateLayer();
    void showKind();
    void showCount();
    void hideButtons();
    void processStack() const;

    engine::Button* batchButton_ = nullptr;
    engine::Button* useButton_ = nullptr;
    std::string layoutName_;
};
