// The window in which the dead main player chooses where to come back to life, or waits to.
#pragma once

#include <string_view>

#include "common/kit/window_slot.h"

class ResurrectionLayer;

class ResurrectionMgr {
public:
    enum class Choice { Town, InPlace, WaitIsOver };

    static constexpr int kNormalForm = 1;

    static ResurrectionMgr* Inst();

    // `value` is the price in ingots in the normal form, and in any other the seconds to wait.
    void SetUpdateRes(int form, std::string_view killer, int value);
    ResurrectionLayer* CreateResurrectionLayer();
    void CloseResurrectionLayer();
    // Tells the server and closes the window.
    void choose(Choice choice);

private:
    WindowSlot<ResurrectionLayer> window_;
    int price_ = 0;
};
