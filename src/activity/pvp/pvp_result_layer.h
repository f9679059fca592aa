// An arena fight's outcome: draw, win or defeat, with a count-down after which the window closes itself.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace engine {
class Image;
class Text;
class Widget;
}  // namespace engine

class PvpResultLayer : public engine::Layer {
public:
    // The codes of a result.
    enum Code { kDraw = 1, kWin = 2, kDefeat = 3, kWinWithoutFight = 4 };

    bool init() override;
    // Shows the panel of the code, and counts the seconds down.
    void UpdateExitTimer(int code, int seconds);

private:
    enum Panel { kWinPanel, kDrawPanel, kDefeatPanel, kPanelCount };
    struct Part {
        engine::Widget* panel = nullptr;
        engine::Text* timer = nullptr;
        engine::Node* top = nullptr;
    };

    void switchText(int code);
    // In the waiting room, or when asked, the count-downs and their headings are hidden.
    void IsWiatRoom(bool flag);
    void UpdateTimer(int secondsLeft);
    void showSeconds(int seconds);

    std::array<Part, kPanelCount> parts_;
    engine::Image* winImage_ = nullptr;
};
