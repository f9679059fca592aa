// The game tab of the assistant window: sound, what is drawn, and who is logged in.
#pragma once

#include "engine/fwd.h"

void bindGameSettingPage(engine::Widget& page);
