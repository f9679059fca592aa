#include "activity/instances/run_mgrs.h"

#include "base/not_built.h"

DemonMgr* DemonMgr::Inst() {
    return base::singleton<DemonMgr>();
}

int DemonMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return kNotMine;
}

TownMgr* TownMgr::Inst() {
    return base::singleton<TownMgr>();
}

int TownMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return kNotMine;
}

ZgjdMgr* ZgjdMgr::Inst() {
    return base::singleton<ZgjdMgr>();
}

int ZgjdMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return kNotMine;
}

BsclMgr* BsclMgr::Inst() {
    return base::singleton<BsclMgr>();
}

int BsclMgr::handleMessage(const netMessage&) {
    NOT_BUILT();
    return kNotMine;
}
