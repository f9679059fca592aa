/*
 * Builds the shared frame from a layout and carries out its closing by an outside touch. A derived
 * window calls buildFrame once from its init, and the pointers gathered there serve the accessors,
 * columnX and addLabel afterwards. What the buttons and closing do is left to the two callbacks.
 */
#include "social/team/team_list_panel.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"

using namespace engine;

namespace {

constexpr int kCaptionTag = 9;

}  // namespace

Widget* TeamListPanel::buildFrame(const Frame& frame, std::function<void(int tag)> onButton,
                                  std::function<void()> close) {
    Widget* root = addLayout(*this, frame.layout);
    if (!root) return nullptr;
    close_ = std::move(close);
    setTouchable(true);
    bg_ = root->get("bg");
    for (int tag = 0; tag < frame.buttons; ++tag) {
        Widget* button = bg_->get(numbered("btn_", tag));
        button->setTag(tag);
        button->onTap([onButton, tag] { onButton(tag); });
        setCaption(*button, tr(frame.firstButtonString + tag))->setTag(kCaptionTag);
        buttons_.push_back(button);
    }
    Widget* titleBar = bg_->get("title_desc_bg");
    for (int index = 0; index < frame.titles; ++index) {
        auto* title = titleBar->get<Text>(numbered("desc_", index));
        // Titles past titleStrings keep the layout's text, or get theirs from the derived window.
        if (index < frame.titleStrings) title->setText(tr(frame.firstTitleString + index));
        titles_.push_back(title);
    }
    list_ = bg_->get<ListView>("view_list");
    return root;
}

void TeamListPanel::setVisible(bool visible) {
    Node::setVisible(visible);
    setTouchable(visible);
    // Forgets a touch still in progress, so that its end cannot close a window shown or hidden
    // meanwhile.
    touchedOutside_ = false;
}

float TeamListPanel::columnX(int title) const {
    const Widget* header = titles_.at(title);
    // The title and the list have different parents, so the point goes through screen coordinates.
    return list_->toLocal(header->toScreen(header->size().center())).x;
}

Text* TeamListPanel::addLabel(Node& row, int title, std::string_view text, Color color,
                              float fontSize) const {
    auto* label = row.add<Text>(text, fontSize, color);
    label->setPosition({columnX(title), row.height() / 2});
    return label;
}

bool TeamListPanel::onTouchBegan(const Touch& touch) {
    if (!isVisible() || bg_->hitTest(touch.position)) return false;
    touchedOutside_ = true;
    return true;
}

void TeamListPanel::onTouchEnded(const Touch& /*touch*/) {
    // The flag is cleared before closing, and nothing follows close_, which may do away with this
    // panel.
    if (!std::exchange(touchedOutside_, false)) return;
    close_();
}

void TeamListPanel::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}
