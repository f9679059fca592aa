/*
 * Draws filled rectangles, thick lines and partly uncovered pictures out of plain fills, triangles
 * and image parts. Each draw() works in the node's own space, where y points up, from what the
 * constructors and setters stored. Sweep turns its percentage into a share from 0 to 1 and hands
 * it to drawFan() for the radial kinds or to drawPart() for the straight ones.
 */
#include "engine/scene/shapes.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/render/canvas.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Where a hand that has made `turns` clockwise from twelve o'clock leaves the square from 0 to 1.
Vec2 pointOnBorder(float turns) {
    // Sine goes to x and cosine to y, so 0 turns points up. Dividing by twice the longer part
    // stretches the hand to the border: 0.125 turns gives (0.71, 0.71), which lands on the corner
    // (1, 1).
    const float radians = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand{std::sin(radians), std::cos(radians)};
    return kCenter + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

// Where the frame's kept pixels lie within its untrimmed size.
Rect keptArea(const SpriteFrame& frame) {
    // The offset moves the centre, not the corner: 60 by 40 kept pixels of a 100 by 100 picture
    // with offset (5, 0) start at (25, 30).
    return {frame.size.center() + frame.offset() - frame.rect.size.center(), frame.rect.size};
}

// One triangle from the centre for each stretch between corners, since a single edge across a
// corner would cut it off. A share of 0.25 gives two: from 0 to 0.125 and from there to 0.25.
void drawFan(Canvas& canvas, const SpriteFrame& frame, float share, bool clockwise) {
    constexpr std::array kCornerTurns{0.125f, 0.375f, 0.625f, 0.875f, 1.f};
    const Rect area = keptArea(frame);
    const auto vertex = [&](Vec2 point) -> Canvas::Vertex {
        // Mirrors the target and the source point together, so the other direction changes what is
        // uncovered but does not flip the picture.
        const float x = clockwise ? point.x : 1 - point.x;
        return {area.at(x, point.y), frame.rect.at(x, 1 - point.y)};
    };
    std::array<Canvas::Vertex, kCornerTurns.size() * 3> vertices;
    size_t count = 0;
    float from = 0;
    for (const float corner : kCornerTurns) {
        if (from >= share) break;
        vertices[count++] = vertex(kCenter);
        vertices[count++] = vertex(pointOnBorder(from));
        vertices[count++] = vertex(pointOnBorder(std::min(corner, share)));
        from = corner;
    }
    canvas.drawTriangles(frame.texture.get(), std::span(vertices).first(count));
}

// `part` is in fractions of the picture.
void drawPart(Canvas& canvas, const SpriteFrame& frame, Rect part) {
    const Rect area = keptArea(frame);
    const Size size{area.size.width * part.size.width, area.size.height * part.size.height};
    canvas.drawImage(*frame.texture, {frame.rect.at(part.left(), 1 - part.top()), size},
                     {area.at(part.left(), part.bottom()), size});
}

}  // namespace

ColorRect::ColorRect(Size size, Color color, int opacity) {
    Node::setSize(size);
    Node::setColor(color);
    setOpacity(opacity);
}

Ref<Node> ColorRect::cloneSelf() const {
    return std::make_shared<ColorRect>(*this);
}

void ColorRect::draw(Canvas& canvas) {
    const auto [width, height] = size();
    if (width <= 0 || height <= 0) return;
    if (!hole_) return canvas.fill({0, 0, width, height});
    // A hole outside the rectangle shrinks to nothing instead of giving negative sizes. The strips
    // do not overlap, as a translucent colour would show it: 100 by 50 with a hole from (20, 10)
    // to (60, 30) gives 100 by 10, 100 by 20, 20 by 20 and 40 by 20.
    const float left = std::clamp(hole_->left(), 0.f, width);
    const float right = std::clamp(hole_->right(), left, width);
    const float bottom = std::clamp(hole_->bottom(), 0.f, height);
    const float top = std::clamp(hole_->top(), bottom, height);
    canvas.fill({0, 0, width, bottom});
    canvas.fill({0, top, width, height - top});
    canvas.fill({0, bottom, left, top - bottom});
    canvas.fill({right, bottom, width - right, top - bottom});
}

void Lines::addLine(Vec2 from, Vec2 to, float thickness, Color color, int opacity) {
    lines_.push_back({from, to, thickness, color, opacity});
}

Ref<Node> Lines::cloneSelf() const {
    return std::make_shared<Lines>(*this);
}

void Lines::draw(Canvas& canvas) {
    for (const Line& line : lines_) {
        const Vec2 along = (line.to - line.from).normalized();
        // Half the thickness goes to each side: a line from (0, 0) to (10, 0) of thickness 4
        // covers y from -2 to 2.
        const Vec2 aside = Vec2(-along.y, along.x) * (line.thickness / 2);
        const Canvas::Vertex vertices[] = {{line.from - aside}, {line.from + aside}, {line.to + aside},
                                           {line.from - aside}, {line.to + aside},   {line.to - aside}};
        canvas.drawTriangles(nullptr, vertices, {.color = line.color, .opacity = line.opacity});
    }
}

Sweep::Sweep(std::string_view imagePath, Kind kind)
    : Sweep(SpriteFrame::of(textures::load(imagePath)), kind) {}

Sweep::Sweep(Ref<const SpriteFrame> frame, Kind kind) : frame_(std::move(frame)), kind_(kind) {
    Node::setAnchor(kCenter);
    if (frame_) Node::setSize(frame_->size);
}

void Sweep::setPercent(float percent) {
    // The comparison is written so that NaN becomes 0 too.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

Ref<Node> Sweep::cloneSelf() const {
    return std::make_shared<Sweep>(*this);
}

void Sweep::draw(Canvas& canvas) {
    if (!frame_ || !frame_->texture || percent_ == 0) return;
    const float share = percent_ / 100;
    if (share == 1) return drawPart(canvas, *frame_, {0, 0, 1, 1});
    switch (kind_) {
        case Kind::Clockwise:
        case Kind::CounterClockwise:
            return drawFan(canvas, *frame_, share, kind_ == Kind::Clockwise);
        case Kind::FromLeft:
            return drawPart(canvas, *frame_, {0, 0, share, 1});
        case Kind::FromRight:
            return drawPart(canvas, *frame_, {1 - share, 0, share, 1});
        case Kind::FromBottom:
            return drawPart(canvas, *frame_, {0, 0, 1, share});
        case Kind::FromTop:
            return drawPart(canvas, *frame_, {0, 1 - share, 1, share});
        case Kind::FromMiddle:
            return drawPart(canvas, *frame_, {(1 - share) / 2, 0, share, 1});
    }
}

}  // namespace engine
