// The settings window's page of reminders. It stores and sends nothing.
#pragma once

#include "common/windows/base_panel.h"

class SettingNotice : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
};
