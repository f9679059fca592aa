#include "app/wiring/wiring.h"

namespace app {

void wireGuild(WorldSteps&) {}

}  // namespace app
