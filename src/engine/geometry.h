// Points, sizes, rectangles and colours. Lengths are in design points, with y pointing up.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    constexpr Vec2() = default;
    // Takes any mix of integers and reals, as positions are mostly computed from both.
    template <class X, class Y>
    constexpr Vec2(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    // The zero vector stays zero.
    Vec2 normalized() const { return lengthSquared() > 0 ? *this / length() : Vec2(); }

    float x = 0;
    float y = 0;
};

struct Size {
    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    // The point at these fractions of the width and the height.
    constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }

    float width = 0;
    float height = 0;
};

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 at(float x, float y) const { return origin + size.at(x, y); }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
               other.bottom() <= top();
    }
    constexpr bool operator==(const Rect&) const = default;

    Vec2 origin;
    Size size;
};

// The border of a nine-slice picture that is not stretched, in its pixels.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct Color {
    constexpr bool operator==(const Color&) const = default;

    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGray{166, 166, 166};

// Anchors: the point of a node, as fractions of its size, that lies at its position.
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};

}  // namespace engine
