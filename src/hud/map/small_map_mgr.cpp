#include "hud/map/small_map_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

SmallMapMgr* SmallMapMgr::Inst() {
    return base::singleton<SmallMapMgr>();
}

void SmallMapMgr::setMap(std::string_view, std::string_view) {
    NOT_BUILT();
}

void SmallMapMgr::showPathPoint(const std::vector<pathFind::PathPoint>&) {
    NOT_BUILT();
}

SmallMapMgr::SmallMapMgr() = default;

void SmallMapMgr::CreateSmallMap() {
    NOT_BUILT();
}
