/*
 * Turns drawing calls made in a node's own space into brushes, boxes and triangles in window
 * pixels, and hands them to the shared Painter. Images, frames, nine-slices and fills all end in
 * drawRect, which snaps an upright target to whole pixels and draws any other as two unsnapped
 * triangles. makeBrush merges the node's state with the paint of the call, and without a brush
 * nothing is drawn. The state is borrowed from the caller, and the canvas changes nothing in it
 * but the stack of clips.
 */
#include "engine/render/canvas.h"

#include <array>

#include "engine/render/painter.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite_frame.h"

namespace engine {
namespace {

// With the bias, 10.48 becomes 10 and 10.49 becomes 11, while -0.5 becomes 0.
int snap(float pixels) {
    // Edges often lie on half pixels, where the least error would part two neighbours: round elsewhere.
    constexpr float kBias = 0.513f;
    // The cast to int is undefined for values that do not fit, so they are limited first. NaN
    // fails the comparison and ends at -kFarAway.
    constexpr float kFarAway = 1e7f;
    return static_cast<int>(
        std::floor((pixels > -kFarAway ? std::min(pixels, kFarAway) : -kFarAway) + kBias));
}

// Empty when nothing would be seen.
std::optional<Brush> makeBrush(const Canvas::State& state, Texture* texture, const Paint& paint) {
    // Tint::times keeps its results in a byte, so an opacity outside 0 to 255 would wrap around.
    // Products round down: 128 over 128 gives 64, and 1 under 254 gives 0, which counts as unseen.
    Tint tint = state.tint.times(paint.color, std::clamp(paint.opacity, 0, 255));
    if (tint.opacity == 0 || state.clip().isEmpty()) return {};
    const bool grey = state.grey || paint.grey;
    // Both factors have to be grey: the tint is turned here, the picture by the handle that is
    // asked for below.
    if (grey) {
        const uint8_t light = luminance(tint.color.r, tint.color.g, tint.color.b);
        tint.color = {light, light, light};
    }
    Brush brush{.color = {tint.color.r, tint.color.g, tint.color.b, tint.opacity}, .clip = state.clip()};
    if (texture) {
        brush.texture = texture->pixels().handle(grey);
        brush.textureSize = texture->size();
        brush.pixels = texture->pixels().sheet();
        if (!brush.texture) return {};
    }
    if (paint.additive) {
        // Additive comes first, since even an opaque picture must then add to what lies below.
        brush.blend = SDL_BLENDMODE_ADD;
    } else if (tint.opacity == 255 && (!texture || texture->pixels().isOpaque())) {
        // Blending would give the same pixels here. Without it the painter can also drop earlier
        // boxes that a large one hides.
        brush.blend = SDL_BLENDMODE_NONE;
    }
    return brush;
}

void drawRotated(const Brush& brush, const Transform& toWindow, Rect source, Rect target,
                 const Paint& paint) {
    // Shares of the target count y upwards but the picture's rows count downwards, so y is turned
    // over unless the paint flips it.
    const auto corner = [&](float x, float y) -> Canvas::Vertex {
        return {toWindow.apply(target.at(x, y)), source.at(paint.flipX ? 1 - x : x, paint.flipY ? y : 1 - y)};
    };
    // The triangles are corners 0, 1, 2 and 1, 2, 3, which share the diagonal from 1 to 2.
    const std::array strip{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    Painter::instance().drawTriangle(brush, std::span(strip).first<3>());
    Painter::instance().drawTriangle(brush, std::span(strip).last<3>());
}

void drawRect(const Canvas::State& state, Texture* texture, Rect source, Rect target, const Paint& paint,
              bool isPanel = false) {
    if (target.size.width <= 0 || target.size.height <= 0) return;
    const Transform& toWindow = state.toWindow;
    const PixelBox box = PixelBox::snapped(toWindow.apply(target));
    // Tested before makeBrush, so that a hidden box never asks its texture for pixels.
    if (box.within(state.clip()).isEmpty()) return;
    auto brush = makeBrush(state, texture, paint);
    if (!brush) return;
    // The painter keeps stretched copies of panel parts from 16 by 16 pixels on, of other pictures
    // only from 64 by 64.
    brush->isPanel = isPanel;
    if (!toWindow.isUpright()) return drawRotated(*brush, toWindow, source, target, paint);
    // The window's y points down, so a picture stands upright where d is negative.
    Painter::instance().drawBox(*brush, source, box, paint.flipX != (toWindow.a < 0),
                                paint.flipY != (toWindow.d > 0));
}

// The edges of the three slices along one axis. Borders that do not fit shrink in proportion.
std::array<float, 4> sliceEdges(float length, float before, float after) {
    // A length of 30 with borders of 20 and 40 halves both: the edges are 0, 10, 10, 30 and the
    // middle is empty. A length of 0 without borders never reaches the division.
    const float fit = before + after > length ? length / (before + after) : 1;
    return {0, before * fit, length - after * fit, length};
}

// As sliceEdges, but leaves the middle at least one pixel to stretch.
std::array<float, 4> sourceEdges(float length, float before, float after) {
    auto edges = sliceEdges(length, before, after);
    // A length of 10 with borders of 5 and 5 gives 0, 5, 6, 10; with 10 and 0 it gives 0, 9, 10,
    // 10.
    if (edges[2] - edges[1] < 1) {
        edges[1] = std::max(0.f, std::min(std::floor(edges[1]), length - 1));
        edges[2] = edges[1] + 1;
    }
    return edges;
}

}  // namespace

PixelBox PixelBox::snapped(const Rect& pixels) {
    return {snap(pixels.origin.x), snap(pixels.origin.y), snap(pixels.origin.x + pixels.size.width),
            snap(pixels.origin.y + pixels.size.height)};
}

void Canvas::drawImage(Texture& texture, Rect source, Rect target, const Paint& paint) {
    // Checked here and not in drawRect, because fill() passes an empty source on purpose.
    if (source.size.width > 0 && source.size.height > 0) drawRect(state_, &texture, source, target, paint);
}

void Canvas::drawFrame(const SpriteFrame& frame, Rect target, const Paint& paint) {
    if (!frame.texture || frame.size.width <= 0 || frame.size.height <= 0) return;
    const Size kept = frame.rect.size;
    // drawImage mirrors only the kept part in its place, so the trimmed margins change sides here.
    // In a frame 100 wide that keeps 60 after a trim of 10, the part starts at 10, or at 30 when
    // flipped.
    const float left = paint.flipX ? frame.size.width - frame.trim.x - kept.width : frame.trim.x;
    const float bottom = paint.flipY ? frame.trim.y : frame.size.height - frame.trim.y - kept.height;
    const Vec2 scale{target.size.width / frame.size.width, target.size.height / frame.size.height};
    drawImage(*frame.texture, frame.rect,
              {target.origin.x + left * scale.x, target.origin.y + bottom * scale.y, kept.width * scale.x,
               kept.height * scale.y},
              paint);
}

void Canvas::drawNineSlice(Texture& texture, Insets border, Rect target, const Paint& paint) {
    if (target.size.width <= 0 || target.size.height <= 0 || !shows(target)) return;
    // All four count from the picture's top-left corner.
    const auto fromX = sourceEdges(texture.size().width, border.left, border.right);
    const auto fromY = sourceEdges(texture.size().height, border.top, border.bottom);
    // One picture pixel of border covers one unit of the node's space, and only the middle
    // stretches.
    const auto toX = sliceEdges(target.size.width, border.left, border.right);
    const auto toY = sliceEdges(target.size.height, border.top, border.bottom);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Flipping moves each piece to the opposite side, and drawRect then mirrors what is in
            // it. Rows count from the top, so y is the lower edge of the piece.
            const float x = paint.flipX ? target.right() - toX[column + 1] : target.left() + toX[column];
            const float y = paint.flipY ? target.bottom() + toY[row] : target.top() - toY[row + 1];
            const Rect source{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                              fromY[row + 1] - fromY[row]};
            // A border of 0 leaves slices without any source, which drawRect itself would not turn
            // away.
            if (source.size.width <= 0 || source.size.height <= 0) continue;
            drawRect(state_, &texture, source, {x, y, toX[column + 1] - toX[column], toY[row + 1] - toY[row]},
                     paint, true);
        }
    }
}

