// The settings window's first page: who is logged in, and which requests are refused.
#pragma once

#include "common/windows/base_panel.h"

class SettingCommon : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
};
