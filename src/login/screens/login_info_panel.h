// The server panel: the selected server with its state, and the button that starts the platform login.
#pragma once

#include "common/windows/base_panel.h"

class LoginInfoPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override { UpdatePanelInfo(); }
    void SetVersion(std::string_view version);

private:
    void UpdatePanelInfo();
    void showServer();
};
