#include "activity/battlefield/battle_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

BattleMgr* BattleMgr::Inst() {
    return base::singleton<BattleMgr>();
}

void BattleMgr::ChangeMap(std::string_view, std::string_view) {
    NOT_BUILT();
}

void BattleMgr::SetBattleMoney(int) {
    NOT_BUILT();
}

void BattleMgr::CreateRankLayer() {
    NOT_BUILT();
}

void BattleMgr::UpdateShowOwnData() {
    NOT_BUILT();
}

bool BattleMgr::GetBattleRedState() const {
    NOT_BUILT();
    return false;
}

void BattleMgr::UpdateFirstItemLimitFlagByIndex(int) {
    NOT_BUILT();
}

void BattleMgr::UpdateFirstShowItem() {
    NOT_BUILT();
}

void BattleMgr::UpdateShopItem() {
    NOT_BUILT();
}

int BattleMgr::battleMoney() const {
    NOT_BUILT();
    return 0;
}
