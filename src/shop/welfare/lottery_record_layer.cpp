/*
 * Shows the turntable's winners from the records that GiftBoxMgr holds, one cloned row a record.
 * init() binds the widgets and must have succeeded before InitInfo(), which empties the list and
 * builds it again on each call. A tap on a known prize goes to LookUpInfo(), which opens a tooltip
 * for the prize's type.
 */
#include "shop/welfare/lottery_record_layer.h"

#include "base/format.h"
#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/tooltips/item_info_mgr.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace engine;

namespace {
constexpr int kWornUseType = 15;
}

bool LotteryRecordLayer::init() {
    blockTouches();
    Widget* root = addLayout(*this, "lottery_record_layer");
    if (!root) return false;
    Widget& close = *root->get("close");
    close.setVisible(true);
    close.onTap([] { GiftBoxMgr::Inst()->CloseLotteryRecordLayer(); });
    list_ = root->get<ListView>("list_view");
    model_ = root->get("item");
    // The template stays hidden in the layout; InitInfo() shows the clones it makes of it.
    model_->setVisible(false);
    return true;
}

void LotteryRecordLayer::InitInfo() {
    list_->clearItems();
    for (const auto& record : GiftBoxMgr::Inst()->data().lotteryRecords) {
        auto* row = list_->pushItem(model_->clone<Widget>());
        row->setVisible(true);
        row->get<Text>("name")->setText(record.player);
        auto* reward = row->get<Text>("reward");
        // A prize that the item table does not know keeps the server's name, in plain colours and without a
        // tooltip.
        const auto* type = ItemDataMgr::Inst()->FindItemDataByName(record.item);
        reward->setText(base::format("%s*%d", type ? type->name : record.item, record.count));
        if (!type) continue;
        reward->setColor(ColorMgr::Inst()->GetItemColorByQuality(type->quality));
        reward->setTag(type->typeId);
        reward->setTouchable(true);
        // The tap keeps the id by value, and LookUpInfo() finds the table entry again when it
        // runs.
        const int typeId = type->typeId;
        reward->onTap([typeId] { LookUpInfo(typeId); });
    }
}

// A type whose use type is 15 opens the equipment tooltip, another one the plain item tooltip. An
// id that the table lacks opens nothing.
void LotteryRecordLayer::LookUpInfo(int typeId) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(typeId);
    if (!type) return;
    if (BagMgr::ItemType2UseType(type->typeIndex) == kWornUseType) {
        ItemInfoMgr::Inst()->CreateEquipInfoLayer(typeId, ItemViewSource::TypeOnly, 0, false);
    } else {
        ItemInfoMgr::Inst()->CreateItemInfoLayer(typeId, ItemViewSource::TypeOnly, 0, false);
    }
}
