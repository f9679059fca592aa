/*
 * Switches between the login layer and the role layer. SetShowType first decides which layer is
 * visible, then lets that layer pick its page. The remaining calls are passed on to the layer
 * concerned, or dropped if it is gone.
 */
#include "login/screens/login_scene.h"

#include "common/state/game_enviroment.h"
#include "login/screens/first_layer.h"
#include "login/screens/login_layer_x.h"
#include "net/net_client.h"

bool LoginScene::init() {
    loginLayer_ = add<LoginLayerX>();
    roleLayer_ = add<FirstLayer>();
    if (roleLayer_) roleLayer_->setVisible(false);
    setUpdateEnabled(true);
    return true;
}

void LoginScene::update(float) {
    gameEnviroment::Inst()->connection()->Tick();
}

void LoginScene::SetShowType(LoginView view) {
    // Both layers are needed: with either one gone, no view changes.
    if (view == LoginView::None || !loginLayer_ || !roleLayer_) return;
    const bool aboutRoles = view == LoginView::RoleCreation || view == LoginView::RoleChoice;
    loginLayer_->setVisible(!aboutRoles);
    roleLayer_->setVisible(aboutRoles);
    if (aboutRoles) {
        roleLayer_->SetShowType(view);
    } else {
        loginLayer_->SetLayerTag(view);
    }
}

void LoginScene::UpdateSelectLayer() {
    if (roleLayer_) roleLayer_->UpdateSelectLayer();
}

void LoginScene::UpdateLoginInfoPanel() {
    if (loginLayer_) loginLayer_->UpdateLoginInfoPanel();
}

void LoginScene::StoreAccountInfo() {
    if (loginLayer_) loginLayer_->StoreAccountInfo();
}
