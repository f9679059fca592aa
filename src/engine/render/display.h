// Internal: what frames are drawn on, which is a window or, without one, a surface in memory.
#pragma once

#include "engine/application.h"
#include "engine/render/canvas_state.h"
#include "engine/render/pixels.h"

namespace engine {

class Display {
public:
    // Returns an empty text, or what went wrong.
    std::string open(const WindowOptions& options);
    void close();
    bool isOpen() const { return renderer_ != nullptr; }
    bool hasWindow() const { return window_ != nullptr; }

    void resize(int width, int height);
    // Tells the stage the size in pixels.
    void announceSize() const;
    // Above 1 on a dense display.
    float pixelsPerUnit() const;

    // Draws the scene and the overlay.
    void draw();
    void present();
    Picture readPixels() const;

private:
    void openWindow(const WindowOptions& options);
    void openSurface(int width, int height);
    void destroyRenderer();
    SDL_Point pixelSize() const;

    SDL_Window* window_ = nullptr;
    SurfacePtr surface_;
    SDL_Renderer* renderer_ = nullptr;
    Canvas::State canvasState_;
};

}  // namespace engine
