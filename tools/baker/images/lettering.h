// Text as a picture.
#pragma once

#include <string>

#include "baker/core/picture.h"

namespace baker {

// White on transparent and as high as its lines; "\n" starts a new, centred line. `face` is sans, serif or
// plain.
Picture renderText(const std::string& text, int fontSize, const std::string& face);

}  // namespace baker
