// Set by the activity center when it sends the player to an activity's NPC, whom the walk then talks to.
#pragma once

#include "base/lifetime.h"

struct AutoGoToDelegate {
    static AutoGoToDelegate* inst() { return base::singleton<AutoGoToDelegate>(); }

    bool isSet = false;
};
