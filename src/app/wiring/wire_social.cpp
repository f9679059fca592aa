#include "app/wiring/wiring.h"

namespace app {

void wireSocial([[maybe_unused]] WorldSteps& steps) {}

}  // namespace app
