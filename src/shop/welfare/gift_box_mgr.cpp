#include "shop/welfare/gift_box_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

GiftBoxMgr* GiftBoxMgr::Inst() {
    return base::singleton<GiftBoxMgr>();
}

void GiftBoxMgr::CheckLevelUpState() {
    NOT_BUILT();
}

void GiftBoxMgr::Cleanup() {
    NOT_BUILT();
}

void GiftBoxMgr::CreateGiftActivateLayer() {
    NOT_BUILT();
}

void GiftBoxMgr::CreateGiftBoxLayer(int) {
    NOT_BUILT();
    showUnavailable();
}

void GiftBoxMgr::setDayRechargeState(int, int) {
    NOT_BUILT();
}

void GiftBoxMgr::CheckDayRechargeState() {
    NOT_BUILT();
}

void GiftBoxMgr::SetLotteryTurntableState(bool) {
    NOT_BUILT();
}

void GiftBoxMgr::handle_MSG_SC_FWEEK_TARGET_STATE_CHANGE(const netMessage&) {
    NOT_BUILT();
}

const std::vector<GiftBoxMgr::CheapBoxData>& GiftBoxMgr::cheapBoxes() const {
    NOT_BUILT();
    static const std::vector<CheapBoxData> none;
    return none;
}

void GiftBoxMgr::OpenGiftBoxLayer() {
    NOT_BUILT();
    showUnavailable();
}

void GiftBoxMgr::SetRechargeNum(int) {
    NOT_BUILT();
}

void GiftBoxMgr::Send_MSG_CS_RECHARGE_NUM_REQUEST() {
    NOT_BUILT();
}

void GiftBoxMgr::Send_MSG_CS_TREASURE_NUM_REQUEST() {
    NOT_BUILT();
}
