// The panel of personal gains: a picture and a number that rise and fade, one every fifth of a second.
#pragma once

#include <deque>

#include "common/messages/message_mgr.h"
#include "common/windows/base_panel.h"

class MsgPersonalPanel : public BasePanel {
public:
    using BasePanel::BasePanel;
    bool init() override;

    void ShowPersonalMsg(GainKind kind, int value);

private:
    struct Gain {
        GainKind kind;
        int value;
    };

    void startNextGain();

    engine::Vec2 start_;
    engine::Vec2 end_;
    std::deque<Gain> pending_;
    int onScreen_ = 0;
};
