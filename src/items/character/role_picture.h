// The three layers of a hero's full-length picture, for every window that shows one.
#pragma once

#include <optional>

#include "engine/ui/image.h"

// In drawing order.
enum class RolePart { Wing, Body, Weapon };

// Loads the part's picture for that look, scales it and moves it by its offset from `origin`. Without a look,
// or for one that has no picture, a body is a silhouette and the others are blank.
void showRolePart(engine::Image& image, RolePart part, int sex, std::optional<int> look, float scale = 1,
                  engine::Vec2 origin = {});
