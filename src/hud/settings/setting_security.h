// The settings window's page for the second password. It stores and sends nothing.
#pragma once

#include "common/windows/base_panel.h"

class SettingSecurity : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
};
