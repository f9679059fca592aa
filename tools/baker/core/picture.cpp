/*
 * Transforms pictures pixel by pixel. Resizing and blurring share one filter that handles a single
 * axis and transposes, so it runs twice. Cropping, flipping, rotating and crisping compute each
 * target pixel from the untouched source through generate. Averages of several pixels go through
 * Average, which weights colour by alpha. The methods that return a Picture leave this one as it
 * was, while draw, tint, grey, brighten, rotateHue and mask change it in place.
 */
#include "baker/core/picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker {
namespace {

// Rounds to the nearest byte, since the cast cuts off the fraction: 99.6 becomes 100.1 and then
// 100. The clamp keeps the cast in range, so -3 gives 0 and 300 gives 255.
uint8_t toByte(double value) {
    return uint8_t(std::clamp(value + 0.5, 0.0, 255.0));
}

// Treats 255 as one and rounds: multiply(255, b) is exactly b, and multiply(128, 128) is 16511 /
// 255 = 64.
uint8_t multiply(int a, int b) {
    return uint8_t((a * b + 127) / 255);
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Colours are weighted by their alpha, so that transparent pixels do not darken an edge.
struct Average {
    float r = 0, g = 0, b = 0, a = 0, weight = 0;

    // Opaque red and a clear pixel at share 0.5 each give red 255 at alpha 128: the clear pixel
    // lowers the opacity but not the colour.
    void add(Color color, float share) {
        const float alpha = color.a * share;
        r += color.r * alpha;
        g += color.g * alpha;
        b += color.b * alpha;
        a += alpha;
        weight += share;
    }
    Color color() const {
        // Dividing by the summed weight means that shares need not add up to one. Without any
        // alpha there is no colour to divide out, so the result is clear.
        return a > 0 ? Color{toByte(r / a), toByte(g / a), toByte(b / a), toByte(a / weight)} : Color{};
    }
};

// Resamples the rows to `length` with a tent filter and returns them as columns: twice makes a whole resize.
Picture filterAndTranspose(const Picture& source, int length, float minimumRadius) {
    // The sides are swapped: source row y becomes column y of the result.
    Picture result(source.height(), length);
    const float step = float(source.width()) / float(length);
    // When shrinking, the tent widens with the step so that no source pixel is skipped. From 100
    // to 50 pixels the step is 2; target 0 has its centre at 0.5 and takes pixels 0, 1 and 2 with
    // shares 1.5, 1.5 and 0.5.
    const float radius = std::max(step, minimumRadius);
    for (int x = 0; x < length; ++x) {
        const float centre = (float(x) + 0.5f) * step - 0.5f;
        const int first = std::max(0, int(std::ceil(centre - radius)));
        const int last = std::min(source.width() - 1, int(std::floor(centre + radius)));
        for (int y = 0; y < source.height(); ++y) {
            Average average;
            for (int i = first; i <= last; ++i) average.add(source.at(i, y), radius - std::abs(i - centre));
            result.at(y, x) = average.color();
        }
    }
    return result;
}

// `rest` is what still shows of the lower pixel. White at alpha 128 over opaque black leaves rest
// 127 and alpha 255, which gives 128 per channel. The two alphas must not both be 0, or this
// divides by zero; draw skips clear pixels for that reason.
Color blend(Color below, Color top) {
    const int rest = multiply(below.a, 255 - top.a);
    const int alpha = top.a + rest;
    const auto mix = [&](int under, int over) { return uint8_t((over * top.a + under * rest) / alpha); };
    return {mix(below.r, top.r), mix(below.g, top.g), mix(below.b, top.b), uint8_t(alpha)};
}

Color pixelOrClear(const Picture& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() ? picture.at(x, y) : Color{};
}

// Weights the four surrounding pixels by closeness: at x = 2.25 column 2 counts 0.75 and column 3
// counts 0.25. Neighbours outside the picture are clear, so a border fades out.
Color interpolate(const Picture& picture, double x, double y) {
    const int left = int(std::floor(x));
    const int top = int(std::floor(y));
    Average average;
    for (int row = top; row <= top + 1; ++row) {
        for (int column = left; column <= left + 1; ++column) {
            const double share = (1 - std::abs(column - x)) * (1 - std::abs(row - y));
            average.add(pixelOrClear(picture, column, row), float(share));
        }
    }
    return average.color();
}

// Opacity counts too, so that the outline of a dark figure is an edge.
double lightness(Color color) {
    // The 128 lifts opaque black to 128, above a clear pixel at 0; opaque white reaches 383.
    return (0.299 * color.r + 0.587 * color.g + 0.114 * color.b + 128) * color.a / 255;
}

Color crispPixel(const Picture& picture, int x, int y, int radius) {
    constexpr double kSteepness = 2.5;
    const Color own = picture.at(x, y);
    Color darkest = own, lightest = own;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The extra 1 rounds out the disc: radius 1 covers the full 3 by 3 square, and radius
            // 2 leaves out just the four corners.
            if (dx * dx + dy * dy > radius * radius + 1) continue;
            const Color other = pixelOrClear(picture, x + dx, y + dy);
            if (lightness(other) < lightness(darkest)) darkest = other;
            if (lightness(other) > lightness(lightest)) lightest = other;
        }
    }
    const double toDark = lightness(own) - lightness(darkest), toLight = lightness(lightest) - lightness(own);
    const double nearer = std::min(toDark, toLight);
    // The pixel is already the darkest or lightest around, and the division below needs a value
    // above zero.
    if (nearer == 0) return own;

