#include "engine/text/typeface.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/render/pixels.h"

namespace engine::typeface {
namespace {

// Where distributions keep the main font and the fallbacks: one for Chinese, one for emoji and symbols.
constexpr const char* kMainFiles[] = {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                                      "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"};
constexpr const char* kFallbackFiles[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
constexpr const char* kSymbolFiles[] = {"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"};

// Both fonts are drawn on a grid of this size, so widths measured at it are exact.
constexpr int kMeasuringSize = 2048;
constexpr int kSheetSide = 512;
constexpr size_t kMaxSheets = 24;
constexpr int kGap = 1;

class Face {
public:
    explicit Face(std::span<const char* const> files) {
        if (!TTF_WasInit()) TTF_Init();
        for (const char* file : files) {
            if (!font_) font_ = TTF_OpenFont(file, size_);
        }
        // Light hinting sharpens along y only, and so leaves the widths alone.
        if (font_) TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }

    bool isOpen() const { return font_ != nullptr; }
    bool has(char32_t character) const { return font_ && TTF_GlyphIsProvided32(font_, character); }
    TTF_Font* at(int pixelSize) {
        if (font_ && std::exchange(size_, pixelSize) != pixelSize) TTF_SetFontSize(font_, pixelSize);
        return font_;
    }

private:
    TTF_Font* font_ = nullptr;  // open for as long as the process runs
    int size_ = kMeasuringSize;
};

Face& mainFace() {
    static Face face(kMainFiles);
    return face;
}

Face& faceFor(char32_t character) {
    if (mainFace().has(character)) return mainFace();
    static Face fallback(kFallbackFiles);
    if (fallback.has(character)) return fallback;
    static Face symbols(kSymbolFiles);
    return symbols.has(character) ? symbols : mainFace();
}

// A glyph's coverage as white pixels, and where the pen stands in them.
struct Raster {
    SurfacePtr surface;
    int penX = 0;
    int baseline = 0;
};

Raster rasterise(char32_t character, int pixelSize) {
    TTF_Font* font = faceFor(character).at(pixelSize);
    int left = 0;
    int top = 0;
    if (!font || TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr) != 0) return {};
    return {SurfacePtr(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})), std::max(0, -left),
            std::max(top, TTF_FontAscent(font))};
}

// A copy, one pixel wider, moved right by a part of a pixel. `ink` becomes the box of what is not blank.
SurfacePtr shifted(const SDL_Surface& from, int phase, SDL_Rect& ink) {
    SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, from.w + 1, from.h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Point least{from.w, from.h};
    SDL_Point most{-1, -1};
    for (int y = 0; to && y < from.h; ++y) {
        uint32_t before = 0;
        for (int x = 0; x <= from.w; ++x) {
            const uint32_t here = x < from.w ? rowOf(from, y)[x] >> 24 : 0;
            const uint32_t alpha = (here * (kPhases - phase) + std::exchange(before, here) * phase) / kPhases;
            rowOf(*to, y)[x] = alpha << 24 | 0xFFFFFF;
            if (alpha == 0) continue;
            least = {std::min(least.x, x), std::min(least.y, y)};
            most = {std::max(most.x, x), y};
        }
    }
    ink = {least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
    return to;
}

// Packs glyphs in rows. When all sheets are full it starts afresh, and what is still in use comes back.
class Atlas {
public:
    const Glyph& glyph(char32_t character, int pixelSize, int phase) {
        const uint64_t key = uint64_t{character} << 32 | static_cast<uint32_t>(pixelSize * kPhases + phase);
        if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
        const Glyph added = add(rasterise(character, pixelSize), phase);
        return glyphs_[key] = added;
    }

private:
    Glyph add(const Raster& raster, int phase) {
        if (!raster.surface) return {};
        SDL_Rect ink{};
        const SurfacePtr pixels = shifted(*raster.surface, phase, ink);
        if (ink.w <= 0 || ink.h <= 0 || std::max(ink.w, ink.h) > kSheetSide) return {};
        const SDL_Point place = reserve(ink.w, ink.h);
        sheets_.back()->pixels().write(*pixels, ink, place.x, place.y);
        return {sheets_.back().get(),
                {place.x, place.y, ink.w, ink.h},
                {ink.x - raster.penX, raster.baseline - ink.y - ink.h}};
    }

    SDL_Point reserve(int width, int height) {
        if (next_.x + width > kSheetSide) next_ = {0, rowEnd_};
        if (sheets_.empty() || next_.y + height > kSheetSide) addSheet();
        const SDL_Point place = next_;
        next_.x += width + kGap;
        rowEnd_ = std::max(rowEnd_, place.y + height + kGap);
        return place;
    }

    void addSheet() {
        if (sheets_.size() == kMaxSheets) {
            glyphs_.clear();
            sheets_.clear();
        }
        sheets_.push_back(std::make_unique<Texture>(Texture::Pixels::blank(kSheetSide, kSheetSide)));
        next_ = {};
        rowEnd_ = 0;
    }

    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> sheets_;
    SDL_Point next_{};
    int rowEnd_ = 0;
};

struct Advances {
    std::unordered_map<char32_t, float> byCharacter;
};

}  // namespace

std::string open() {
    return mainFace().isOpen() ? "" : "The font Liberation Sans is not installed (package fonts-liberation)";
}

bool has(char32_t character) {
    return faceFor(character).has(character);
}

float advance(char32_t character) {
    const auto [entry, isNew] = base::singleton<Advances>()->byCharacter.try_emplace(character, 0.f);
    if (isNew) {
        int units = 0;
        if (TTF_Font* font = faceFor(character).at(kMeasuringSize)) {
            TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &units);
        }
        entry->second = static_cast<float>(units) / kMeasuringSize;
    }
    return entry->second;
}

const Glyph& glyph(char32_t character, int pixelSize, int phase) {
    return base::singleton<Atlas>()->glyph(character, pixelSize, phase);
}

}  // namespace engine::typeface
