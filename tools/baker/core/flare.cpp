/*
 * Tries the mod folders in a fixed order and returns the absolute path of the first match.
 */
#include "baker/core/flare.h"

#include <cstdlib>

#include "baker/core/error.h"

namespace baker {

Path flareFile(std::string_view name) {
    const char* chosen = std::getenv("TILEREALM_FLARE_DIR");
    const Path mods = chosen ? chosen : "/usr/share/games/flare/mods";
    for (const char* mod : {"fantasycore", "empyrean_campaign", ""}) {
        if (Path file = mods / mod / name; std::filesystem::exists(file))
            return std::filesystem::absolute(file);
    }
    // Tells a missing package from a misspelt file name, so that the error names the real cause.
    if (!std::filesystem::exists(mods / "fantasycore")) {
        throw BakeError("the package flare-game is not installed in " + mods.string());
    }
    throw BakeError("flare-game has no file " + std::string(name));
}

}  // namespace baker
