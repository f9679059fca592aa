// A row of tabs, each a button that gives way to its selected look and shows its page.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/fwd.h"

// The colours that most windows give their tabs' captions, from the colour table.
inline constexpr int kTabCaptionColor = 1025;
inline constexpr int kSelectedTabCaptionColor = 1024;

// How a window draws its tabs' captions: the colour-table colour of each look, white where none is given,
// and whether the letters are outlined.
struct TabCaptionLook {
    float fontSize = 28;
    std::optional<int> selectedColor;
    std::optional<int> unselectedColor = kTabCaptionColor;
    bool outlined = true;
};

// A member of the window whose widgets it is given.
class TabStrip {
public:
    struct Tab {
        engine::Widget* button = nullptr;
        engine::Node* selectedLook = nullptr;
        engine::Node* page = nullptr;  // optional
    };

    using CaptionLook = TabCaptionLook;

    TabStrip() = default;
    TabStrip(const TabStrip&) = delete;
    TabStrip& operator=(const TabStrip&) = delete;

    // Appends an unselected tab. A caption goes on both looks, each in the colour that `look` gives it.
    const Tab& add(Tab tab, std::string_view caption = {}, const CaptionLook& look = {});
    // The usual pair below `root`: "<prefix><index>_0" is the button and "<prefix><index>_1" the selected
    // look.
    const Tab& addPair(engine::Node& root, std::string_view prefix, engine::Node* page,
                       std::string_view caption = {}, const CaptionLook& look = {});

    // What a tap on a tab does, in place of selecting it.
    void onTap(std::function<void(int index)> callback) { tapped_ = std::move(callback); }
    // An index without a tab selects none.
    void select(int index);
    // -1 before the first selection.
    int current() const { return current_; }
    int count() const { return static_cast<int>(tabs_.size()); }
    const Tab& at(int index) const { return tabs_.at(index); }

private:
    std::vector<Tab> tabs_;
    std::function<void(int)> tapped_;
    int current_ = -1;
};

// Marks a tab that is one button of the skin's tab style as the current one or not. Windows call the current
// tab the bright one; the skin draws it pressed, which is the picture that its button shows while the engine
// holds it not bright. This is the one place where the two meet.
void setTabBright(engine::Widget& tab, bool bright);
