#include "app/wiring/wiring.h"
#include "hud/teleport/transfer_mgr.h"

namespace app {

void wireHud(WorldSteps& steps) {
    steps.handOver<TransferMgr>(Enter::TransferMgr);
}

}  // namespace app
