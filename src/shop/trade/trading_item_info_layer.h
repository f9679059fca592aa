// The item pop-up of the trade window, and the plain tooltip of reward and skill items elsewhere.
#pragma once

#include "items/tooltips/item_info_layer.h"

class TradingItemInfoLayer : public ItemInfoLayer {
public:
    TradingItemInfoLayer(const Subject& subject, bool inTrade);

    bool init() override;
    void hideAction();

private:
    const ItemRecord* subjectRecord() const override;
    void ButtonCallback(int tag);

    bool inTrade_;
    engine::Widget* action_ = nullptr;
};
