/*
 * Runs one equipment query from request to viewer. CreateRoleEquipInfoLayer opens a hidden window,
 * starts the loading display and asks the server; the reply passes through handleMessage to the
 * handler, which stores the record, fills the window and shows it. Later taps and tooltips read
 * the stored record by slot.
 */
#include "social/viewer/role_equip_info_mgr.h"

#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "items/tooltips/item_info_mgr.h"
#include "social/viewer/role_equip_info_layer.h"

using namespace viewer;

namespace {

constexpr int kWindowZ = 3;
constexpr int kUnknownPlayerString = 2700;

bool isSlot(int slot) {
    return slot >= 0 && slot < kEquipSlotCount;
}

}  // namespace

RoleEquipInfoMgr* RoleEquipInfoMgr::Inst() {
    return base::singleton<RoleEquipInfoMgr>();
}

RoleEquipInfoMgr::RoleEquipInfoMgr()
    : NetMgr({{kEquipment, &RoleEquipInfoMgr::handle_MSG_SC_ROLE_EQUIP_INFO_RESPONSE}}) {}

RoleEquipInfoLayer* RoleEquipInfoMgr::CreateRoleEquipInfoLayer(std::string_view name) {
    // While a viewer exists, even hidden and waiting, another name is not requested.
    if (window_) return window_.get();
    RoleEquipInfoLayer* viewer = window_.openIn(*UINode::Inst(), kWindowZ);
    // Tested before the loading display starts, as without a window no request goes out that could
    // end it.
    if (!viewer) return nullptr;
    window_.hide();
    LoadingMgr::Inst()->SetLoading();
    requestRoleEquipInfo(name);
    return viewer;
}

void RoleEquipInfoMgr::CloseRoleEquipInfoLayer() {
    window_.close();
}

void RoleEquipInfoMgr::requestRoleEquipInfo(std::string_view name) {
    SendMsg({.id = kAskEquipment, .param1 = -1, .param2 = -1, .body = name});
}

int RoleEquipInfoMgr::handleMessage(const netMessage& message) {
    if (!connection()) return kNoConnection;
    // Done before the dispatch, so the wait ends whatever the handler makes of the reply.
    LoadingMgr::Inst()->DidLoading(true);
    return NetMgr::handleMessage(message);
}

int RoleEquipInfoMgr::handle_MSG_SC_ROLE_EQUIP_INFO_RESPONSE(const netMessage& message) {
    if (message.recog() == kUnknownPlayer) {
        showHint(tr(kUnknownPlayerString));
        // The hidden viewer must go too, or the next request would find it and return early.
        CloseRoleEquipInfoLayer();
        return kConsumed;
    }
    // An answer that comes after its viewer closed has nothing to fill.
    if (!window_) return kConsumed;
    // Stored before the viewer is filled, since taps on its cells are answered from record_.
    record_ = parseUserState(message.body());
    window_->SetRoleEquipInfo(record_);
    window_->setVisible(true);
    return kConsumed;
}

const ItemRecord* RoleEquipInfoMgr::GetCurrRoleEquipInfo(int slot) const {
    return isSlot(slot) ? &record_.equips[slot] : nullptr;
}

void RoleEquipInfoMgr::ShowEquipDetailInfo(int slot) {
    const ItemRecord* item = GetCurrRoleEquipInfo(slot);
    if (!item || item->typeId < 0) return;
    // Set before the tooltip is created, so that selectedRecord already gives this piece while it
    // opens.
    selectedSlot_ = slot;
    ItemInfoMgr::Inst()->CreateEquipInfoLayer(item->typeId, ItemViewSource::OtherPlayer, item->itemId, true);
}

const ItemRecord* RoleEquipInfoMgr::selectedRecord() const {
    // The slot is remembered, not the piece: after a new answer this gives what the new record has
    // there.
    return selectedSlot_ ? GetCurrRoleEquipInfo(*selectedSlot_) : nullptr;
}
