/*
 * Draws text with SDL_ttf in one of three Liberation faces, looked up in the system font folders
 * on each call, and reports an unknown face or a missing font as a BakeError.
 */
#include "baker/images/lettering.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <mutex>

#include "baker/core/error.h"
#include "baker/core/files.h"
#include "baker/core/surface.h"

namespace baker {
namespace {

Path fontFile(const std::string& face) {
    static const std::map<std::string, std::string> kFiles = {{"sans", "LiberationSans-Bold.ttf"},
                                                              {"serif", "LiberationSerif-Bold.ttf"},
                                                              {"plain", "LiberationSans-Regular.ttf"}};
    if (!kFiles.contains(face)) throw BakeError("unknown face '" + face + "'");
    for (const char* folder : {"liberation", "liberation2"}) {
        Path file = Path("/usr/share/fonts/truetype") / folder / kFiles.at(face);
        if (std::filesystem::exists(file)) return file;
    }
    throw BakeError("the package fonts-liberation is not installed");
}

}  // namespace

Picture renderText(const std::string& text, int fontSize, const std::string& face) {
    std::string lines = text;
    // The two characters backslash and n become one line feed. The search goes on from that same
    // place, so several breaks in a row are all found.
    for (size_t at = 0; (at = lines.find("\\n", at)) != std::string::npos;) lines.replace(at, 2, "\n");

    // All fonts share one FreeType library object, which is not safe from several threads.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    if (!TTF_WasInit()) TTF_Init();
    // Declared after the lock, so the font is closed before the mutex is released.
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        TTF_OpenFont(fontFile(face).c_str(), fontSize), TTF_CloseFont);
    if (!font) throw BakeError(std::string("cannot open the font: ") + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    // Wrap length 0 breaks lines at line feeds only. White leaves the colour to the caller.
    return takeSurface(TTF_RenderUTF8_Blended_Wrapped(font.get(), lines.c_str(), {255, 255, 255, 255}, 0));
}

}  // namespace baker
