/*
 * Requests a tip on a repeating timer and shows a non-empty answer in a bubble. The answer comes
 * separately through HandleServerMsg, which passes it to ShowMessage, so the timer never waits for
 * it.
 */
#include "hud/notices/bubble_msg_mgr.h"

#include "activity/script/script_protocol.h"
#include "hud/main/main_item_mgr.h"
#include "hud/notices/bubble_msg_layer.h"
#include "shop/vip/vip_mgr.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"

namespace {

constexpr float kRequestSeconds = 300;
constexpr int kBubbleTextModule = 600;

// A player who is busy playing by hand is left in peace.
void requestText() {
    const auto* player = gamePlayerController::Inst()->mainPlayer();
    if (!player) return;
    // Either condition is enough: automatic play in some mode, or a character standing idle.
    // Otherwise this tick is skipped and the next one tests again.
    if (mainItemMgr::Inst()->autoActionState() != mainItemMgr::kAutoNone ||
        player->GetAction() == kActionIdle)
        VipMgr::Inst()->SendMsg(script::kAnswer, kBubbleTextModule);
}

}  // namespace

BubbleMsgMgr* BubbleMsgMgr::Inst() {
    return base::singleton<BubbleMsgMgr>();
}

void BubbleMsgMgr::StartMsgTimer() {
    schedule("BubbleMsgScheduleKey", kRequestSeconds, [](float) { requestText(); });
}

void BubbleMsgMgr::HandleServerMsg(const netMessage& message) {
    if (!message.body().empty()) ShowMessage(message.text());
}

void BubbleMsgMgr::ShowMessage(std::string_view text) {
    if (auto* layer = layer_.openIn(*UINode::Inst(), 0)) layer->show(text);
}
