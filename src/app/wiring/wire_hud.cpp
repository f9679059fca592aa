/*
 * Gives two managers their connection and starts the bubble message timer, which has the last
 * place in the enter order.
 */
#include "app/wiring/wiring.h"
#include "hud/notices/bubble_msg_mgr.h"
#include "hud/notices/main_bubble_push_mgr.h"
#include "hud/teleport/transfer_mgr.h"

namespace app {

void wireHud(WorldSteps& steps) {
    steps.handOver<TransferMgr>(Enter::TransferMgr);
    steps.handOver<MainBubblePushMgr>(Enter::MainBubblePushMgr);
    steps.on(Enter::StartBubbleTimer, [] { BubbleMsgMgr::Inst()->StartMsgTimer(); });
}

}  // namespace app
