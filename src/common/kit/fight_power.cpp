/*
 * Draws a number as a row of digit images beside a caption, and finds them again by name to
 * replace them.
 */
#include "common/kit/fight_power.h"

#include <algorithm>

#include "common/kit/widget_kit.h"

using namespace engine;

namespace {

constexpr int kMaxDigits = 10;
constexpr float kIndent = 0.7f;  // in widths of the caption, from its position

}  // namespace

void showFightPower(const Node& caption, int power, float scale) {
    Node* parent = caption.parent();
    if (!parent) return;
    // Tries every possible name, since the earlier number may have been longer; an int has at most
    // ten digits.
    for (int index = 0; index < kMaxDigits; ++index) parent->removeChildByName(numbered("p_num_", index));

    Vec2 place = caption.position() + Vec2{caption.width() * kIndent, 0};
    int index = 0;
    // A negative power shows as 0.
    for (const char digit : std::to_string(std::max(power, 0))) {
        auto* image = parent->add<Image>(uiImage(numbered("public_ui/art_num/p_num_", digit - '0')));
        image->setName(numbered("p_num_", index++));
        image->place(place, kLeft);
        image->setScale(scale);
        place.x += image->width() * scale;
    }
}
