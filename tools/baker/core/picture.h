// A picture in memory and what can be done to it. The origin is the top-left corner; alpha is not
// premultiplied.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = {});

    // Both throw BakeError. An SVG drawing is rendered at the size it states.
    static Picture decode(std::string_view bytes);
    static Picture fromSvg(std::string_view svg);
    std::string png() const;
    std::string jpeg(int quality = 88) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Color& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
    Color at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    // The smallest rectangle that holds every visible pixel; empty when there is none.
    Rect visibleBounds() const;

    // What lies outside this picture is transparent.
    [[nodiscard]] Picture cropped(Rect area) const;
    [[nodiscard]] Picture resized(int width, int height) const;
    [[nodiscard]] Picture scaled(double factor) const;
    [[nodiscard]] Picture flipped(bool horizontally, bool vertically) const;
    // Clockwise about the centre, at the same size.
    [[nodiscard]] Picture rotated(double degrees) const;
    [[nodiscard]] Picture blurred(int radius) const;
    // Makes soft edges hard: every pixel is drawn towards the darkest or the lightest one within `radius`,
    // whichever it is closer to.
    [[nodiscard]] Picture crisped(int radius) const;
    // The shape of this picture in one colour, grown by `spread` pixels: an outline, or a shadow once
    // blurred.
    [[nodiscard]] Picture silhouette(Color color, int spread = 0) const;

    // Blends `top` over this picture with its top-left corner at (x, y).
    void draw(const Picture& top, int x, int y);
    // Multiplies every channel, alpha included.
    void tint(Color color);
    void grey();
    void brighten(double factor);
    void rotateHue(double degrees);
    // Multiplies the alpha by that of `shape`, which has the same size.
    void mask(const Picture& shape);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace baker
