#include "engine/text/typeface.h"

#include <SDL_ttf.h>

#include <array>
#include <cmath>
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

// The coverage of eight copies laid over each other, each moved `outline` pixels to one side (by its share on
// the diagonals), as blending them one by one would give. Larger by `outline` on every side.
SurfacePtr spread(const SDL_Surface& from, int outline) {
    const int diagonal = static_cast<int>(std::lround(outline * 0.7071));
    const std::array<SDL_Point, 8> moves{{{outline, 0},
                                          {-outline, 0},
                                          {0, outline},
                                          {0, -outline},
                                          {diagonal, diagonal},
                                          {diagonal, -diagonal},
                                          {-diagonal, diagonal},
                                          {-diagonal, -diagonal}}};
    SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, from.w + 2 * outline, from.h + 2 * outline, 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; to && y < to->h; ++y) {
        for (int x = 0; x < to->w; ++x) {
            uint32_t uncovered = 255;
            for (const SDL_Point move : moves) {
                const int fromX = x - outline - move.x;
                const int fromY = y - outline - move.y;
                if (fromX < 0 || fromY < 0 || fromX >= from.w || fromY >= from.h) continue;
                uncovered = uncovered * (255 - (rowOf(from, fromY)[fromX] >> 24)) / 255;
            }
            rowOf(*to, y)[x] = (255 - uncovered) << 24 | 0xFFFFFF;
        }
    }
    return to;
}

// The box of what is not blank.
SDL_Rect inkOf(const SDL_Surface& surface) {
    SDL_Point least{surface.w, surface.h};
    SDL_Point most{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (rowOf(surface, y)[x] >> 24 == 0) continue;
            least = {std::min(least.x, x), std::min(least.y, y)};
            most = {std::max(most.x, x), y};
        }
    }
    return {least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
}

// Packs glyphs in rows. When all sheets are full it starts afresh, and what is still in use comes back.
class Atlas {
public:
    const Glyph& glyph(char32_t character, int pixelSize, int phase, int outline) {
        const uint64_t key = uint64_t{character} << 32 | static_cast<uint32_t>(outline) << 16 |
                             static_cast<uint32_t>(pixelSize * kPhases + phase);
        if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
        const Glyph added = add(rasterise(character, pixelSize), phase, outline);
        return glyphs_[key] = added;
    }

private:
    Glyph add(const Raster& raster, int phase, int outline) {
        if (!raster.surface) return {};
        SDL_Rect ink{};
        SurfacePtr pixels = shifted(*raster.surface, phase, ink);
        if (pixels && outline > 0) {
            pixels = spread(*pixels, outline);
            if (pixels) ink = inkOf(*pixels);
        }
        if (!pixels || ink.w <= 0 || ink.h <= 0 || std::max(ink.w, ink.h) > kSheetSide) return {};
        const SDL_Point place = reserve(ink.w, ink.h);
        sheets_.back()->pixels().write(*pixels, ink, place.x, place.y);
        return {sheets_.back().get(),
                {place.x, place.y, ink.w, ink.h},
                {ink.x - raster.penX - outline, raster.baseline + outline - ink.y - ink.h}};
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

const Glyph& glyph(char32_t character, int pixelSize, int phase, int outline) {
    // The key keeps 16 bits for it.
    return base::singleton<Atlas>()->glyph(character, pixelSize, phase, std::clamp(outline, 0, 0xFFFF));
}

}  // namespace engine::typeface
