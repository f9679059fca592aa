// The public panel's button to the guide book.
#pragma once

#include "common/windows/base_panel.h"

class GuildBookPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
};
