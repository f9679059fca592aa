#include "app/wiring/wiring.h"

namespace app {

void wireActivity([[maybe_unused]] WorldSteps& steps) {}

}  // namespace app
