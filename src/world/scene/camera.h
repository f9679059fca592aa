// Where the world root must stand for the screen to follow a point without showing what lies beyond the map.
#pragma once

#include "engine/geometry.h"

// Along an axis on which the map is smaller than the screen, the map is centred.
engine::Vec2 cameraPosition(engine::Vec2 focus, engine::Size map, engine::Size screen);
