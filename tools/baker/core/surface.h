// The bridge from SDL's surfaces to pictures.
#pragma once

#include "baker/core/picture.h"

struct SDL_Surface;

namespace baker {

// Frees the surface. A null surface throws BakeError with SDL's last error.
Picture takeSurface(SDL_Surface* surface);

}  // namespace baker
