// Finds the art and sounds of the installed flare-game package (or of the mods folder in
// TILEREALM_FLARE_DIR).
#pragma once

#include <string_view>

#include "baker/core/files.h"

namespace baker {

// The file of that name ("images/icons/icons.png") in fantasycore, else in empyrean_campaign. A name may also
// begin with the mod's folder. Throws BakeError when there is none.
Path flareFile(std::string_view name);

}  // namespace baker
