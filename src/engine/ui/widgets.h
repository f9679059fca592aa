// Everything a window's source file usually needs from the engine.
#pragma once

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/text.h"
