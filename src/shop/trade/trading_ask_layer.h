// The prompt that asks whether to trade with the player who asked: agree, refuse, or let 20 seconds pass.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

class OutLineLabel;

class TradingAskLayer : public engine::Layer {
public:
    bool init() override;

    void UpdateLayer(std::string_view partnerName);
    // Refuses the player shown.
    void TimeOut();

private:
    enum ButtonTag { kAgree = 0, kReject = 1, kClose = 2 };

    void UpdateTimer(int secondsLeft);
    void ButtonCallback(int tag);
    void close();

    engine::Text* playerName_ = nullptr;
    OutLineLabel* rejectLabel_ = nullptr;
};
