#include "items/reinforce/reinforce_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

ReinforceMgr* ReinforceMgr::Inst() {
    return base::singleton<ReinforceMgr>();
}

int ReinforceMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return 1;
}

void ReinforceMgr::UpdateMoney() {
    NOT_BUILT();
}

void ReinforceMgr::UpdateScrap() {
    NOT_BUILT();
}

void ReinforceMgr::UpdateEvolutionBagPanel() {
    NOT_BUILT();
}

void ReinforceMgr::UpdateOneItemItemLevel(int, bool, int) {
    NOT_BUILT();
}

void ReinforceMgr::CreateReinforceLayer(int) {
    NOT_BUILT();
    showUnavailable();
}

void ReinforceMgr::SelectOneShenLuEquip(int) {
    NOT_BUILT();
}

void ReinforceMgr::SelectOneEvolutionEquip(int) {
    NOT_BUILT();
}

const ReinforceMgr::ReinforceData* ReinforceMgr::GetOneUpDataByLevel(int, int) const {
    NOT_BUILT();
    return nullptr;
}

void ReinforceMgr::SetPreReinfoceItem(int, int) {
    NOT_BUILT();
}

void ReinforceMgr::SetPreInheritItem(int, int) {
    NOT_BUILT();
}
