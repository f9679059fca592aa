// The running scene, the overlay above it, and how the design size is fitted to the window.
#pragma once

#include "engine/fwd.h"
#include "engine/geometry.h"

namespace engine {

enum class FitPolicy {
    NoBorder,  // fills the window and crops what does not fit
    ShowAll,   // shows everything, with borders where the shapes differ
};

namespace stage {

// The new scene is current and has entered when this returns; the old one lives until the frame ends.
void runScene(const Ref<Scene>& scene);
Scene* scene();

// One node outside every scene, drawn last and touched first. Null removes it.
void setOverlay(const Ref<Node>& overlay);
Node* overlay();

void setDesignSize(Size size);
Size designSize();
void setFitPolicy(FitPolicy policy);
FitPolicy fitPolicy();
// The part of the design area that the window shows.
Rect visibleRect();
// The window's size in pixels.
Size windowSize();

// Sent through engine::events, without a value, after visibleRect() has changed.
inline constexpr const char* kVisibleRectChanged = "visible_rect_changed";

// Holds a reference until the current frame ends.
void keepUntilFrameEnd(Ref<const void> object);

}  // namespace stage
}  // namespace engine
