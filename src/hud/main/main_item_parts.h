// What the files of mainItemMgr share: the widgets and helpers that no caller needs to compile against.
#pragma once

#include "base/lifetime.h"
#include "common/kit/screen_pins.h"
#include "engine/ui/widget.h"
#include "hud/main/bubble_point_mode.h"
#include "hud/main/main_item_mgr.h"
#include "world/controllers/actor_picker.h"

class AutoActionHint;
class actorSequenceFrameAnim;

// The buttons below the unlock hint.
enum FuncButton { kFuncTeleport = 0, kFuncAutoFight = 1, kFuncBubbleBegin = 2, kFuncBubbleEnd = 3 };

struct mainItemMgr::Parts {
    void fitToScreen(const mainItemMgr& hud) const;
    void fitChatStrip(const mainItemMgr& hud) const;
    void fitTopRow(const mainItemMgr& hud) const;

    engine::Widget* root = nullptr;
    engine::Widget* screen = nullptr;
    ScreenPins pins;
    AutoActionHint* autoHint = nullptr;
    BubblePointMode bubblePoint;
    engine::Widget* targetMarker = nullptr;
    actorPicker::Pickable selected;
    base::Weak<actorSequenceFrameAnim> levelUpAnim;
    int reviveMode = 0;
};
