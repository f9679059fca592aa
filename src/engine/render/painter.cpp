#include "engine/render/painter.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "base/lifetime.h"
#include "engine/render/blend.h"
#include "engine/render/pixels.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr size_t kMostHeldBack = 8192;
// A smaller box hides too little to be worth the search.
constexpr int kLeastCoverPixels = 600 * 600;
// Smaller stretched parts of panels cost too little to be worth keeping. Other pictures, among them the
// frames of animations, each of which would be kept on its own, only from a larger size on.
constexpr int kLeastKeptStretchPixels = 16 * 16;
constexpr int kLeastKeptPictureStretchPixels = 64 * 64;
constexpr int kLeastKeptVeilPixels = 256 * 256;
// Four windows' worth, and boxes that the painter remembers having seen.
constexpr int64_t kMostKeptPixels = 4 * 1136 * 640;
constexpr size_t kMostStretches = 2048;
// As pictures give back their renderer's copies.
constexpr int64_t kIdleStretchMilliseconds = 30'000;
constexpr int64_t kStretchSweepMilliseconds = 10'000;

SDL_Rect toSdl(const PixelBox& box) {
    return {box.left, box.top, box.width(), box.height()};
}

// One axis of a source rectangle.
struct Span {
    // Enlarging blends each pixel with its neighbours. Drawing the ends in keeps those outside the span out.
    Span withoutBleeding(int targetLength) const {
        const float inset = 0.5f - 0.5f * length / static_cast<float>(targetLength);
        return inset > 0 && length >= 1 ? Span{start + inset, length - 2 * inset} : *this;
    }

    // The whole pixels, at least one, that remain when the target loses `before` and `after` of its length.
    std::pair<int, int> cropped(int targetLength, int before, int after, bool flipped, float limit) const {
        if (flipped) std::swap(before, after);
        const float scale = length / static_cast<float>(targetLength);
        const float first =
            std::clamp(std::round(start + static_cast<float>(before) * scale), 0.f, limit - 1);
        const float end =
            std::clamp(std::round(start + length - static_cast<float>(after) * scale), first + 1, limit);
        return {static_cast<int>(first), static_cast<int>(end - first)};
    }

    float start;
    float length;
};

}  // namespace

Painter& Painter::instance() {
    return *base::singleton<Painter>();
}

void Painter::setRenderer(SDL_Renderer* renderer, SDL_Surface* pixels) {
    // They go with the old renderer.
    stretches_.clear();
    keptPixels_ = 0;
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    renderer_ = renderer;
    pixels_ = software_ && pixels && blend::canWrite(*pixels) ? pixels : nullptr;
    ++generation_;
    vertices_.clear();
    heldBack_.clear();
    if (software_) heldBack_.reserve(kMostHeldBack);
}

void Painter::clear() {
    clip_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
}

void Painter::use(const Brush& brush) {
    if (brush.texture == texture_ && brush.blend == blend_ && brush.clip == clip_) return;
    flushVertices();
    texture_ = brush.texture;
    blend_ = brush.blend;
    if (std::exchange(clip_, brush.clip) != brush.clip) {
        const SDL_Rect clip = toSdl(clip_);
        SDL_RenderSetClipRect(renderer_, &clip);
    }
}

void Painter::flush() {
    flushVertices();
    for (const Box& box : heldBack_) {
        use(box.brush);
        copyBox(box.brush, box.source, box.target, box.flipX, box.flipY);
    }
    heldBack_.clear();
    dropIdleStretches();
}

void Painter::forget(SDL_Texture* texture) {
    dropWhere([&](const StretchKey& key, const Stretch&) { return std::get<0>(key) == texture; });
}

size_t Painter::HashStretchKey::operator()(const StretchKey& key) const {
    const auto& [texture, x, y, w, h, width, height] = key;
    size_t hash = std::hash<const void*>()(texture);
    for (const int part : {x, y, w, h, width, height}) hash = hash * 31 + static_cast<size_t>(part);
    return hash;
}

// A box is kept from its second drawing on, so that one that changes its size in every frame is not, and only
// while all that is kept stays within kMostKeptPixels. Null when it is not to be kept now.
Painter::Stretch* Painter::keep(const StretchKey& key, int width, int height) {
    const int64_t now = clock::milliseconds();
    const auto found = stretches_.find(key);
    if (found == stretches_.end()) {
        if (stretches_.size() < kMostStretches) stretches_.emplace(key, Stretch{.lastUse = now});
        return nullptr;
    }
    Stretch& kept = found->second;
    kept.lastUse = now;
    const int64_t pixels = int64_t{width} * height;
    if (kept.texture || keptPixels_ + pixels > kMostKeptPixels) return &kept;
    kept.pixels = pixels;
    keptPixels_ += pixels;
    return &kept;
}

void Painter::dropWhere(const std::function<bool(const StretchKey&, const Stretch&)>& isDone) {
    for (auto entry = stretches_.begin(); entry != stretches_.end();) {
        if (!isDone(entry->first, entry->second)) {
            ++entry;
            continue;
        }
        drop(entry->second);
        entry = stretches_.erase(entry);
    }
}

