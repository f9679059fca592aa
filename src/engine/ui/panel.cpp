/*
 * A widget that paints a fill and then a background picture over its whole area, where either may
 * be absent.
 */
#include "engine/ui/panel.h"

#include "engine/render/canvas.h"

namespace engine {

Panel::Panel(Size size) {
    Node::setAnchor(kBottomLeft);
    Widget::setSize(size);
}

Ref<Node> Panel::cloneSelf() const {
    return std::make_shared<Panel>(*this);
}

void Panel::setBackground(std::string_view imagePath, std::optional<Insets> slice) {
    // A fresh face, because slicing set for an earlier picture would otherwise carry over.
    background_ = Face(imagePath);
    if (slice) background_.setNineSlice(slice);
}

void Panel::setFill(Color color, int opacity) {
    fill_ = color;
    fillOpacity_ = std::clamp(opacity, 0, 255);
}

void Panel::draw(Canvas& canvas) {
    const Rect area({}, size());
    // Painted first, so that it shows only where the picture lets it through.
    if (fillOpacity_ > 0) canvas.fill(area, {.color = fill_, .opacity = fillOpacity_});
    background_.draw(canvas, area, {});
}

}  // namespace engine
