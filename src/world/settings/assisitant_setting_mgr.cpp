/*
 * Keeps the pick-up choices the same in the stored settings and in the running picker, and owns
 * the one assistant window. The constructor copies the stored values into autoItemPick; after that
 * each setter changes the picker first and then stores the value, so a choice works at once and is
 * there again next time. The questions about changing account or role lead, once confirmed, to a
 * message to the host.
 */
#include "world/settings/assisitant_setting_mgr.h"

#include <array>

#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "platform/host_bridge.h"
#include "world/auto/auto_item_pick.h"
#include "world/settings/assistant_setting_layer.h"

namespace settings = engine::settings;

namespace {

constexpr const char* kAutoPickKey = "enable_auto_pick";
constexpr const char* kQualityKey = "pick_equipment_quality";
// In the order of autoItemPick::Filter.
constexpr std::array kFilterKeys{"auto_pick_money", "auto_pick_pill", "auto_pick_goods", "auto_pick_equip"};

constexpr int kChangeRoleText = 991000;
constexpr int kChangeAccountText = 991001;

}  // namespace

AssisitantSettingMgr* AssisitantSettingMgr::inst() {
    return base::singleton<AssisitantSettingMgr>();
}

AssisitantSettingMgr::AssisitantSettingMgr() {
    auto& picker = *autoItemPick::Inst();
    // With nothing stored yet, the main switch and all four filters start on.
    picker.setEnabled(settings::getBool(kAutoPickKey, true));
    for (int filter = 0; filter < std::ssize(kFilterKeys); ++filter)
        picker.EnablePickFilter(filter, settings::getBool(kFilterKeys[filter], true));
    picker.SetPickEquipQuality(settings::getInt(kQualityKey));
}

AssistantSettingLayer* AssisitantSettingMgr::createAssistantSetingLayer(int tab) {
    // An open window is closed first, so a second request replaces it and shows the tab now asked
    // for.
    closeAssistSetingLayer();
    return window_.open(
        UILayerType::Assistant, [this] { closeAssistSetingLayer(); }, tab);
}

void AssisitantSettingMgr::closeAssistSetingLayer() {
    window_.close();
}

void AssisitantSettingMgr::UpdateHpMpRecoverItem() {
    // With no window open there is nothing to redraw: a new window fills in its own counts in
    // init().
    if (window_) window_->updatePotions();
}

void AssisitantSettingMgr::setAutoPick(bool on) {
    autoItemPick::Inst()->setEnabled(on);
    settings::setBool(kAutoPickKey, on);
}

void AssisitantSettingMgr::setPickFilter(int filter, bool on) {
    autoItemPick::Inst()->EnablePickFilter(filter, on);
    // at() checks the index: a filter outside 0 to 3 throws std::out_of_range.
    settings::setBool(kFilterKeys.at(filter), on);
}

void AssisitantSettingMgr::setPickQuality(int quality) {
    autoItemPick::Inst()->SetPickEquipQuality(quality);
    settings::setInt(kQualityKey, quality);
}

void AssisitantSettingMgr::changeAccount() const {
    askToConfirm(tr(kChangeAccountText), [] { platform::HostBridge::Inst()->send("accountLoginOut"); });
}

void AssisitantSettingMgr::changeRole() const {
    askToConfirm(tr(kChangeRoleText), [this] { leaveForRoleList(); });
}

void AssisitantSettingMgr::leaveForRoleList() const {
    // The flag must be stored and flushed before the host is told to restart, because nothing held
    // only in memory outlives the restart.
    settings::setBool("switch_role", true);
    settings::flush();
    platform::HostBridge::Inst()->send("restartGame");
}
