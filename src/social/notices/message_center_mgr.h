// The requests and hints that wait for the player: counts them for the chat strip's buttons and opens what
// each kind leads to.
#pragma once

#include <map>
#include <string>

#include "base/lifetime.h"
#include "common/kit/window_slot.h"
#include "social/notices/item_hints.h"

class MessageCenterLayer;
class FriendAgrAddLayer;
enum class HintEventType;

class MessageCenterMgr : public base::Watchable {
public:
    enum FuncType {
        kMail = 0,
        kGuild = 1,
        kTeam = 2,
        kFriendApply = 3,
        kTrade = 4,
        kNone = 5,
        kBagStore = 6,
        kBatchUse = 7,
    };

    static MessageCenterMgr* Inst();
    MessageCenterMgr();

    // Kinds 1, 2 and 3 are counted from their managers; the others are set to 0.
    // `kind` is a FuncType.
    void UpdateMessageCount(int kind);
    // Kinds 0 to 4, in order.
    void UpdateMessageCount();
    // `value` is the button's and is not used.
    void CreateMessageCenterLayer(int kind, int value);
    void HindleItemEvent(int itemId);
    void Cleanup();
    void CloseMessageCenterLayer();
    void CloseFriendArgLayer();

    MessageCenterLayer* layer() const;
    FriendAgrAddLayer* friendApplyLayer() const;
    int openKind() const { return openKind_; }
    int pendingBatchItem() const { return batchItemId_; }
    int pendingBagStoreType() const { return bagStoreTypeId_; }
    const notices::ItemHintRules& itemHints() const { return rules_; }

private:
    int count(int kind) const;
    void openGuildKind();
    void openFriendApplications();
    void guildAllyHintCallBack(HintEventType event);

    WindowSlot<MessageCenterLayer> layer_;
    WindowSlot<FriendAgrAddLayer> friendApplyLayer_;
    std::string allyReplyName_;
    int openKind_ = -1;
    notices::ItemHintRules rules_;
    int batchItemId_ = 0;
    int bagStoreTypeId_ = 0;
};
