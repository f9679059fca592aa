#include "world/targets/resurrection_mgr.h"

#include "base/not_built.h"

ResurrectionMgr* ResurrectionMgr::Inst() {
    return base::singleton<ResurrectionMgr>();
}

void ResurrectionMgr::SetUpdateRes(int, std::string_view, int) {
    NOT_BUILT();
}

void ResurrectionMgr::CloseResurrectionLayer() {
    NOT_BUILT();
}
