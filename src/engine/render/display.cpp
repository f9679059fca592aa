/*
 * Owns the SDL window, or the surface in memory, together with the renderer that frames are drawn
 * with. The shared Painter uses the same renderer and is told of each change before the old one is
 * destroyed. Opening and resizing end by telling the stage the size in pixels. For each frame,
 * draw() walks the scene and the overlay and flushes the painter, and present() then shows the
 * result.
 */
#include "engine/render/display.h"

#include <SDL_image.h>

#include "base/files.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/stage.h"
#include "engine/scene/viewport.h"

namespace engine {
namespace {

constexpr SDL_Point kSmallestWindow{284, 160};

static_assert(sizeof(Color) == 3, "a picture's pixels are read and written as packed RGB");

bool startVideo() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Without a usable display, SDL's dummy driver still lets the window be created.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

bool Picture::savePng(const std::string& path) const {
    // The surface borrows the pixels, whose rows follow each other without padding. Encoding only
    // reads them, hence the cast.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(pixels.data()), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24));
    if (!surface) return false;
    // Room for pixels that do not compress at all.
    std::string bytes(pixels.size() * 4 + static_cast<size_t>(height) + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    // The 0 leaves the stream open, as its position afterwards tells how long the PNG is.
    const bool encoded = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    bytes.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return encoded && base::writeFileAtomically(path, bytes);
}

std::string Display::open(const WindowOptions& options) {
    close();
    if (options.headless) {
        openSurface(options.width, options.height);
    } else {
        openWindow(options);
    }
    if (!renderer_) {
        // Taken before close(), whose SDL calls could replace the message.
        const std::string error = std::string("Cannot open the window: ") + SDL_GetError();
        close();
        return error;
    }
    announceSize();
    return {};
}

void Display::openWindow(const WindowOptions& options) {
    if (!startVideo()) return;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // close() ends the video subsystem only when there is a window, so it is ended here.
    if (!window_) return SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    Painter::instance().setRenderer(renderer_);
}

void Display::openSurface(int width, int height) {
    // The old renderer draws into the old surface and has to go before reset() frees it.
    destroyRenderer();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    // With the surface at hand, the painter can write some pixels directly instead of through the
    // renderer.
    Painter::instance().setRenderer(renderer_, surface_.get());
}

void Display::destroyRenderer() {
    // The painter lets go first: its kept textures die with the renderer, and it must not use them
    // afterwards.
    Painter::instance().setRenderer(nullptr);
    if (renderer_) SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
}

void Display::close() {
    destroyRenderer();
    surface_.reset();
    if (!window_) return;
    SDL_DestroyWindow(std::exchange(window_, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::resize(int width, int height) {
    if (!isOpen() || width <= 0 || height <= 0) return;
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
        // The driver's back buffer takes the new size only with the next frame.
        Painter::instance().clear();
        present();
    } else {
        openSurface(width, height);
    }
    announceSize();
}

SDL_Point Display::pixelSize() const {
    SDL_Point size{};
    // Asks the renderer and not the window, whose size is in units that can span several pixels on
    // a dense display.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

void Display::announceSize() const {
    const SDL_Point size = pixelSize();
    stage::setWindowSize({size.x, size.y});
}

float Display::pixelsPerUnit() const {
    int units = 0;
    if (window_) SDL_GetWindowSize(window_, &units, nullptr);
    // 2272 pixels across a window of 1136 units give 2. Without a window it is 1.
    return units > 0 ? stage::windowSize().width / static_cast<float>(units) : 1;
}

void Display::draw() {
    const Transform toWindow = stage::screenToWindow();
    // Replaces the whole stack, so no clip is carried over from the last frame.
    canvasState_.clips.assign(1, PixelBox::snapped(toWindow.apply(stage::visibleRect())));
    Painter::instance().clear();
    if (Node* scene = stage::scene()) SceneTree::draw(*scene, canvasState_, toWindow, {});
    // Drawn second, so that it lies above the scene.
    if (Node* overlay = stage::overlay()) SceneTree::draw(*overlay, canvasState_, toWindow, {});
    // The painter may still hold boxes and vertices back, which would otherwise be missing from
    // this frame.
    Painter::instance().flush();
}

void Display::present() {
    SDL_RenderPresent(renderer_);
}

Picture Display::readPixels() const {
    const auto [width, height] = pixelSize();
    Picture picture{width, height, std::vector<Color>(static_cast<size_t>(width) * height)};
    // Reads what is drawn at the moment, so it belongs after draw() and before present(), which
    // leaves the back buffer undefined.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, picture.pixels.data(), width * 3);
    return picture;
}

}  // namespace engine
