/*
 * Small helpers that change widgets in place. Captions and red dots are children with fixed names,
 * and those names are the only record of them: a later call finds the child by name and updates it
 * instead of adding a second one.
 */
#include "common/kit/widget_kit.h"

#include <fmt/format.h>

#include <typeinfo>

#include "base/log.h"
#include "common/kit/popup.h"
#include "engine/io/resources.h"

using namespace engine;

namespace {

constexpr std::string_view kCaptionName = "kit_caption";
constexpr std::string_view kRedDotName = "red_dot";
constexpr int kRedDotZ = 10;

template <class Label>
Label* putCaption(Node& button, std::string_view text, float fontSize, Color color) {
    Node* existing = button.findChild(kCaptionName);
    // The exact type is compared because captionOf gets either kind as a Text, so a cast that
    // accepts derived classes would take an outlined label for a plain one.
    auto* caption = existing && typeid(*existing) == typeid(Label) ? static_cast<Label*>(existing) : nullptr;
    if (!caption) {
        // The old label goes first, so that only one child ever bears the caption's name.
        if (existing) existing->removeFromParent();
        caption = button.add<Label>();
        caption->setName(kCaptionName);
    }
    caption->setText(text);
    caption->setFontSize(fontSize);
    caption->setColor(color);
    // Set on every call, so a caption is centred anew after the button's size has changed.
    caption->setPosition(button.size().center());
    return caption;
}

}  // namespace

Widget* addLayout(Node& parent, std::string_view name) {
    Widget* root = parent.addChild(loadLayout(uiLayout(name)));
    if (root) keepDialogsWhole(*root);
    return root;
}

void reportMissingWidget(const Node& parent, std::string_view name) {
    base::reportProblem(base::Problem::MissingWidget, fmt::format("\"{}\" in \"{}\"", name, parent.name()));
}

std::string numbered(std::string_view prefix, int number, std::string_view suffix) {
    return std::string(prefix).append(std::to_string(number)).append(suffix);
}

OutLineLabel* setCaption(Node& button, std::string_view text, float fontSize, Color color) {
    return putCaption<OutLineLabel>(button, text, fontSize, color);
}

Text* setPlainCaption(Node& button, std::string_view text, float fontSize, Color color) {
    return putCaption<Text>(button, text, fontSize, color);
}

Text* captionOf(Node& button) {
    return button.findChild<Text>(kCaptionName);
}

void setUsable(Widget& widget, bool usable, std::optional<int> dimOpacity) {
    widget.setEnabled(usable);
    if (dimOpacity) {
        // Enabling sets full opacity, whatever the widget had before. The two ways of dimming do
        // not undo each other, so a widget disabled with an opacity must be enabled with one too.
        widget.setOpacity(usable ? 255 : *dimOpacity);
    } else {
        widget.setBright(usable);
    }
}

std::string imageOr(std::string_view path, std::string_view fallback) {
    return std::string(resources::exists(path) ? path : fallback);
}

void setRedDot(Node& button, bool shown, Vec2 inset) {
    Node* dot = button.findChild(kRedDotName);
    // Hiding a dot that was never shown creates nothing.
    if (!dot && shown) {
        dot = button.addChild(make<Sprite>(uiImage("public_ui/p_hint_red_dot")), kRedDotZ);
        dot->setName(kRedDotName);
        // A button of 100 by 40 with an inset of 12 each way gets its dot at (88, 28). This runs
        // only when the dot is made, so a later call with another inset does not move it.
        dot->setPosition(button.size().at(1, 1) - inset);
    }
    if (dot) dot->setVisible(shown);
}

bool hasRedDot(Node& button) {
    const Node* dot = button.findChild(kRedDotName);
    return dot && dot->isVisible();
}

void centerOnScreen(Node& node) {
    // Moves the node by the distance between the two centres, so its anchor does not matter: at
    // 100 with its centre at 150, it goes to 430 for a screen centre of 480.
    node.setPosition(node.position() + stage::visibleRect().center() - node.bounds().center());
}

float percentOf(double part, double whole) {
    // 30 of 120 gives 25. The result is not clamped, so a part above the whole gives more than
    // 100.
    return whole > 0 ? static_cast<float>(part * 100 / whole) : 0;
}
