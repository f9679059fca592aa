// Shows the one-line banners of the server's scripts over the main screen.
#pragma once

#include <string_view>

#include "common/kit/window_slot.h"

class AdventureLayer;

class AdventureMgr {
public:
    static AdventureMgr* Inst();

    // While a banner shows, only its text changes.
    void InitAdventureLayer(std::string_view text);
    void CloseAdventure() { banner_.close(); }

private:
    WindowSlot<AdventureLayer> banner_;
};
