#include "app/wiring/wiring.h"

namespace app {

void wireLogin([[maybe_unused]] WorldSteps& steps) {}

}  // namespace app
