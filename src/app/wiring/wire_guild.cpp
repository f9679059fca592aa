#include "app/wiring/wiring.h"

namespace app {

void wireGuild([[maybe_unused]] WorldSteps& steps) {}

}  // namespace app
