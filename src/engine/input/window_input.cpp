/*
 * Translates SDL events into the engine's touch, wheel and keyboard input. handleWindowEvent()
 * sorts the events, and both mouse and finger places pass through toScreen() on their way. The
 * slots in realFingers outlive a single event, so that a finger keeps one number from going down
 * to coming up. In the other direction, syncTextInput() looks up the focused node and tells SDL
 * about it.
 */
#include "engine/input/window_input.h"

#include <SDL.h>

#include <array>
#include <optional>

#include "engine/input/dispatch.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/scene/viewport.h"

namespace engine::input {
namespace {

// Real fingers are numbered from 1, so the mouse never shares a number with one.
constexpr int kMouseFinger = 0;

// The system's ids of the fingers that are down. The engine's id is the index plus one.
std::array<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>, 10> realFingers;

Vec2 toScreen(Vec2 pixel) {
    return stage::screenToWindow().unapply(pixel);
}

// The borders around the design area take no touches.
void touchDownIfVisible(int finger, Vec2 position) {
    if (stage::visibleRect().contains(position)) touchDown(finger, position);
}

void handleFinger(const SDL_TouchFingerEvent& event) {
    // SDL can repeat a mouse press as a touch; the mouse events already cover it.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const std::optional id = std::pair(event.touchId, event.fingerId);
    auto slot = std::ranges::find(realFingers, id);
    // Only a press may take a free slot. Motion or release of an unknown finger, such as an
    // eleventh while ten are down, ends at the next check.
    if (slot == realFingers.end() && event.type == SDL_FINGERDOWN) {
        slot = std::ranges::find_if(realFingers, [](const auto& taken) { return !taken; });
    }
    if (slot == realFingers.end()) return;

    // The first slot is finger 1, the tenth finger 10. A press on the borders holds its slot too,
    // until the finger comes up.
    const int finger = static_cast<int>(slot - realFingers.begin()) + 1;
    // SDL gives finger places as fractions of the window, hence its size here and not
    // pixelsPerUnit.
    const Vec2 position = toScreen(stage::windowSize().at(event.x, event.y));
    *slot = event.type == SDL_FINGERUP ? std::nullopt : id;
    if (event.type == SDL_FINGERDOWN) touchDownIfVisible(finger, position);
    if (event.type == SDL_FINGERMOTION) touchMove(finger, position);
    if (event.type == SDL_FINGERUP) touchUp(finger, position);
}

void paste() {
    // SDL allocates the text, and SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text) typeText(text.get());
}

void handleKey(const SDL_Keysym& pressed) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) return paste();
    if (pressed.sym == SDLK_INSERT && (pressed.mod & KMOD_SHIFT)) return paste();
    // Characters arrive as SDL_TEXTINPUT instead. Repeats of a held key are not filtered out, so
    // holding Backspace presses it again and again.
    for (const auto& [code, key] : kKeys) {
        if (code == pressed.sym) pressKey(key);
    }
}

}  // namespace

void handleWindowEvent(const SDL_Event& event, float pixelsPerUnit) {
    // At 2 pixels per unit, a mouse at (100, 50) is at pixel (200, 100) before toScreen().
    const auto pointer = [&](int x, int y) { return toScreen(Vec2(x, y) * pixelsPerUnit); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
            const Vec2 position = pointer(event.button.x, event.button.y);
            // Not tested against the visible area, unlike the press: a drag let go over the
            // borders must still end.
            if (event.type == SDL_MOUSEBUTTONUP) return touchUp(kMouseFinger, position);
            return touchDownIfVisible(kMouseFinger, position);
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return touchMove(kMouseFinger, pointer(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            // Purely horizontal scrolling.
            if (event.wheel.preciseY == 0) return;
            return wheel(pointer(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return handleFinger(event.tfinger);
        case SDL_TEXTINPUT:
            return typeText(event.text.text);
        case SDL_TEXTEDITING:
            return compose(event.edit.text);
        case SDL_KEYDOWN:
            return handleKey(event.key.keysym);
        default:
            return;
    }
}

void syncTextInput(float pixelsPerUnit) {
    // What SDL was last told, kept between calls so that a field that stays put is not announced
    // again.
    static SDL_Rect announced{};
    const Node* focused = focusedNode();
    if (!focused) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Rect pixels = stage::screenToWindow().apply(focused->screenBounds());
    // Undoes the mouse's scaling and drops the fraction: 205 pixels at 2 per unit become 102.
    const auto units = [&](float value) { return static_cast<int>(value / pixelsPerUnit); };
    const SDL_Rect field{units(pixels.origin.x), units(pixels.origin.y), units(pixels.size.width),
                         units(pixels.size.height)};
    if (SDL_RectEquals(&field, &announced)) return;
    announced = field;
    SDL_SetTextInputRect(&announced);
}

}  // namespace engine::input
