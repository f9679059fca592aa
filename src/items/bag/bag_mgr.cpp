#include "items/bag/bag_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

BagMgr* BagMgr::Inst() {
    return base::singleton<BagMgr>();
}

void BagMgr::UpdateMoney() {
    NOT_BUILT();
}

void BagMgr::UpdateLevel() {
    NOT_BUILT();
}

void BagMgr::Cleanup() {
    NOT_BUILT();
}

bool BagMgr::IsBagFull() const {
    NOT_BUILT();
    return false;
}

void BagMgr::InitBagMark() {
    NOT_BUILT();
}

void BagMgr::clearSlotMark(int) {
    NOT_BUILT();
}

void BagMgr::InitBagLayer() {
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
