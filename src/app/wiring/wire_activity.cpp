#include "activity/pvp/pvp_mgr.h"
#include "app/wiring/wiring.h"

namespace app {

void wireActivity(WorldSteps& steps) {
    steps.handOver<PvpMgr>(Enter::PvpMgr);
}

}  // namespace app
