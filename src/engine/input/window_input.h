// Internal: turns the window's mouse, finger and keyboard events into the engine's input.
#pragma once

union SDL_Event;

namespace engine::input {

// `pixelsPerUnit` is above 1 on a dense display, where the mouse is reported in coarser units than pixels.
void handleWindowEvent(const SDL_Event& event, float pixelsPerUnit);
// Switches the system's text input on while a node has the focus, and tells the input method where that is.
void syncTextInput(float pixelsPerUnit);

}  // namespace engine::input
