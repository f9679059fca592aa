// The account panel, for logging in with a typed account and password instead of through the platform.
#pragma once

#include <optional>

#include "common/windows/base_panel.h"
#include "login/screens/remembered_accounts.h"

class LoginPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;
    // The gateway has accepted a login; it is remembered if it was typed here.
    void StoreAccountInfo();

private:
    enum View { kLogIn, kRegister };

    void addEditBoxes();
    void showView(View view);
    void showCredentials(login::Credentials credentials);
    void openAccountList();
    void showAccountList(bool shown);
    void logIn();

    login::Credentials typed_;
    std::optional<login::Credentials> submitted_;
    engine::Ref<engine::Widget> accountModel_;
};
