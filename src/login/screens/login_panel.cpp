/*
 * Lets the player type an account and password or pick a remembered pair, then hands them to
 * gameLoginIn and asks for the server list. The current input lives in typed_, and the labels and
 * edit boxes only mirror it, so changes go through showCredentials. A submitted pair waits in
 * submitted_ until StoreAccountInfo reports that the login was accepted, and only then is it
 * remembered.
 */
#include "login/screens/login_panel.h"

#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "login/flow/game_login_in.h"
#include "login/screens/overlaid_edit_box.h"
#include "login/screens/server_look.h"

using namespace engine;

namespace {

constexpr int kAccountPromptText = 20700;
constexpr int kPasswordPromptText = 20701;
constexpr int kIncompleteText = 20702;

constexpr int kMaxAccountLength = 129;
constexpr int kMaxPasswordLength = 12;
constexpr Color kValueColor{242, 227, 156};
constexpr Color kPromptColor{102, 102, 102};

// The prompt exists only on the label. The value itself stays empty, so logIn still sees that the
// field was not filled in.
void showValue(Text& label, const std::string& value, int promptText) {
    label.setText(value.empty() ? tr(promptText) : value);
    label.setColor(value.empty() ? kPromptColor : kValueColor);
}

}  // namespace

bool LoginPanel::init() {
    for (const View view : {kLogIn, kRegister}) {
        // Each tab has two widgets: the one ending in _0 takes the tap, and the one ending in _1
        // is shown while its tab is open.
        layout().get(numbered("tag_", view, "_0"))->onTap([this, view] { showView(view); });
    }
    layout().get("btn_notice")->onTap([] { MessageMgr::Inst()->ShowSysAnnounce(); });
    layout().get("btn_down")->onTap([this] { openAccountList(); });
    layout().get("btn_up")->onTap([this] { showAccountList(false); });
    layout().get("login_btn")->onTap([this] { logIn(); });
    layout().get("forget_account")->onTap([this] {
        showAccountList(false);
        showHint("this is test");
    });
    layout().get("succ_img")->setVisible(false);
    // The reference is taken before the row leaves the layout, or the removal could destroy the
    // model that openAccountList clones.
    accountModel_ = layout().get("select_item")->ref<Widget>();
    accountModel_->removeFromParent();
    addEditBoxes();
    return true;
}

void LoginPanel::addEditBoxes() {
    const std::string transparent = uiImage("public_ui/p_alpha");
    // Each box keeps to the room of its text, clear of the button beside it.
    login::addEditBox(*layout().get("name_txt_room"), *layout().get<Text>("name_txt"), transparent,
                      kMaxAccountLength,
                      {[this] { return typed_.account; },
                       [this](const std::string& text) {
                           // Both fields are replaced together, so the other one is passed along
                           // unchanged.
                           showCredentials({text, typed_.password});
                       }});
    login::addEditBox(*layout().get("passwd_txt_room"), *layout().get<Text>("passwd_txt"), transparent,
                      kMaxPasswordLength,
                      {[this] { return typed_.password; },
                       [this](const std::string& text) {
                           showCredentials({typed_.account, text});
                       }})
        .setMode(EditBox::Mode::Password);
}

void LoginPanel::UpdatePanelView() {
    showView(kLogIn);
}

void LoginPanel::showView(View view) {
    for (const View tab : {kLogIn, kRegister})
        layout().get(numbered("tag_", tab, "_1"))->setVisible(tab == view);
    for (const char* name : {"login_btn", "forget_account"}) layout().get(name)->setVisible(view == kLogIn);
    for (const char* name : {"btn_reg", "auto_reg_btn", "txt_prompt"}) {
        layout().get(name)->setVisible(view == kRegister);
    }
    // This also shows btn_down, so the line that hides it for the register view has to come
    // afterwards.
    showAccountList(false);
    layout().get("btn_down")->setVisible(view == kLogIn);
    // Every switch of view drops what was typed. The log-in view starts from the last accepted
    // pair, or blank if there is none, and the register view starts blank.
    showCredentials(view == kLogIn ? login::lastCredentials().value_or(login::Credentials{})
                                   : login::Credentials{});
}

void LoginPanel::showCredentials(login::Credentials credentials) {
    typed_ = std::move(credentials);
    // One star stands for one character, not one byte: a password of two letters with one of them
    // two bytes long has three bytes but gets two stars.
    const std::string stars(base::utf8Characters(typed_.password).size(), '*');
    showValue(*layout().get<Text>("name_txt"), typed_.account, kAccountPromptText);
    showValue(*layout().get<Text>("passwd_txt"), stars, kPasswordPromptText);
}

void LoginPanel::openAccountList() {
    auto* list = layout().get<ListView>("list_view");
    // The rows are rebuilt at each opening, so an account remembered since the last time appears.
    list->clearItems();
    const auto accounts = login::rememberedAccounts();
    for (int index = 0; index < std::ssize(accounts); ++index) {
        Widget* item = list->pushItem(accountModel_->clone());
        item->setTag(index);
        item->get<Text>("name")->setText(accounts[index]);
        item->onTap([this, index] {
            showCredentials(login::rememberedCredentials(index));
            showAccountList(false);
        });
        // The separators are items of the list too, so account 2 sits at list position 4. The tap
        // handler therefore uses the captured account index, not the row's position.
        list->pushItem(make<Image>(login::loginImage("login_select_fenge_line")));
    }
    showAccountList(true);
}

void LoginPanel::showAccountList(bool shown) {
    layout().get("down_back")->setVisible(shown);
    layout().get("btn_up")->setVisible(shown);
    layout().get("btn_down")->setVisible(!shown);
}

void LoginPanel::logIn() {
    if (typed_.account.empty() || typed_.password.empty()) return showHint(tr(kIncompleteText));
    // A copy, so that typing on while the request runs does not change what gets remembered.
    submitted_ = typed_;
    LoadingMgr::Inst()->SetLoading(LoadingType::Spinner);
    gameLoginIn* sequence = gameLoginIn::Inst();
    sequence->SetLoginAccountName(typed_.account);
    sequence->SetLoginAccountPassword(typed_.password);
    sequence->RequestServerList();
    settings::setString("account", typed_.account);
}

void LoginPanel::StoreAccountInfo() {
    if (submitted_) login::rememberCredentials(*submitted_);
    // Emptied after use, so a later login that was not typed here does not store this pair again.
    submitted_.reset();
}
