// The role screen, with its two views: choosing one of the account's roles, and creating one.
#pragma once

#include "engine/scene/node.h"
#include "login/flow/login_mgr.h"

class RoleChoicePanel;
class RoleCreationPanel;

class FirstLayer : public engine::Layer {
public:
    bool init() override;

    // RoleCreation or RoleChoice.
    void SetShowType(LoginView view);
    // Redraws the slots from LoginMgr's roles.
    void UpdateSelectLayer();

private:
    engine::Ref<RoleCreationPanel> creation_;
    engine::Ref<RoleChoicePanel> choice_;
};
