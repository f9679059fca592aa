#include "app/wiring/wiring.h"

namespace app {

void wireWorld([[maybe_unused]] WorldSteps& steps) {}

}  // namespace app
