// The chat manager's loudspeakers and notices: their queues, and the banners that work them off.
#include "net/codec.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_trumpet.h"
#include "social/chat/chat_trumpet_layer.h"
#include "social/chat/notice_layer.h"
#include "world/player/player_property_mgr.h"

using namespace chat;

namespace {

constexpr int kDialogZ = 3;
constexpr int kBannerZ = 7;

}  // namespace

int ChatMgr::CreateChatTrumpetLayer(int type) {
    // The new dialog opens on its choice panel. kAskForTrumpet leaves it there, while a given type
    // goes straight on to the input.
    auto* dialog = trumpetDialog_.replaceIn(*UINode::Inst(), kDialogZ);
    if (!dialog) return 0;
    if (type != kAskForTrumpet) dialog->SetType(type);
    return 1;
}

void ChatMgr::CloseChatTrumpetLayer() {
    trumpetDialog_.close();
}

void ChatMgr::UseTrumpet(int itemId, std::string_view text) {
    PlayerPropertyMgr::Inst()->UseItem(itemId, Encode6BitBuf(text));
}

void ChatMgr::AddOneTrumpet(const TrumpetItem& item) {
    if (!isTrumpet(item.type)) return;
    auto& queue = trumpets_[item.type];
    queue.push_back(item);
    if (queue.size() <= kMostWaiting) return;
    // The broadcast on the banner stays to the end of its scroll: the oldest that waits gives way.
    const bool frontShown = trumpetBanner_ && broadcastType_ == item.type;
    // CompleteBroadcastMessage later pops the front as the line that was shown, so a shown front
    // must stay at index 0 and the entry behind it goes.
    queue.erase(queue.begin() + (frontShown ? 1 : 0));
}

const ChatMgr::TrumpetItem* ChatMgr::firstTrumpet(int type) const {
    // The result points into the queue, so use it before that queue changes.
    const auto queue = trumpets_.find(type);
    return queue == trumpets_.end() || queue->second.empty() ? nullptr : &queue->second.front();
}

void ChatMgr::DeleteOneTrumpet(int type) {
    if (firstTrumpet(type)) trumpets_[type].pop_front();
}

void ChatMgr::CreateChatTrumpet() {
    // A fresh banner shows nothing yet. A kind left from the banner before would make
    // SelectOneTrumpet return early and leave this one blank.
    if (!trumpetBanner_) broadcastType_ = kNoTrumpet;
    trumpetBanner_.openIn(*UINode::Inst(), kBannerZ);
}

void ChatMgr::CloseChatTrumpet() {
    trumpetBanner_.close();
}

void ChatMgr::StartBroadcastMessage() {
    CreateChatTrumpet();
    SelectOneTrumpet();
}

void ChatMgr::SelectOneTrumpet() {
    const int next = firstTrumpet(kGreatTrumpet) ? kGreatTrumpet : kPlainTrumpet;
    if (!firstTrumpet(next)) return CloseChatTrumpet();
    // A kind with a higher number cuts in on the one being shown; the same or a lower one waits
    // until the scroll ends.
    if (next <= broadcastType_ || !trumpetBanner_) return;
    broadcastType_ = next;
    trumpetBanner_->BroadcastMessage(next);
}

void ChatMgr::CompleteBroadcastMessage(int type, bool reselect) {
    DeleteOneTrumpet(type);
    // Without reselect the banner is already on its way to another broadcast, and broadcastType_
    // names that one, so it must stay.
    if (!reselect) return;
    broadcastType_ = kNoTrumpet;
    SelectOneTrumpet();
}

void ChatMgr::AddOneNotice(std::string_view text) {
    if (!noticeBanner_.openIn(*UINode::Inst(), kBannerZ)) return;
    noticeBanner_->setVisible(true);
    // Queue the text before HasNewNotice, which reads the front of the queue and does nothing
    // while another notice scrolls.
    notices_.emplace_back(text);
    noticeBanner_->HasNewNotice();
}

void ChatMgr::PopOneNotice() {
    if (!notices_.empty()) notices_.pop_front();
    if (!noticeBanner_) return;
    // With nothing left the banner is hidden, not closed, and HasNewNotice then finds no text to
    // start.
    noticeBanner_->setVisible(!notices_.empty());
    noticeBanner_->HasNewNotice();
}
