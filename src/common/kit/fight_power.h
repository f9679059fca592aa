// The fight power, written in the large picture digits.
#pragma once

#include "engine/fwd.h"

// Puts the digits behind `caption`, as children of its parent, in place of those of an earlier call.
void showFightPower(const engine::Node& caption, int power, float scale = 1);
