// The small things that nearly every window does to its widgets.
#pragma once

#include <string>
#include <string_view>

#include "common/kit/ui_paths.h"
#include "common/widgets/out_line_label.h"
#include "engine/ui/widgets.h"

// The warm off-white of running text in boxes and lists.
inline constexpr engine::Color kBodyTextColor{227, 219, 166};
inline constexpr engine::Color kTitleColor{210, 154, 70};

// Loads the layout uiLayout(name) into `parent`, keeping its dialog boxes whole on the screen
// (keepDialogsWhole). Null when it cannot be loaded.
engine::Widget* addLayout(engine::Node& parent, std::string_view name);

// A widget without which the window cannot work, or null, and then the window's init fails. A missing one is
// reported as `get` reports one, but no blank stands in for it. `requiredChild` looks at the direct children
// only, for a name that a deeper widget also has.
void reportMissingWidget(const engine::Node& parent, std::string_view name);
template <class T = engine::Widget>
T* required(engine::Node& parent, std::string_view name) {
    T* found = parent.find<T>(name);
    if (!found) reportMissingWidget(parent, name);
    return found;
}
template <class T = engine::Widget>
T* requiredChild(engine::Node& parent, std::string_view name) {
    T* found = parent.findChild<T>(name);
    if (!found) reportMissingWidget(parent, name);
    return found;
}

// "btn_" and 2 give "btn_2"; with the suffix "_1", "btn_2_1".
std::string numbered(std::string_view prefix, int number, std::string_view suffix = {});

// An outlined caption centred on a button. A second call changes the caption that is there.
OutLineLabel* setCaption(engine::Node& button, std::string_view text, float fontSize = 28,
                         engine::Color color = engine::kWhite);
// The same caption in plain letters, for the buttons whose caption has no outline. A caption of the other
// kind that is there gives way to it.
engine::Text* setPlainCaption(engine::Node& button, std::string_view text, float fontSize = 28,
                              engine::Color color = engine::kWhite);
// The caption that either call put on the button; null when there is none.
engine::Text* captionOf(engine::Node& button);

// Enables a widget, or disables it and shows that: by its disabled look, or by `dimOpacity` when one is
// given.
void setUsable(engine::Widget& widget, bool usable, std::optional<int> dimOpacity = {});

// `path` when that picture exists, else `fallback`.
std::string imageOr(std::string_view path, std::string_view fallback);

// Shows or hides the red dot whose centre lies `inset` points inside the button's top-right corner.
void setRedDot(engine::Node& button, bool shown, engine::Vec2 inset = {12, 12});
bool hasRedDot(engine::Node& button);

// Puts the middle of a node in the middle of what the window shows; its parent must lie at the origin.
void centerOnScreen(engine::Node& node);

// `part` of `whole` in percent; 0 when `whole` is not above 0.
float percentOf(double part, double whole);
