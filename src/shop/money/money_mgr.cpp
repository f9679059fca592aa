#include "shop/money/money_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

MoneyMgr* MoneyMgr::Inst() {
    return base::singleton<MoneyMgr>();
}

void MoneyMgr::createMoneyLayer() {
    NOT_BUILT();
}

void MoneyMgr::UpdataLayer() {
    NOT_BUILT();
}

void MoneyMgr::createMoneyExplainLayer(MoneyType) {
    NOT_BUILT();
}

void MoneyMgr::CloseMoneyLayer() {
    NOT_BUILT();
}

void MoneyMgr::closeMoneyExplainLayer() {
    NOT_BUILT();
}

std::vector<int> MoneyMgr::jumpIdsOf(int) const {
    NOT_BUILT();
    return {};
}
