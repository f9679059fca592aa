// The panel with the two lanes of one-line messages: system lines and item lines.
#pragma once

#include <optional>

#include "common/messages/message_lane.h"
#include "common/windows/base_panel.h"

class MsgSystemPanel : public BasePanel {
public:
    using BasePanel::BasePanel;
    bool init() override;

    void ShowSystemMsg(MessageMgr::SystemInfo piece, bool lineEnd) {
        system_->add(std::move(piece), lineEnd);
    }
    void ShowSystemItemMsg(MessageMgr::SystemInfo piece, bool lineEnd) {
        items_->add(std::move(piece), lineEnd);
    }

private:
    std::optional<MessageLane> system_;
    std::optional<MessageLane> items_;
};
