/*
 * Fills the first settings page with captions, two stored switches and the login details. The
 * texts are set once in init and do not follow later changes; afterwards only the switches act,
 * writing each change to the settings.
 */
#include "hud/settings/setting_common.h"

#include "common/kit/ui_paths.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "login/flow/game_login_in.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

// The string ids are consecutive: text_0 to text_12 take 303 to 315, and button_0 to button_3 take
// 316 to 319.
constexpr int kTextCount = 13;
constexpr int kFirstText = 303;
constexpr int kButtonCount = 4;
constexpr int kFirstButtonText = 316;

void bindSwitch(CheckBox& box, const char* key) {
    // Set before the handler is attached, so loading the stored value cannot write it back.
    box.setChecked(settings::getBool(key));
    box.onChange([key](bool checked) { settings::setBool(key, checked); });
}

void showLogin(Widget& page) {
    const auto& login = *gameLoginIn::Inst();
    int index = 0;
    for (const std::string& value : {login.account(), login.roleName(), login.serverName()})
        page.get<Text>(numbered("info_text_", index++))->setText(value.empty() ? "none" : value);

    auto* player = PlayerPropertyMgr::Inst();
    page.get<Image>("circle")->setImage(
        imageOr(roleIconPath(player->GetSample()->job, player->GetRoleSex()), ""));
}

}  // namespace

bool SettingCommon::init() {
    Widget& page = layout();
    for (int index = 0; index < kTextCount; ++index)
        page.get<Text>(numbered("text_", index))->setText(tr(kFirstText + index));
    for (int index = 0; index < kButtonCount; ++index)
        setCaption(*page.get(numbered("button_", index)), tr(kFirstButtonText + index));

    bindSwitch(*page.get<CheckBox>("check_box_4"), "refuse_friend");
    bindSwitch(*page.get<CheckBox>("check_box_5"), "refuse_team");
    // Boxes 0 and 1 are missing from this page's code because SettingLayer binds them on the same
    // panel.
    for (const int unused : {2, 3, 6}) page.get(numbered("check_box_", unused))->setVisible(false);
    showLogin(page);
    return true;
}
