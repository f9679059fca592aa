#include "shop/treasure/treasure_mgr.h"

#include "base/not_built.h"
#include "common/hints/unavailable.h"

TreasureMgr* TreasureMgr::inst() {
    return base::singleton<TreasureMgr>();
}

void TreasureMgr::CreateTreasureLayer(int) {
    NOT_BUILT();
    showUnavailable();
}
