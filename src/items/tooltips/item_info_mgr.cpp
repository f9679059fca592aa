#include "items/tooltips/item_info_mgr.h"

#include "items/tooltips/equip_info_layer.h"
#include "items/tooltips/item_info_layer.h"

namespace {

using Subject = TooltipLayer::Subject;

constexpr int kTooltipZ = 3;

}  // namespace

ItemInfoMgr* ItemInfoMgr::Inst() {
    return base::singleton<ItemInfoMgr>();
}

void ItemInfoMgr::CreateInfoLayer(int typeId, ItemViewSource source, int itemId, bool withMenu) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(typeId);
    if (!type) return;
    if (type->isEquipment()) {
        CreateEquipInfoLayer(typeId, source, itemId, withMenu);
    } else {
        CreateItemInfoLayer(typeId, source, itemId, withMenu);
    }
}

ItemInfoLayer* ItemInfoMgr::CreateItemInfoLayer(int typeId, ItemViewSource source, int itemId,
                                                bool withMenu) {
    return itemTip_.openIn(*UINode::Inst(), kTooltipZ, Subject{typeId, source, itemId, withMenu},
                           [this] { CloseItemInfoLayer(); });
}

void ItemInfoMgr::CloseItemInfoLayer() {
    itemTip_.close();
}

EquipInfoLayer* ItemInfoMgr::CreateEquipInfoLayer(int typeId, ItemViewSource source, int itemId,
                                                  bool withMenu) {
    return equipTip_.openIn(*UINode::Inst(), kTooltipZ, Subject{typeId, source, itemId, withMenu},
                            [this] { CloseEquipInfoLayer(); });
}

void ItemInfoMgr::CloseEquipInfoLayer() {
    equipTip_.close();
}

EquipInfoLayer* ItemInfoMgr::CreateEquipCmpLayer(int typeId, ItemViewSource source, int itemId) {
    // It lies on top and takes every touch, so it has to close the pair.
    const auto closeBoth = [this] {
        CloseEquipCmpLayer();
        CloseEquipInfoLayer();
    };
    auto* comparison =
        comparisonTip_.openIn(*UINode::Inst(), kTooltipZ, Subject{typeId, source, itemId, true}, closeBoth);
    if (comparison && equipTip_) {
        const float middle = engine::stage::visibleRect().center().x;
        comparison->setX(middle - comparison->width());
        equipTip_->setPosition({middle, comparison->position().y});
    }
    return comparison;
}

void ItemInfoMgr::CloseEquipCmpLayer() {
    comparisonTip_.close();
}
