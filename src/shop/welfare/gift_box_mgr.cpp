#include "shop/welfare/gift_box_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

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
