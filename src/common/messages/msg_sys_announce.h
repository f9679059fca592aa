// The list of the login announcements, which takes in new ones for as long as it is open.
#pragma once

#include "common/windows/base_panel.h"

class MsgSysAnnounce : public BasePanel {
public:
    using BasePanel::BasePanel;
    bool init() override;

    void ShowSysAnnounce();

private:
    void append(std::string_view announcement);
    void close();

    engine::ListView* list_ = nullptr;
};
