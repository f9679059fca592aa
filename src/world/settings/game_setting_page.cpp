/*
 * Fills the game tab with the current state and connects its controls to the game settings, the
 * messages, the gift code window and the account and role questions. It keeps no object of its
 * own: the handlers hold the widgets they need and look up the managers when they run.
 */
#include "world/settings/game_setting_page.h"

#include "common/kit/ui_paths.h"
#include "common/kit/widget_kit.h"
#include "common/messages/message_mgr.h"
#include "common/settings/game_setting.h"
#include "common/tables/string_table.h"
#include "login/flow/game_login_in.h"
#include "shop/welfare/gift_box_mgr.h"
#include "world/player/player_property_mgr.h"
#include "world/settings/assisitant_setting_mgr.h"

using namespace engine;

namespace {

constexpr int kUnavailableText = 50300;
constexpr int kGiftCodeText = 51400;

constexpr std::array kUnavailableBoxes{"cbtn_no_stranger_chat", "cbtn_use_wifi_download_res",
                                       "cbtn_no_trade_request", "cbtn_no_team_request"};

// The visible button is the switch's state; no separate flag is kept. With btn_on showing, a tap
// hides it, shows btn_off and calls enable with false.
void bindSwitch(Widget& frame, bool on, void (gameSetting::*enable)(bool)) {
    Widget* onButton = frame.get("btn_on");
    Widget* offButton = frame.get("btn_off");
    const auto show = [=](bool state) {
        onButton->setVisible(state);
        offButton->setVisible(!state);
    };
    const auto flip = [=] {
        // The buttons change first, because the next line passes on the state that they then show.
        show(!onButton->isVisible());
        (gameSetting::Inst()->*enable)(onButton->isVisible());
    };
    show(on);
    onButton->onTap(flip);
    offButton->onTap(flip);
}

void bindHideBox(Widget& page, std::string_view name, gameSetting::ActorKind kind) {
    auto* box = page.get<CheckBox>(name);
    // The box says "hide" while the setting says "visible", so the value is negated both here and
    // in the handler: a checked box means SetActorVisible(kind, false).
    box->setChecked(!gameSetting::Inst()->GetActorVisible(kind));
    box->onChange([kind](bool hidden) { gameSetting::Inst()->SetActorVisible(kind, !hidden); });
}

void bindUnavailableBox(CheckBox* box) {
    // Whatever the tap did, the player gets a message and the box goes back to unchecked; no
    // setting is touched.
    box->onChange([box](bool) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kUnavailableText));
        box->setChecked(false);
    });
}

void showLogin(Widget& page) {
    auto& player = *PlayerPropertyMgr::Inst();
    page.get<Image>("img_role_face_board")
        ->setImage(roleIconPath(player.GetSample()->job, player.GetRoleSex()));
    // The names are read once, as the page is built; a new window reads them again.
    const auto& login = *gameLoginIn::Inst();
    page.get<Text>("txt_account_name")->setText(login.account());
    page.get<Text>("txt_role_name")->setText(login.roleName());
    page.get<Text>("txt_server_name")->setText(login.serverName());
}

}  // namespace

void bindGameSettingPage(Widget& page) {
    bindSwitch(*page.get("img_music_switch"), gameSetting::Inst()->isMusicOn(), &gameSetting::EnableMusic);
    bindSwitch(*page.get("img_sound_switch"), gameSetting::Inst()->isSoundOn(), &gameSetting::EnableSound);
    bindHideBox(page, "cbtn_hide_monster", gameSetting::kMonsters);
    bindHideBox(page, "cbtn_hide_net_player", gameSetting::kOtherPlayers);
    bindHideBox(page, "cbtn_hide_skill_sfx", gameSetting::kSkillEffects);
    for (const char* name : kUnavailableBoxes) bindUnavailableBox(page.get<CheckBox>(name));
    showLogin(page);

    // Despite its widget name, this button opens the gift code window, so its text is replaced as
    // well.
    auto* giftCode = page.get<Button>("btn_custom_service");
    giftCode->setText(tr(kGiftCodeText));
    giftCode->onTap([] { GiftBoxMgr::Inst()->CreateGiftActivateLayer(); });
    page.get("btn_bulletin")->onTap([] { MessageMgr::Inst()->ShowSysAnnounce(); });
    // Both go through the manager, which asks for confirmation before anything happens.
    page.get("btn_change_account")->onTap([] { AssisitantSettingMgr::inst()->changeAccount(); });
    page.get("btn_change_role")->onTap([] { AssisitantSettingMgr::inst()->changeRole(); });
}
