// The frame that the nearby-players and application windows share: a panel "bg" that a touch outside closes,
// captioned buttons "btn_N", column titles "desc_N" under "title_desc_bg", and a list "view_list" whose rows
// put their labels below the titles.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/widgets.h"

class TeamListPanel : public engine::Layer {
public:
    // Shows or hides the window, which takes touches only while shown.
    void setVisible(bool visible);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    struct Frame {
        std::string_view layout;
        int buttons;
        int firstButtonString;
        int titles;
        int titleStrings;  // of the first titles
        int firstTitleString;
    };

    // Null when the layout cannot be loaded.
    engine::Widget* buildFrame(const Frame& frame, std::function<void(int tag)> onButton,
                               std::function<void()> close);
    engine::Widget& background() const { return *bg_; }
    engine::ListView& list() const { return *list_; }
    engine::Widget& button(int tag) const { return *buttons_.at(tag); }
    // The x of a title in the rows' space.
    float columnX(int title) const;
    // A label in the middle of the row's height, at the title's x.
    engine::Text* addLabel(engine::Node& row, int title, std::string_view text, engine::Color color,
                           float fontSize = 24) const;

private:
    engine::Widget* bg_ = nullptr;
    engine::ListView* list_ = nullptr;
    std::vector<engine::Widget*> buttons_;
    std::vector<engine::Widget*> titles_;
    std::function<void()> close_;
    bool touchedOutside_ = false;
};
