// The scene of the login state. It switches between the login layer and the role screen, and ticks the
// connection.
#pragma once

#include "engine/scene/node.h"
#include "login/flow/login_mgr.h"

class FirstLayer;
class LoginLayerX;

class LoginScene : public engine::Scene {
public:
    bool init() override;
    void update(float dt) override;

    void SetShowType(LoginView view);
    void UpdateSelectLayer();
    void UpdateLoginInfoPanel();
    void StoreAccountInfo();

private:
    // Null when their layout is missing.
    base::Weak<LoginLayerX> loginLayer_;
    base::Weak<FirstLayer> roleLayer_;
};
