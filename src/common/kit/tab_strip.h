// A row of tabs, each a button that gives way to its selected look and shows its page.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/fwd.h"

// A member of the window whose widgets it is given.
class TabStrip {
public:
    struct Tab {
        engine::Widget* button = nullptr;
        engine::Node* selectedLook = nullptr;
        engine::Node* page = nullptr;  // optional
    };

    TabStrip() = default;
    TabStrip(const TabStrip&) = delete;
    TabStrip& operator=(const TabStrip&) = delete;

    // Appends an unselected tab. A caption goes on both looks: white when selected, else the tab colour.
    const Tab& add(Tab tab, std::string_view caption = {}, float fontSize = 28);
    // The usual pair below `root`: "<prefix><index>_0" is the button and "<prefix><index>_1" the selected
    // look.
    const Tab& addPair(engine::Node& root, std::string_view prefix, engine::Node* page,
                       std::string_view caption = {}, float fontSize = 28);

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
