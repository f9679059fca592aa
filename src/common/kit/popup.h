// Base of modal pop-ups: a layer that keeps every touch from what lies below.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

// Keeps the dialog boxes of a layout, the root or its children made from the skin's pop-up template, whole on
// the screen: one that would stand out over an edge of the window is shrunk and moved in, from now on.
void keepDialogsWhole(engine::Widget& root);

class Popup : public engine::Layer {
public:
    Popup() { blockTouches(); }

    void onTouchEnded(const engine::Touch& touch) override;

protected:
    // Loads a layout and keeps it in the middle of the screen. Null when it cannot be loaded.
    engine::Widget* addCenteredLayout(std::string_view name);
    // Called when a touch that no widget of the pop-up took has ended.
    void onTapOutside(std::function<void()> callback) { tapOutside_ = std::move(callback); }

private:
    std::function<void()> tapOutside_;
};
