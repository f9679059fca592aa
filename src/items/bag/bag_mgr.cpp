#include "items/bag/bag_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

BagMgr::BagMgr() : marks_(0) {}

BagMgr* BagMgr::Inst() {
    return base::singleton<BagMgr>();
}

void BagMgr::CreateBagLayer() {
    NOT_BUILT();
}

void BagMgr::CloseBagLayer() {
    NOT_BUILT();
}

void BagMgr::SetBagLayerType(int) {
    NOT_BUILT();
}

void BagMgr::CreateBagShopLayer() {
    NOT_BUILT();
}

void BagMgr::CloseBagShopLayer() {
    NOT_BUILT();
}

void BagMgr::UpdateBagShopLayer() {
    NOT_BUILT();
}

void BagMgr::OperatorBagLayer(ItemChange, int, int, int, int) {
    NOT_BUILT();
}

void BagMgr::OperatorBagLayer(ItemChange, std::span<const int>) {
    NOT_BUILT();
}

void BagMgr::OperatorBagStorageLayer(ItemChange, int, int) {
    NOT_BUILT();
}

void BagMgr::InitBagLayer() {
    NOT_BUILT();
}

void BagMgr::UpdateMoney() {
    NOT_BUILT();
}

void BagMgr::UpdateLevel() {
    NOT_BUILT();
}

void BagMgr::updateBagShopPanel() {
    NOT_BUILT();
}

void BagMgr::SelectOneBagShopPanelItem(int) {
    NOT_BUILT();
}

void BagMgr::updateBagSroragePanel() {
    NOT_BUILT();
}

bool BagMgr::IsBagFull() const {
    NOT_BUILT();
    return {};
}

int BagMgr::ItemType2UseType(int) {
    NOT_BUILT();
    return {};
}

engine::Vec2 BagMgr::getEquipExPos() const {
    NOT_BUILT();
    return {};
}

void BagMgr::InitBagMark() {
    NOT_BUILT();
}

void BagMgr::clearSlotMark(int) {
    NOT_BUILT();
}

void BagMgr::Cleanup() {
    NOT_BUILT();
}

void BagMgr::Send_MSG_CS_BAG_ITEM_ARRANGE_REQUIRE() {
    NOT_BUILT();
}

void BagMgr::Send_MSG_CS_BAG_SELL_ITEM(std::string_view) {
    NOT_BUILT();
}