void Canvas::drawTriangles(Texture* texture, std::span<const Vertex> vertices, const Paint& paint) {
    const auto brush = makeBrush(state_, texture, paint);
    if (!brush) return;
    // One or two vertices left over at the end are ignored. The flips of the paint have no effect
    // on triangles.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        std::array corners{vertices[0], vertices[1], vertices[2]};
        for (Vertex& corner : corners) corner.position = state_.toWindow.apply(corner.position);
        Painter::instance().drawTriangle(*brush, corners);
    }
}

void Canvas::fill(Rect target, const Paint& paint) {
    drawRect(state_, nullptr, {}, target, paint);
}

void Canvas::pushClip(Rect area) {
    state_.pushClip(state_.toWindow.apply(area));
}

void Canvas::popClip() {
    // The first clip, the visible part of the window, stays even after a call too many.
    state_.popClip();
}

float Canvas::pixelsPerPoint() const {
    const Transform& map = state_.toWindow;
    // The longer axis counts, so content is fine enough for both: scales of 2 and 3 give 3.
    // Rotation does not change it.
    return std::max(Vec2(map.a, map.b).length(), Vec2(map.c, map.d).length());
}

bool Canvas::shows(Rect area) const {
    // Only the node's own opacity counts here, not that of a Paint.
    return state_.tint.opacity > 0 &&
           !PixelBox::snapped(state_.toWindow.apply(area)).within(state_.clip()).isEmpty();
}

}  // namespace engine
