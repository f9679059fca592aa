#include "app/wiring/wiring.h"

namespace app {

void wireHud([[maybe_unused]] WorldSteps& steps) {}

}  // namespace app
