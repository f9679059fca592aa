#include "app/wiring/wiring.h"

namespace app {

void wireShop([[maybe_unused]] WorldSteps& steps) {}

}  // namespace app
