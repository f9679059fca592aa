/*
 * Loads the role screen's layout and puts one panel object on each of its two views. SetShowType
 * decides which view is visible, while UpdateSelectLayer redraws the choice panel without showing
 * it. Both rely on init having succeeded, since it makes the panels.
 */
#include "login/screens/first_layer.h"

#include "common/kit/shrink_to_screen.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "login/flow/game_login_in.h"
#include "login/screens/role_choice_panel.h"
#include "login/screens/role_creation_panel.h"
#include "login/screens/role_widgets.h"

namespace {

constexpr int kAccountText = 20402;
constexpr const char* kCreationPanel = "create_role_panel";
constexpr const char* kChoicePanel = "choose_role_panel";

void ReturnButtonCallBack() {
    LoginMgr::Inst()->ReturnLogic();
}

}  // namespace

bool FirstLayer::init() {
    if (!addLayout(*this, "first_layer")) return false;
    shrinkToScreen(*get("controls"));
    login::onRoleButton(*get("btn_return"), ReturnButtonCallBack);
    // Both views start hidden, so nothing of them appears until SetShowType names one.
    for (const char* name : {"label_account", kCreationPanel, kChoicePanel}) get(name)->setVisible(false);
    creation_ = engine::make<RoleCreationPanel>(*get(kCreationPanel));
    choice_ = engine::make<RoleChoicePanel>(*get(kChoicePanel));
    return true;
}

// A view other than these two hides both panels.
void FirstLayer::SetShowType(LoginView view) {
    get(kCreationPanel)->setVisible(view == LoginView::RoleCreation);
    get(kChoicePanel)->setVisible(view == LoginView::RoleChoice);
    get<engine::Text>("label_account")->setText(tr(kAccountText) + gameLoginIn::Inst()->account());
}

void FirstLayer::UpdateSelectLayer() {
    choice_->UpdatePanelView();
}
