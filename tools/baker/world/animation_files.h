// Writes an animation as the pictures, sprite lists and configuration that the client loads for its kind.
#pragma once

#include "baker/core/job.h"
#include "baker/world/animation.h"

namespace baker::world {

void bakeAnimation(Job& job, const ArtFolders& folders, const Statement& line);

}  // namespace baker::world
