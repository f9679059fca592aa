// Window animations in a holder: one that loops, and one that plays once.
//
//     playOnceAnim(*panel->get("effect_node"), kSuccessAnim, {.onEnd = [this] { showResult(); }});
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

class actorSequenceFrameAnim;

// Adds a window animation that loops on the middle of `parent`.
actorSequenceFrameAnim* addLoopingAnim(engine::Node& parent, int animId, int z = 0);

// How a window animation that plays once behaves in its holder.
struct OnceAnim {
    // A holder keeps one animation of a name: a new one replaces it.
    std::string_view name = "onceAnim";
    int z = 0;
    // Otherwise it stands on its last frame until it is replaced or removed.
    bool removeAtEnd = true;
    // Runs when the play ends, before the removal.
    std::function<void()> onEnd;
};
// Plays a window animation once on the middle of `holder`.
actorSequenceFrameAnim* playOnceAnim(engine::Node& holder, int animId, OnceAnim how = {});
// Stops and removes the animation of that name, if the holder has one.
void removeOnceAnim(engine::Node& holder, std::string_view name = OnceAnim{}.name);