void Painter::drop(Stretch& kept) {
    if (kept.texture) SDL_DestroyTexture(kept.texture);
    keptPixels_ -= kept.pixels;
    kept = {.lastUse = kept.lastUse};
}

// SDL stretches a blended picture into a buffer of its own before it blends it, and does so for every frame.
// Kept, the same pixels are only blended, which for a window's large panels is several times quicker.
const Painter::Stretch* Painter::stretched(SDL_Texture* texture, const SDL_Rect& part, int width,
                                           int height) {
    Stretch* kept = keep({texture, part.x, part.y, part.w, part.h, width, height}, width, height);
    if (!kept || kept->texture) return kept && kept->texture ? kept : nullptr;
    if (kept->pixels == 0) return nullptr;

    kept->texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!kept->texture || SDL_SetRenderTarget(renderer_, kept->texture) != 0) {
        drop(*kept);
        return nullptr;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, &part, nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
    kept->opaque =
        read && std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == SDL_ALPHA_OPAQUE; });
    if (read && pixels_) kept->copy = std::move(pixels);
    SDL_SetRenderTarget(renderer_, nullptr);
    const SDL_Rect clip = toSdl(clip_);
    SDL_RenderSetClipRect(renderer_, clip_.isEmpty() ? nullptr : &clip);
    return kept;
}

// SDL blends a plain colour over a large box more slowly than it blends a picture of it.
SDL_Texture* Painter::keptFill(SDL_Color color, int width, int height) {
    const auto packed = static_cast<int>(uint32_t{color.a} << 24 | uint32_t{color.r} << 16 |
                                         uint32_t{color.g} << 8 | color.b);
    Stretch* kept = keep({nullptr, packed, 0, 0, 0, width, height}, width, height);
    if (!kept || kept->texture || kept->pixels == 0) return kept ? kept->texture : nullptr;
    kept->texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!kept->texture) {
        drop(*kept);
        return nullptr;
    }
    const std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height),
                                       static_cast<uint32_t>(packed));
    SDL_UpdateTexture(kept->texture, nullptr, pixels.data(), width * 4);
    return kept->texture;
}

void Painter::dropIdleStretches() {
    const int64_t now = clock::milliseconds();
    if (stretches_.empty() || now < nextStretchSweep_) return;
    nextStretchSweep_ = now + kStretchSweepMilliseconds;
    dropWhere([&](const StretchKey&, const Stretch& kept) {
        return kept.lastUse < now - kIdleStretchMilliseconds;
    });
}

// In software every pixel costs, so boxes wait to see whether a large opaque one will hide them, as a
// full-screen window hides the world.
void Painter::holdBack(const Box& box) {
    const PixelBox cover = box.target.within(box.brush.clip);
    if (box.brush.blend == SDL_BLENDMODE_NONE && cover.width() * cover.height() >= kLeastCoverPixels) {
        std::erase_if(heldBack_, [&](const Box& earlier) {
            const PixelBox shown = earlier.target.within(earlier.brush.clip);
            return shown.within(cover) == shown;
        });
    }
    if (heldBack_.size() == kMostHeldBack) flush();
    heldBack_.push_back(box);
}

void Painter::flushVertices() {
    if (vertices_.empty()) return;
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, blend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
}

void Painter::addVertex(const Brush& brush, Vec2 position, Vec2 source) {
    SDL_FPoint share{};
    if (brush.texture) {
        share = {std::clamp(source.x / brush.textureSize.width, 0.f, 1.f),
                 std::clamp(source.y / brush.textureSize.height, 0.f, 1.f)};
    }
    vertices_.push_back({{position.x, position.y}, brush.color, share});
}

void Painter::drawTriangle(const Brush& brush, std::span<const Canvas::Vertex, 3> corners) {
    if (!heldBack_.empty()) flush();
    use(brush);
    for (const auto& corner : corners) addVertex(brush, corner.position, corner.source);
}

void Painter::drawBox(const Brush& brush, Rect source, const PixelBox& target, bool flipX, bool flipY) {
    if (software_) return holdBack({brush, source, target, flipX, flipY});

    use(brush);
    const Span across = Span{source.origin.x, source.size.width}.withoutBleeding(target.width());
    const Span down = Span{source.origin.y, source.size.height}.withoutBleeding(target.height());
    Vec2 first{across.start, down.start};
    Vec2 last = first + Vec2(across.length, down.length);
    if (flipX) std::swap(first.x, last.x);
    if (flipY) std::swap(first.y, last.y);
    const size_t topLeft = vertices_.size();
    addVertex(brush, {target.left, target.top}, first);
    addVertex(brush, {target.right, target.top}, {last.x, first.y});
    addVertex(brush, {target.right, target.bottom}, last);
    addVertex(brush, {target.left, target.bottom}, {first.x, last.y});
    vertices_.push_back(vertices_[topLeft]);
    vertices_.push_back(vertices_[topLeft + 2]);
}

