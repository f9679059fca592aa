#include "world/settings/assisitant_setting_mgr.h"

#include "base/not_built.h"

AssisitantSettingMgr* AssisitantSettingMgr::inst() {
    return base::singleton<AssisitantSettingMgr>();
}

AssisitantSettingMgr::AssisitantSettingMgr() = default;

AssistantSettingLayer* AssisitantSettingMgr::createAssistantSetingLayer(int) {
    NOT_BUILT();
    return {};
}

void AssisitantSettingMgr::UpdateHpMpRecoverItem() {
    NOT_BUILT();
}
