/*
 * Builds the count window and turns a tap on confirm into server messages. init adds the count
 * input, findItem looks the item up and sets total_, and the mode then decides from that total how
 * far the input goes. The input's callback keeps count_ current, and confirm reads it to send one
 * breakdown, one use, or, through useAllStacks, one use per stack. Sending and closing both go
 * through ItemBatchProcessMgr.
 */
#include "items/batch/item_batch_process_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/widgets/button_slider.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"

using namespace engine;

namespace {

constexpr int kConfirmString = 443;
enum ButtonTag { kConfirm = 0, kCancel = 1 };

}  // namespace

bool ItemBatchProcessLayer::init() {
    Widget* root = addCenteredLayout("batch_process_layer");
    if (!root) return false;
    root->get("title_0")->setVisible(mode_ == Mode::Decompose);
    root->get("title_1")->setVisible(mode_ == Mode::Use);
    Widget* confirmButton = root->get("btn_0");
    confirmButton->setTag(kConfirm);
    setCaption(*confirmButton, tr(kConfirmString));
    confirmButton->onTap([this] { confirm(); });
    Widget* cancel = root->get("btn_1");
    cancel->setTag(kCancel);
    cancel->onTap([] { ItemBatchProcessMgr::Inst()->CloseLayer(); });

    addSlider(*root->get<Node>("node"));
    findItem(*root->get("icon"));
    // Needs both calls above: addSlider sets slider_ and findItem sets total_. For a total of 5,
    // use starts at 5 of 5, and breakdown at 1 of 4, so that at least one item stays in the stack.
    if (mode_ == Mode::Use) {
        slider_->setMaxValue(total_);
        slider_->setValue(total_);
    } else {
        // A single item leaves nothing to break off: the input stays at 1, and confirming sends nothing.
        slider_->setMaxValue(std::max(total_ - 1, 1));
        slider_->setValue(1);
    }
    count_ = slider_->getValue();
    return true;
}

void ItemBatchProcessLayer::addSlider(Node& marker) {
    slider_ = addCountInput(*marker.parent(), marker.position(), [this](int count) { count_ = count; });
}

// If the bag has no such item or its type is unknown, total_ stays 0, which keeps confirm from
// sending a breakdown.
void ItemBatchProcessLayer::findItem(Widget& cellMarker) {
    auto* items = playerItemController::Inst();
    const ItemRecord* item = items->findBagItem(itemId_);
    const ItemDataMgr::ItemInfo* type = item ? ItemDataMgr::Inst()->FindItemDataByID(item->typeId) : nullptr;
    if (!type) return;
    typeId_ = type->typeId;
    typeName_ = type->name;
    total_ = scope_ == Scope::ThisStack ? item->count : items->GetBagItemCountByTypeID(typeId_);
    GoodsItem* cell = GoodsItem::createIn(cellMarker, typeId_);
    cell->setGoodsNum(total_, false);
}

void ItemBatchProcessLayer::confirm() {
    auto* manager = ItemBatchProcessMgr::Inst();
    if (mode_ == Mode::Decompose) {
        // A single item cannot be broken in two.
        if (total_ >= 2) manager->Send_MSG_CS_ITEM_BATCH_DECOMPOSE(itemId_, count_);
    } else if (scope_ == Scope::ThisStack) {
        manager->Send_MSG_CS_ITEM_BATCH_USE(itemId_, count_, typeName_);
    } else if (!useAllStacks()) {
        return;
    }
    // Comes after the sends, which read this window's members.
    manager->CloseLayer();
}

bool ItemBatchProcessLayer::useAllStacks() {
    if (!ItemDataMgr::Inst()->FindItemDataByID(typeId_)) return false;
    int sum = 0;
    for (const bool bound : {true, false}) {
        for (const auto& [itemId, item] : playerItemController::Inst()->bagItems()) {
            // A stack that holds nothing gives nothing.
            if (item.bound != bound || item.typeId != typeId_ || item.count < 1) continue;
            // With count_ at 7, a bound stack of 5 and an unbound one of 4 send 5 and then 2.
            const int share = std::min(item.count, count_ - sum);
            ItemBatchProcessMgr::Inst()->Send_MSG_CS_ITEM_BATCH_USE(itemId, share, typeName_);
            sum += share;
            if (sum >= count_) return true;
        }
    }
    // Stacks that hold less than count_ in all still count as success: what was sent stands, and
    // the window closes.
    return true;
}
