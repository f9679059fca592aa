// Pictures from and to the bytes of image files.
#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "baker/core/error.h"
#include "baker/core/surface.h"

namespace baker {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image would load its codecs on first use, which is not safe from several threads.
void loadCodecs() {
    static std::once_flag once;
    // Threads that arrive during the first call wait here until the codecs are loaded.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// PNG stores its numbers with the highest byte first: 258 becomes 0, 0, 1, 2.
std::string bigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string pngChunk(const char* type, const std::string& data) {
    // The checksum covers type and data, while the length in front counts the data alone.
    const std::string body = type + data;
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return bigEndian(data.size()) + body + bigEndian(checksum);
}

std::string deflateQuickly(const std::string& bytes) {
    // The worst-case size. compress2 takes `size` as the room available and replaces it with the
    // length used, to which the string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_BEST_SPEED);
    packed.resize(size);
    return packed;
}

size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts objects, not bytes; a smaller number would signal a failed write.
    return count;
}

}  // namespace

Picture takeSurface(SDL_Surface* surface) {
    // Takes ownership first, so the surface is freed on the throwing path too.
    const Surface source(surface, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw BakeError(std::string("cannot make the picture: ") + SDL_GetError());
    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h && !picture.empty(); ++y) {
        // Rows can carry padding, so the source advances by pitch and each row is copied
        // separately. RGBA32 has the byte order of Color.
        const auto* row = static_cast<const char*>(rgba->pixels) + ptrdiff_t(y) * rgba->pitch;
        std::memcpy(&picture.at(0, y).r, row, rgba->w * sizeof(Color));
    }
    return picture;
}

Picture Picture::decode(std::string_view bytes) {
    loadCodecs();
    // The final 1 has SDL_image close the stream. takeSurface copies the pixels, so the picture
    // does not depend on `bytes` afterwards.
    return takeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1));
}

Picture Picture::fromSvg(std::string_view svg) {
    return decode(svg);
}

// Written here because SDL_image offers only a slow compression level, where most of a bake's time would go.
std::string Picture::png() const {
    constexpr char kDifferenceToLeft = 1;
    // One filter byte per row, then four bytes per pixel.
    std::string rows(size_t(height_) * (1 + width_ * sizeof(Color)), '\0');
    char* out = rows.data();
    for (int y = 0; y < height_; ++y) {
        *out++ = kDifferenceToLeft;
        // Starts clear on each row, because the filter takes the missing left neighbour of the
        // first pixel as zero.
        Color left;
        for (int x = 0; x < width_; ++x) {
            const Color p = at(x, y);
            // Differences wrap modulo 256: from 250 to 10 is -240, stored as 16, and the reader
            // gets 250 + 16 = 266, which is 10 again.
            for (int difference : {p.r - left.r, p.g - left.g, p.b - left.b, p.a - left.a})
                *out++ = char(difference);
            left = p;
        }
    }
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    const std::string rgbaOfEightBits("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(width_) + bigEndian(height_) + rgbaOfEightBits) +
           pngChunk("IDAT", deflateQuickly(rows)) + pngChunk("IEND", "");
}

std::string Picture::jpeg(int quality) const {
    loadCodecs();
    // The surface borrows the pixels, and freeing it leaves them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), width_,
                                                             height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
    // function set.
    if (!surface || IMG_SaveJPG_RW(surface.get(), &stream, 0, quality) != 0) {
        throw BakeError(std::string("cannot write a JPEG: ") + SDL_GetError());
    }
    return bytes;
}

}  // namespace baker
