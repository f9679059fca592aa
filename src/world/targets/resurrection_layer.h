// The revive window. It keeps every touch from what lies below, and answers by itself when its time is up.
#pragma once

#include <string_view>

#include "common/kit/popup.h"

class ResurrectionLayer : public Popup {
public:
    bool init() override;

    // Offers the town, and revival on the spot for a price in ingots.
    void SetUpdateNormal(std::string_view killer, int price);
    // Only counts down.
    void SetInsitu(std::string_view killer, int seconds);
    // Counts down on a line of its own, and then answers as the form before it would.
    void SetUpdateTranscript(std::string_view killer, int seconds);

private:
    void showWait(std::string_view killer, bool transcript);
    void countDown(int seconds, std::string_view labelName);

    engine::Widget* normalForm_ = nullptr;
    engine::Widget* waitForm_ = nullptr;
    bool forcedWait_ = false;
};
