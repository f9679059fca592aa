// The equipment pop-up of the trade window: the equipment tooltip, whose one button puts the item into the
// trade or takes it back. Other windows use it as a plain tooltip.
#pragma once

#include "items/tooltips/equip_info_layer.h"

class TradingEquipInfoLayer : public EquipInfoLayer {
public:
    TradingEquipInfoLayer(const Subject& subject, bool inTrade);

    bool init() override;
    void hideAction();

private:
    // A record that the open trade window holds is read from its copy, as the partner's are in no bag.
    const ItemRecord* subjectRecord() const override;
    void EquipCallback(int tag);

    bool inTrade_;
    engine::Widget* action_ = nullptr;
};
