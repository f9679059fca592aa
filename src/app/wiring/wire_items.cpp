#include "app/wiring/wiring.h"

namespace app {

void wireItems([[maybe_unused]] WorldSteps& steps) {}

}  // namespace app
