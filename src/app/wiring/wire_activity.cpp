#include "app/wiring/wiring.h"
#include "activity/pvp/pvp_mgr.h"

namespace app {

void wireActivity(WorldSteps& steps) {
    steps.handOver<PvpMgr>(Enter::PvpMgr);
}

}  // namespace app
