/*
 * Scrolls one broadcast across the banner and tells the chat manager when it is over.
 * BroadcastMessage reads the front of a queue but leaves it there; the entry goes when
 * CompleteBroadcastMessage is called, either at the end of the scroll or when another broadcast
 * cuts in. shownKind_ is cleared before that call, because the manager may start the next
 * broadcast from inside it.
 */
#include "social/chat/chat_trumpet.h"

#include <utility>

#include "common/kit/widget_kit.h"
#include "engine/action/actions.h"
#include "social/chat/chat_look.h"
#include "social/chat/chat_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"

using namespace engine;

namespace {

constexpr int kRingAnimation = 1041;
constexpr std::string_view kRingName = "circle";
constexpr float kRunUp = 5;
constexpr float kPointsPerSecond = 100;

}  // namespace

bool ChatTrumpet::init() {
    Widget* root = addLayout(*this, "chat_trumpet_home");
    if (!root) return false;
    background_ = root->get("chat_trumpet_ui")->get<Image>("trum_bg");
    track_ = root->get("text_bg");
    sender_ = track_->get<Text>("desc_0");
    line_ = track_->get<Text>("desc_1");
    return true;
}

// Leaving the world stops the scroll, so the broadcast starts again in the next one.
void ChatTrumpet::onEnter() {
    Layer::onEnter();
    // Clearing the kind keeps BroadcastMessage from taking this line for an interrupted one and
    // removing it from the queue before it is shown again.
    if (shownKind_ != chat::kNoTrumpet && !line_->hasActions())
        BroadcastMessage(std::exchange(shownKind_, chat::kNoTrumpet));
}

void ChatTrumpet::BroadcastMessage(int kind) {
    if (shownKind_ != chat::kNoTrumpet)
        ChatMgr::Inst()->CompleteBroadcastMessage(std::exchange(shownKind_, chat::kNoTrumpet), false);
    line_->stopAllActions();
    // Read the front only now, since the completion above may just have removed the entry that
    // stood there.
    const TrumpetLine* item = ChatMgr::Inst()->firstTrumpet(kind);
    if (!item) return;

    shownKind_ = kind;
    background_->setImage(chat::image(numbered("trum_bg_", kind - 1)));
    showRing(kind == chat::kGreatTrumpet);
    sender_->setText(item->sender);
    line_->setText(item->text);

    line_->setX(track_->width() + kRunUp);
    // A line of 300 on a track of 400 takes 7 seconds; the run-up of 5 is not counted.
    const float seconds = (line_->width() + track_->width()) / kPointsPerSecond;
    line_->run(act::sequence(
        {act::moveTo(seconds, {-line_->width(), line_->position().y}), act::call([this] { ActionEnd(); })}));
}

void ChatTrumpet::showRing(bool shown) {
    if (!shown) return background_->removeChildByName(kRingName);
    // A ring left by the broadcast before is kept, so rings don't pile up.
    if (background_->findChild(kRingName)) return;
    auto* ring = background_->addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(kRingAnimation));
    if (!ring) return;
    ring->setName(kRingName);
    ring->place(background_->size().center(), kCenter);
    ring->Play();
}

void ChatTrumpet::ActionEnd() {
    ChatMgr::Inst()->CompleteBroadcastMessage(std::exchange(shownKind_, chat::kNoTrumpet), true);
}
