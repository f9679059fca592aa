// The view of the role screen in which job, sex and name of a new role are chosen.
#pragma once

#include "common/windows/base_panel.h"
#include "login/flow/login_protocol.h"

class RoleCreationPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;

private:
    void JobCallBack(int job);
    void SexCallBack(int sex);
    void RandomCallBack();
    void setRoleName(const std::string& name);
    void updateShowRole();
    void create() const;

    login::RoleInfo role_;
};
