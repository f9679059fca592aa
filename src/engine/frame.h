// Internal: the phases of a frame, in the order in which the application runs them.
#pragma once

#include <cstddef>

namespace engine::frame {

// Seconds by which a sum of frame times may fall short of a due time through rounding alone.
inline constexpr double kTimeTolerance = 1e-5;

size_t pendingLoads();
void runPosts();
// Calls back for at most the `limit` oldest background loads, as far as they are finished.
void deliverLoads(size_t limit);
void runActions(float dt);
void runUpdates(float dt);
void runTimers(float dt);
void releaseKept();
// Now and then gives back what pictures that have not been drawn for a while hold on the renderer.
void releaseIdleTextures();

// At shutdown.
void dropLoads();
void dropPosts();

}  // namespace engine::frame
