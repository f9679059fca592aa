/*
 * Turns the bytes of a PNG or JPEG into an SDL texture in stages: fromFile() measures or decodes
 * them, handle() uploads on demand, and releaseIfIdle() takes an idle picture back to its
 * compressed bytes. Empty bytes_ mark a blank sheet, whose surface stays in memory for write().
 * The handles count only while generation_ equals the painter's, so the two are compared before a
 * handle is used. A live texture is destroyed only after flush() and forget(), since gathered
 * vertices may still refer to it.
 */
#include "engine/render/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>

#include "base/log.h"
#include "engine/render/painter.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr float kMaxSide = 16384;

// Atomic because fromFile() may read it on any thread.
std::atomic<bool> decodesLazily = false;

// The cast keeps bytes from 0x80 up from being sign-extended; 01 02 gives 258. An offset beyond
// the end would make substr() throw, so callers check the length first.
uint32_t bigEndian(std::string_view bytes, size_t offset, size_t count) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

std::optional<Size> jpegSize(std::string_view bytes) {
    // Segments are FF, a type and a length. That of a baseline or progressive frame holds the size.
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';
         at += 2 + bigEndian(bytes, at + 2, 2)) {
        const uint32_t type = bigEndian(bytes, at + 1, 1);
        if (type >= 0xC0 && type <= 0xC2)
            return Size(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
    return {};
}

// What the header of a PNG or JPEG file says.
std::optional<Size> statedSize(std::string_view bytes) {
    // The literal needs its sv suffix, because a plain one would end at its first zero byte. The
    // 24 bytes cover the width at 16 and the height at 20.
    if (bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv) && bytes.size() >= 24) {
        return Size(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    return bytes.starts_with("\xFF\xD8") ? jpegSize(bytes) : std::nullopt;
}

// A file cut short fails this and is decoded at once, so that the failure shows in fromFile() and
// not at the first drawing.
bool hasEndMark(std::string_view bytes) {
    return bytes.ends_with("IEND\xAE\x42\x60\x82") || bytes.ends_with("\xFF\xD9");
}

bool isSensible(Size size) {
    return size.width >= 1 && size.height >= 1 && size.width <= kMaxSide && size.height <= kMaxSide;
}

// Gives ARGB, or XRGB for a picture without transparency.
SurfacePtr decode(std::string_view bytes) {
    // The stream reads the bytes in place, and the final 1 has SDL_image close it, even on
    // failure.
    SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!decoded) return nullptr;
    // A palette may hold alpha of its own, so such a picture becomes ARGB and hasTransparency()
    // decides later.
    const bool opaque =
        !decoded->format->Amask && !decoded->format->palette && !SDL_HasColorKey(decoded.get());
    return SurfacePtr(SDL_ConvertSurfaceFormat(
        decoded.get(), opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888, 0));
}

bool hasTransparency(const SDL_Surface& surface) {
    if (!surface.format->Amask) return false;
    for (int y = 0; y < surface.h; ++y) {
        const std::span row(rowOf(surface, y), surface.w);
        if (std::ranges::any_of(row, [](uint32_t pixel) { return pixel >> 24 != 0xFF; })) return true;
    }
    return false;
}

void turnGrey(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        for (uint32_t& pixel : std::span(rowOf(surface, y), surface.w)) {
            // Multiplying repeats the grey in all three channels, 0x80 becoming 0x808080, while
            // the top byte stays as it was.
            const uint32_t light = luminance(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
            pixel = (pixel & 0xFF000000) | light * 0x010101;
        }
    }
}

}  // namespace

Texture::Texture(std::unique_ptr<Pixels> pixels) : pixels_(std::move(pixels)) {}

Texture::~Texture() = default;

Size Texture::size() const {
    return pixels_->size();
}

const std::string& Texture::file() const {
    return pixels_->path();
}

void Texture::Pixels::setUpDecoding(bool lazily) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    decodesLazily = lazily;
}

