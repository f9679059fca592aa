// The screens before the role screen: account panel, server panel and server list, one at a time.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "login/flow/login_mgr.h"

class BasePanel;
class ChooseServerPanel;
class LoginInfoPanel;
class LoginPanel;

class LoginLayerX : public engine::Layer {
public:
    bool init() override;

    // Account, Server or ServerList.
    void SetLayerTag(LoginView view);
    void UpdateLoginInfoPanel();
    void SetVersion(std::string_view version);
    void StoreAccountInfo();

private:
    // In the order of LoginView.
    std::array<engine::Widget*, 3> pages_{};
    engine::Ref<LoginPanel> accountPanel_;
    engine::Ref<LoginInfoPanel> serverPanel_;
    engine::Ref<ChooseServerPanel> serverList_;
};