    // The pull grows with the distance from the midpoint. At 60 from dark and 40 from light it is
    // 1.5 * 20 / 2 / 40 = 0.375 towards light; halfway between them it is 0, and it stops at 1.
    const auto pull = float(std::min(1.0, (kSteepness - 1) * std::abs(toDark - toLight) / 2 / nearer));
    Average average;
    average.add(own, 1 - pull);
    average.add(toDark < toLight ? darkest : lightest, pull);
    return average.color();
}

template <typename Function>
Picture generate(int width, int height, Function colorAt) {
    Picture result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.at(x, y) = colorAt(x, y);
    }
    return result;
}

}  // namespace

// A negative side counts as 0. The pixel count uses the members, not the parameters, which works
// because width_ and height_ are declared before pixels_.
Picture::Picture(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * height_, fill) {}

Rect Picture::visibleBounds() const {
    // Starts inside out, so `right` is still -1 when no pixel is visible. Rows come in rising
    // order, hence the plain assignment to `bottom`.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

Picture Picture::cropped(Rect area) const {
    return generate(area.width, area.height,
                    [&](int x, int y) { return pixelOrClear(*this, area.x + x, area.y + y); });
}

Picture Picture::resized(int width, int height) const {
    if (width == width_ && height == height_) return *this;
    // The first pass yields a picture of height_ by `width`; the second turns it back upright at
    // the new height.
    return filterAndTranspose(filterAndTranspose(*this, width, 1), height, 1);
}

Picture Picture::scaled(double factor) const {
    // Keeps at least one pixel per side, however small the factor.
    const auto scale = [&](int length) { return std::max(1, int(std::lround(length * factor))); };
    return resized(scale(width_), scale(height_));
}

Picture Picture::flipped(bool horizontally, bool vertically) const {
    return generate(width_, height_, [&](int x, int y) {
        return at(horizontally ? width_ - 1 - x : x, vertically ? height_ - 1 - y : y);
    });
}

Picture Picture::rotated(double degrees) const {
    const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    // Measured between pixel centres: a width of 4 has its centre at 1.5.
    const double centreX = (width_ - 1) / 2.0, centreY = (height_ - 1) / 2.0;
    return generate(width_, height_, [&](int x, int y) {
        const double dx = x - centreX, dy = y - centreY;
        // Turns each target pixel back to where it came from, so the result has no holes. At 90
        // degrees the pixel right of the centre reads the one above it, which is a clockwise turn.
        return interpolate(*this, centreX + dx * cosine + dy * sine, centreY - dx * sine + dy * cosine);
    });
}

Picture Picture::blurred(int radius) const {
    // The size stays, so the filter only spreads. The tent falls to zero at radius + 1, so pixels
    // up to `radius` away still count.
    const auto reach = float(radius + 1);
    return filterAndTranspose(filterAndTranspose(*this, width_, reach), height_, reach);
}

Picture Picture::crisped(int radius) const {
    return generate(width_, height_, [&](int x, int y) { return crispPixel(*this, x, y, radius); });
}

Picture Picture::silhouette(Color color, int spread) const {
    Picture result(width_, height_, {color.r, color.g, color.b, 0});
    for (int dy = -spread; dy <= spread; ++dy) {
        for (int dx = -spread; dx <= spread; ++dx) {
            // Fades the rim of the disc: at spread 1 a straight neighbour gets the full alpha, a
            // diagonal one 2 - 1.41 = 0.59 of it. Offsets beyond the rim go negative and are
            // clamped to 0.
            const int cover = toByte((spread + 1 - std::hypot(dx, dy)) * color.a);
            const int strength = std::min<int>(cover, color.a);
            for (int y = 0; y < height_; ++y) {
                for (int x = 0; x < width_; ++x) {
                    uint8_t& alpha = result.at(x, y).a;
                    // Takes the strongest cover instead of a sum, so overlapping shifted copies do
                    // not build up.
                    alpha = std::max(alpha, multiply(pixelOrClear(*this, x + dx, y + dy).a, strength));
                }
            }
        }
    }
    return result;
}

void Picture::draw(const Picture& top, int x, int y) {
    const int right = std::min(width_, x + top.width_);
    const int bottom = std::min(height_, y + top.height_);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            const Color over = top.at(column - x, row - y);
            if (over.a != 0) at(column, row) = over.a == 255 ? over : blend(at(column, row), over);
        }
    }
}

void Picture::tint(Color color) {
    for (Color& p : pixels_) {
        p = {multiply(p.r, color.r), multiply(p.g, color.g), multiply(p.b, color.b), multiply(p.a, color.a)};
    }
}

void Picture::grey() {
    for (Color& p : pixels_) p.r = p.g = p.b = toByte(0.299 * p.r + 0.587 * p.g + 0.114 * p.b);
}

void Picture::brighten(double factor) {
    for (Color& p : pixels_) p = {toByte(p.r * factor), toByte(p.g * factor), toByte(p.b * factor), p.a};
}

void Picture::rotateHue(double degrees) {
    // A rotation of the colour cube about its grey diagonal.
    const double cosine = std::cos(radians(degrees));
    // The three factors in `mix` add up to 1, which leaves greys unchanged. At 120 degrees they
    // are 0, 0 and 1, so each channel takes the previous one and pure red becomes pure green.
    const double third = (1 - cosine) / 3;
    const double skew = std::sin(radians(degrees)) / std::numbers::sqrt3;
    const auto mix = [&](int own, int next, int previous) {
        return toByte(own * (cosine + third) + next * (third - skew) + previous * (third + skew));
    };
    for (Color& p : pixels_) p = {mix(p.r, p.g, p.b), mix(p.g, p.b, p.r), mix(p.b, p.r, p.g), p.a};
}

void Picture::mask(const Picture& shape) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) at(x, y).a = multiply(at(x, y).a, pixelOrClear(shape, x, y).a);
    }
}

}  // namespace baker
