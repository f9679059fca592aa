#include "items/tooltips/item_info_mgr.h"

#include "base/not_built.h"

ItemInfoMgr* ItemInfoMgr::Inst() {
    return base::singleton<ItemInfoMgr>();
}

void ItemInfoMgr::CreateInfoLayer(int, ItemViewSource, int, bool) {
    NOT_BUILT();
}

ItemInfoLayer* ItemInfoMgr::CreateItemInfoLayer(int, ItemViewSource, int, bool) {
    NOT_BUILT();
    return nullptr;
}

EquipInfoLayer* ItemInfoMgr::CreateEquipInfoLayer(int, ItemViewSource, int, bool) {
    NOT_BUILT();
    return nullptr;
}

EquipInfoLayer* ItemInfoMgr::CreateEquipCmpLayer(int, ItemViewSource, int) {
    NOT_BUILT();
    return nullptr;
}

void ItemInfoMgr::CloseItemInfoLayer() {
    NOT_BUILT();
}

void ItemInfoMgr::CloseEquipInfoLayer() {
    NOT_BUILT();
}

void ItemInfoMgr::CloseEquipCmpLayer() {
    NOT_BUILT();
}
