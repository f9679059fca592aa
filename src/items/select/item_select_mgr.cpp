/*
 * Keeps the latest gift offer, shows it in the choice window and sends the player's answer under
 * the box id that came with it.
 */
#include "items/select/item_select_mgr.h"

#include "items/select/item_select_layer.h"
#include "net/net_message.h"

namespace {

constexpr int kItemAnswer = 5286;
constexpr int kGiftChoice = 1002;  // Param3: which of the item answers
constexpr int kLayerZ = 3;

}  // namespace

ItemSelectMgr* ItemSelectMgr::Inst() {
    return base::singleton<ItemSelectMgr>();
}

int ItemSelectMgr::Handle_MSG_SC_ITEM_SELECT_REQUEST(const netMessage& message) {
    auto offer = item_select::parseOffer(message.body());
    // A body that cannot be read leaves the previous box and offer in place.
    if (!offer) return kBadBody;
    boxId_ = offer->boxId;
    offer_ = std::move(offer->entries);
    CreateLayer(boxId_);
    // Filling follows storing, because the window reads offer() from here; a window that was
    // already open also gets its new box id this way.
    if (window_) window_->initItemsInfo(boxId_);
    return kConsumed;
}

void ItemSelectMgr::Send_MSG_CS_ITEM_SELECT_REQUEST(int boxId, int choice) {
    SendMsg({.id = kItemAnswer, .param3 = kGiftChoice, .body = item_select::choiceBody(boxId, choice)});
}

void ItemSelectMgr::CreateLayer(int boxId) {
    window_.openIn(*UINode::Inst(), kLayerZ, boxId);
}

void ItemSelectMgr::CloseLayer() {
    window_.close();
}

ItemSelectLayer* ItemSelectMgr::layer() const {
    return window_.get();
}
