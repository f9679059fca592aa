/*
 * Lists the items a gift box offers and sends back the one the player picks. init only binds the
 * widgets; the rows come from initItemsInfo, which reads the manager's offer and so must run after
 * the manager has stored it. A tap or a hold passes through choose, which turns a row index into
 * the server's choice number, and that number serves both the item view and the request.
 */
#include "items/select/item_select_layer.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/press.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "items/select/item_select_mgr.h"
#include "items/tooltips/item_info_mgr.h"

using namespace engine;

namespace {

constexpr int kTakeString = 31205;
constexpr int kChooseFirstString = 31206;
constexpr float kHoldSeconds = 0.5f;
constexpr Vec2 kCellCenter{45, 45};

}  // namespace

bool ItemSelectLayer::init() {
    Widget* root = addCenteredLayout("item_select_layer");
    if (!root) return false;
    Widget* close = root->get("close");
    close->setVisible(true);
    close->onTap([] { ItemSelectMgr::Inst()->CloseLayer(); });
    Widget* take = root->get("btn_get");
    setCaption(*take, tr(kTakeString));
    take->onTap([this] { getCallBack(); });
    rows_.bind(*root->get<ListView>("list_view"), *root->get("item"), "img_select");
    return true;
}

void ItemSelectLayer::initItemsInfo(int boxId) {
    boxId_ = boxId;
    // The old choice belongs to the former offer, so it is dropped together with the rows and
    // their mapping.
    chosen_ = 0;
    rows_.clear();
    choiceOfRow_.clear();
    const auto& offer = ItemSelectMgr::Inst()->offer();
    for (int choice = 1; choice <= static_cast<int>(offer.size()); ++choice) {
        const auto entry = offer.find(choice);
        if (entry == offer.end()) continue;
        Widget& row = rows_.addRow();
        row.setTag(choice);
        GoodsItem* cell = row.addChild(GoodsItem::create());
        cell->setPosition(kCellCenter);
        cell->setGoodsName(entry->second.name);
        cell->setGoodsNum(entry->second.count, false);
        // Rows count from 0 and choice numbers from 1, so choiceOfRow_ links them: row 0 normally
        // stands for choice 1.
        const int index = static_cast<int>(choiceOfRow_.size());
        choiceOfRow_.push_back(choice);
        onTapOrHold(row, {.holdSeconds = kHoldSeconds,
                          .onTap = [this, index] { choose(index); },
                          .onHold =
                              [this, index] {
                                  // Choosing comes first because LookUpInfo shows whatever chosen_
                                  // names.
                                  choose(index);
                                  LookUpInfo();
                              }});
    }
}

void ItemSelectLayer::choose(int row) {
    rows_.select(row);
    chosen_ = choiceOfRow_.at(row);
}

void ItemSelectLayer::LookUpInfo() {
    const auto& offer = ItemSelectMgr::Inst()->offer();
    const auto entry = offer.find(chosen_);
    if (entry == offer.end()) return;
    // The offer carries names rather than type ids, so the type is found by name; an unknown name
    // opens no view.
    const auto* type = ItemDataMgr::Inst()->FindItemDataByName(entry->second.name);
    if (!type) return;
    if (type->isEquipment())
        ItemInfoMgr::Inst()->CreateEquipInfoLayer(type->typeId, ItemViewSource::TypeOnly, 0, false);
    else
        ItemInfoMgr::Inst()->CreateItemInfoLayer(type->typeId, ItemViewSource::TypeOnly, 0, false);
}

void ItemSelectLayer::getCallBack() {
    // With nothing chosen, only a hint appears and the window stays open.
    if (chosen_ <= 0) return showHint(tr(kChooseFirstString));
    ItemSelectMgr::Inst()->Send_MSG_CS_ITEM_SELECT_REQUEST(boxId_, chosen_);
    // Closing comes last, since the request still reads the box and the choice from this window.
    ItemSelectMgr::Inst()->CloseLayer();
}