// The software renderer fills triangles slowly and without smoothing, but copies rectangles well. The box
// is clipped here, as SDL would round a small, much stretched source down to nothing.
void Painter::copyBox(const Brush& brush, const Rect& source, const PixelBox& target, bool flipX,
                      bool flipY) {
    const PixelBox shown = target.within(brush.clip);
    const SDL_Rect to = toSdl(shown);
    const auto [r, g, b, a] = brush.color;
    SDL_Texture* veil = nullptr;
    const bool isVeil =
        !brush.texture && brush.blend == SDL_BLENDMODE_BLEND && to.w * to.h >= kLeastKeptVeilPixels;
    if (isVeil && blendVeil(to, brush.color)) return;
    if (isVeil) veil = keptFill(brush.color, to.w, to.h);
    if (veil) {
        SDL_SetTextureBlendMode(veil, SDL_BLENDMODE_BLEND);
        const SDL_Rect whole{0, 0, to.w, to.h};
        SDL_RenderCopyEx(renderer_, veil, &whole, &to, 0, nullptr, SDL_FLIP_NONE);
        return;
    }
    if (!brush.texture) {
        SDL_SetRenderDrawBlendMode(renderer_, brush.blend);
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_RenderFillRect(renderer_, &to);
        return;
    }
    const auto [x, width] = Span{source.origin.x, source.size.width}.cropped(
        target.width(), shown.left - target.left, target.right - shown.right, flipX, brush.textureSize.width);
    const auto [y, height] = Span{source.origin.y, source.size.height}.cropped(
        target.height(), shown.top - target.top, target.bottom - shown.bottom, flipY,
        brush.textureSize.height);
    SDL_Rect from{x, y, width, height};
    SDL_Texture* texture = brush.texture;
    SDL_BlendMode blend = brush.blend;
    const bool isStretched = from.w != to.w || from.h != to.h;
    if (brush.pixels && !isStretched && !flipX && !flipY && blend == SDL_BLENDMODE_BLEND &&
        blendSheet(brush, from, to))
        return;
    // A clipped box, such as the map's background under a moving camera, shows another part in every frame.
    const bool isWhole = shown == target;
    const int least = brush.isPanel ? kLeastKeptStretchPixels : kLeastKeptPictureStretchPixels;
    if (isStretched && isWhole && !flipX && !flipY && to.w * to.h >= least) {
        if (const Stretch* kept = stretched(brush.texture, from, to.w, to.h)) {
            if (blendKept(*kept, to, blend, brush.color)) return;
            texture = kept->texture;
            from = {0, 0, to.w, to.h};
            if (kept->opaque && blend == SDL_BLENDMODE_BLEND && a == SDL_ALPHA_OPAQUE)
                blend = SDL_BLENDMODE_NONE;
        }
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopyEx(renderer_, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// The renderer's blending of a plain colour or of a picture that has an alpha in each pixel takes several
// times as long as writing the same pixels here. What the renderer has been given so far goes first.
bool Painter::blendVeil(const SDL_Rect& to, SDL_Color color) {
    if (!pixels_) return false;
    SDL_RenderFlush(renderer_);
    blend::fill(*pixels_, to, color);
    return true;
}

bool Painter::blendKept(const Stretch& kept, const SDL_Rect& to, SDL_BlendMode blend, SDL_Color color) {
    const bool untinted = color.r == 255 && color.g == 255 && color.b == 255 && color.a == SDL_ALPHA_OPAQUE;
    if (!pixels_ || kept.copy.empty() || blend != SDL_BLENDMODE_BLEND || !untinted) return false;
    SDL_RenderFlush(renderer_);
    blend::picture(*pixels_, to, {kept.copy.data(), to.w}, kept.opaque);
    return true;
}

// Text is drawn from sheets of glyphs, tinted, a few hundred small boxes a window, for which the renderer
// takes longest of all.
bool Painter::blendSheet(const Brush& brush, const SDL_Rect& from, const SDL_Rect& to) {
    const SDL_Surface& sheet = *brush.pixels;
    const auto [r, g, b, a] = brush.color;
    const bool untinted = r == 255 && g == 255 && b == 255;
    const bool within =
        from.x >= 0 && from.y >= 0 && from.x + from.w <= sheet.w && from.y + from.h <= sheet.h;
    // Untinted but translucent, the renderer blends by yet another rule.
    if (!pixels_ || (untinted && a != SDL_ALPHA_OPAQUE) || sheet.format->format != SDL_PIXELFORMAT_ARGB8888 ||
        !within)
        return false;
    SDL_RenderFlush(renderer_);
    const blend::Source source{rowOf(sheet, from.y) + from.x, sheet.pitch / 4};
    if (untinted) {
        blend::picture(*pixels_, to, source, false);
    } else {
        blend::tinted(*pixels_, to, source, brush.color);
    }
    return true;
}

}  // namespace engine
