// Stands between the engine and SDL's renderer, by way of the linker, to record or withhold the draw calls.
#pragma once

#include <functional>
#include <vector>

namespace bench {

class DrawCalls {
public:
    // Draws a frame and keeps its calls.
    static DrawCalls ofNextFrame();
    // Has the engine work out a frame's calls, none of which reaches SDL.
    static void listOnly();

    // On bare SDL. The textures must still exist, so no frame may have run since.
    void replay() const;
    size_t size() const { return calls_.size(); }
    // Whether the replay paints the very pixels that the engine does.
    bool isFaithful() const;

private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace bench