std::unique_ptr<Texture::Pixels> Texture::Pixels::fromFile(std::string path, std::string bytes) {
    const auto stated = statedSize(bytes);
    // Refused by its header alone, before decoding could allocate pixels for a huge size.
    if (stated && !isSensible(*stated)) return nullptr;
    auto pixels = std::make_unique<Pixels>();
    if (stated && decodesLazily && hasEndMark(bytes)) {
        pixels->size_ = *stated;
    } else {
        pixels->surface_ = decode(bytes);
        if (!pixels->surface_) return nullptr;
        pixels->size_ = {pixels->surface_->w, pixels->surface_->h};
    }
    pixels->path_ = std::move(path);
    pixels->bytes_ = std::move(bytes);
    // Checked again for files whose size became known only by decoding.
    return isSensible(pixels->size_) ? std::move(pixels) : nullptr;
}

std::unique_ptr<Texture::Pixels> Texture::Pixels::blank(int width, int height) {
    auto pixels = std::make_unique<Pixels>();
    pixels->size_ = {width, height};
    pixels->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // Transparent white, so that smoothing gives the shapes no dark rim.
    SDL_FillRect(pixels->surface_.get(), nullptr, 0x00FFFFFF);
    return pixels;
}

Texture::Pixels::Pixels() : lastUse_(clock::milliseconds()) {}

Texture::Pixels::~Pixels() {
    for (SDL_Texture* texture : handles_) {
        // Handles of an earlier generation went with their renderer, and must not be destroyed a
        // second time.
        if (!texture || generation_ != Painter::instance().generation()) continue;
        Painter::instance().flush();
        Painter::instance().forget(texture);
        SDL_DestroyTexture(texture);
    }
}

bool Texture::Pixels::releaseIfIdle(int64_t since) {
    // With `since` at 70000, a picture last used at 70000 stays and one used at 69999 goes. Having
    // nothing to give back counts as false.
    if (isBlank() || lastUse_ >= since || (!surface_ && !handles_[0] && !handles_[1])) return false;
    for (SDL_Texture*& texture : handles_) {
        if (!texture) continue;
        if (generation_ == Painter::instance().generation()) {
            Painter::instance().flush();
            Painter::instance().forget(texture);
            SDL_DestroyTexture(texture);
        }
        texture = nullptr;
    }
    surface_.reset();
    return true;
}

SDL_Texture* Texture::Pixels::handle(bool grey) {
    lastUse_ = clock::milliseconds();
    const int generation = Painter::instance().generation();
    // The old pointers are dropped without destroying them, since their renderer is gone.
    if (std::exchange(generation_, generation) != generation) handles_ = {};
    // A blank sheet has only the colour handle, the one that write() updates.
    grey = grey && !isBlank();
    SDL_Texture*& texture = handles_[grey];
    // After one failure broken_ stays set, so the picture is neither tried nor reported again at
    // each drawing.
    if (!texture && !broken_) {
        texture = upload(grey);
        broken_ = !texture;
        if (broken_) base::reportProblem(base::Problem::BadFile, path_ + ": " + SDL_GetError());
    }
    return texture;
}

SDL_Texture* Texture::Pixels::upload(bool grey) {
    if (!surface_) surface_ = decode(bytes_);
    if (!surface_) return nullptr;
    // This overwrites the decoded colours, which is harmless because the surface is dropped below
    // and a later colour upload decodes bytes_ again.
    if (grey) turnGrey(*surface_);
    opaque_ = !isBlank() && !hasTransparency(*surface_);
    const uint32_t format = opaque_ ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    // Not static in software, where SDL would run-length encode an opaque one and unpack it to stretch it.
    const int access =
        Painter::instance().isSoftware() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture =
        SDL_CreateTexture(Painter::instance().renderer(), format, access, surface_->w, surface_->h);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, surface_->pixels, surface_->pitch);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    if (!isBlank()) surface_.reset();
    return texture;
}

// Nothing is clipped: `part` must lie within `from`, and its target within this sheet.
void Texture::Pixels::write(SDL_Surface& from, SDL_Rect part, int x, int y) {
    if (!surface_) return;
    for (int row = 0; row < part.h; ++row) {
        std::copy_n(rowOf(from, part.y + row) + part.x, part.w, rowOf(*surface_, y + row) + x);
    }
    // Without a current handle nothing is lost, since upload() will send the whole surface.
    if (!handles_[0] || generation_ != Painter::instance().generation()) return;
    const SDL_Rect changed{x, y, part.w, part.h};
    SDL_UpdateTexture(handles_[0], &changed, rowOf(*surface_, y) + x, surface_->pitch);
}

}  // namespace engine
