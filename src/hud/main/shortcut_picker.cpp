/*
 * Builds a grid of round cells, one for each skill and a last one with the close picture, and
 * sizes the panel to hold them. A tap passes the cell's skill, or nullopt from the last cell, to
 * the callback; closing the panel is left to that callback.
 */
#include "hud/main/shortcut_picker.h"

#include "common/kit/widget_kit.h"
#include "world/skills/skill_icons.h"

using namespace engine;

namespace {

constexpr int kColumns = 2;
constexpr int kBackgroundOpacity = 160;
constexpr float kMarginShare = 0.1f;

}  // namespace

ShortcutPicker::ShortcutPicker(const std::vector<int>& skills, const Choice& choose) {
    const std::string circle = uiImage("public_ui/p_btn_circle_0");
    const Size cell = Face(circle).size();
    const float margin = cell.width * kMarginShare;
    const Vec2 step{cell.width + margin, cell.height + margin};
    const int count = static_cast<int>(skills.size()) + 1;
    // Rounds up: six skills make seven cells and (7 + 1) / 2 = 4 rows, and an empty list still
    // gets one row.
    const int rows = (count + kColumns - 1) / kColumns;

    setName("shortcut_picker");
    setFill(kBlack, kBackgroundOpacity);
    setAnchor(kBottomRight);
    // Each step holds a single margin, so one more closes the far edge.
    setSize({step.x * kColumns + margin, step.y * rows + margin});
    for (int index = 0; index < count; ++index) {
        const auto skillId = index < count - 1 ? std::optional(skills[index]) : std::nullopt;
        const int row = index / kColumns;
        auto* button = add<Image>(circle);
        button->place({index % kColumns * step.x + margin, height() - row * step.y - margin}, kTopLeft);
        // Copies the callback, as the reference may be gone by the time of the tap.
        button->onTap([choose, skillId] { choose(skillId); });
        button->add<Image>(skillId ? skillButtonIconPath(*skillId) : uiImage("public_ui/p_close_button_0"))
            ->setPosition(cell.center());
    }
}
