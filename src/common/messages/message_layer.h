// Holds the four message panels. A panel whose widgets are missing is left out.
#pragma once

#include "common/messages/msg_fight_panel.h"
#include "common/messages/msg_personal_panel.h"
#include "common/messages/msg_sys_announce.h"
#include "common/messages/msg_system_panel.h"

class MessageLayer : public engine::Layer {
public:
    bool init() override;

    MsgSystemPanel* system = nullptr;
    MsgPersonalPanel* personal = nullptr;
    MsgFightPanel* fight = nullptr;
    MsgSysAnnounce* announcements = nullptr;

private:
    template <class Page>
    Page* addPanel(engine::Widget& root, int index);
};
