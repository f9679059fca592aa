// Keeps the recent chat, sends the player's lines, and queues the loudspeakers and notices for their banners.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/count_down.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "items/records/item_record.h"
#include "social/chat/chat_line.h"

class ChatLayer;
class ChatTrumpet;
class ChatTrumpetLayer;
class NoticeLayer;

// Lines, counts and cool-downs outlast the world.
class ChatMgr : public NetMgr {
public:
    using chatInfo = ChatLine;
    using privateInfo = PrivateLine;
    using TrumpetItem = TrumpetLine;

    // One private conversation.
    struct pName {
        std::string name;
        // The bracketed field of the partner's last line; empty once the player has answered.
        std::string tag;
        std::deque<privateInfo> lines;
    };
    // A private line that the server could not deliver.
    struct failInfo {
        bool operator==(const failInfo&) const = default;

        int mark = 0;
        std::string partnerName;
    };

    static constexpr int kAskForTrumpet = -1;
    // Each loudspeaker queue, and the list of undelivered lines, keep the newest of at most this many: any
    // player may buy loudspeakers, and the server may report any number of lines undelivered.
    static constexpr size_t kMostWaiting = 50;

    static ChatMgr* Inst();
    ChatMgr();

    int handleMessage(const netMessage& message) override;

    // --- Speaking

    // The current channel, a chat::Channel.
    void SetState(int channel);
    int GetState() const { return state_; }
    // Sends on the current channel. 1 when sent, 0 when refused with a hint. The cool-down holds only once
    // the caller has called judgeCanSay(), so that commands do not silence the player.
    int Say(std::string_view text);
    void judgeCanSay();
    bool getWorldCanSay() const { return worldCanSay_; }
    void setWorldCanSay(bool can) { worldCanSay_ = can; }
    bool getOtherCanSay() const { return otherCanSay_; }
    void setOtherCanSay(bool can);
    int getWorldChatCD() const { return worldChatCD_; }
    void setWorldChatCD(int seconds);
    void SaveChat(std::string_view text);
    // Most recent first.
    const std::deque<std::string>& inputHistory() const { return inputHistory_; }

    // --- Lines

    void AddOneInfo(int channel, std::string_view text);
    void AddOnePrivateInfo(const std::string& partner, std::string_view text, std::string_view tag,
                           bool isSent);
    // By channel, oldest first.
    const std::map<int, std::deque<chatInfo>>& GetChatInfo() const { return lines_; }
    int unreadCount(int channel) const { return unread_.at(channel); }

    // --- Private talk

    void StartPrivateChat(std::string_view name);
    void SetPrivateName(std::string_view name);
    void PushIntoRecentQueue(std::string name);
    // Most recent first.
    const std::vector<std::string>& recentNames() const { return recentNames_; }
    // Least recently active first.
    const std::vector<pName>& conversations() const { return conversations_; }
    const std::vector<failInfo>& undelivered() const { return undelivered_; }

    // --- Links

    // `linkText` is chat::itemLinkTag (chat_markup.h).
    void inserEquipToChat(std::string_view linkText, int itemId);
    void Send_MSG_CS_CHAT_SEE_ITEM_REQUEST(int itemId, std::string_view ownerName);
    // The item of the link that was opened last; null before the first.
    const ItemRecord* linkRecord() const { return seeItemRecord_ ? &*seeItemRecord_ : nullptr; }
    void Send_MSG_CS_CHAT_TRANSFER(int x, int y, std::string_view body);
    static void chatTransform(int x, int y);

    // --- The window

    // Whether the window had to be built.
    bool CreateChatLayer();
    void CloseChatLayer();
    // From the request to open until the closing slide has ended.
    bool isWindowOpen() const { return windowOpen_ && window_; }
    void SetAutoScroll(bool follow) { autoScroll_ = follow; }
    bool autoScroll() const { return autoScroll_; }

    // --- Loudspeakers and notices (chat_mgr_banners.cpp). A type is a chat::TrumpetKind.

    int CreateChatTrumpetLayer(int type = kAskForTrumpet);
    void CloseChatTrumpetLayer();
    void UseTrumpet(int itemId, std::string_view text);
    void AddOneTrumpet(const TrumpetItem& item);
    void AddOneTrumpetMessage(const TrumpetItem& item);
    void StartBroadcastMessage();
    void CompleteBroadcastMessage(int type, bool reselect);
    // Null when none of that type waits.
    const TrumpetItem* firstTrumpet(int type) const;

    void AddOneNotice(std::string_view text);
    void PopOneNotice();
    // The front one is on the banner.
    const std::deque<std::string>& GetNotice() const { return notices_; }

private:
    void addTextRoute(int id, std::function<void(std::string_view text)> take);
    int handlePrivateLine(const netMessage& message);
    int handleTrumpet(const netMessage& message);
    int handleSendResult(const netMessage& message);
    int handleLinkReply(const netMessage& message);

    std::optional<std::string> refusalOf(std::string_view text) const;
    void startCoolDown();
    void countWorldCoolDown(int seconds, CountDownOptions options);
    void store(const chatInfo& line);
    void store(const privateInfo& line, std::string_view tag);
    pName& activateConversation(const std::string& partner);
    void countUnread(int channel);
    void slideWindow(float x, std::function<void()> onArrival);
    bool isSliding() const;

    void CreateChatTrumpet();
    void CloseChatTrumpet();
    void SelectOneTrumpet();
    void DeleteOneTrumpet(int type);

    int state_ = chat::kWorld;
    bool worldCanSay_ = true;
    bool otherCanSay_ = true;
    int worldChatCD_ = 0;
    engine::TimerOwner timers_;
    std::deque<std::string> inputHistory_;

    std::map<int, std::deque<chatInfo>> lines_;
    std::array<int, chat::kChannelCount> unread_{};
    std::vector<pName> conversations_;
    std::vector<std::string> recentNames_;
    std::string privateTarget_;
    std::vector<failInfo> undelivered_;

    std::optional<int> pendingItemLink_;
    std::optional<ItemRecord> seeItemRecord_;
    int transferX_ = 0;
    int transferY_ = 0;

    WindowSlot<ChatLayer> window_;
    bool windowOpen_ = false;
    bool autoScroll_ = true;

    WindowSlot<ChatTrumpetLayer> trumpetDialog_;
    WindowSlot<ChatTrumpet> trumpetBanner_;
    std::map<int, std::deque<TrumpetItem>> trumpets_;
    int broadcastType_ = chat::kNoTrumpet;
    WindowSlot<NoticeLayer> noticeBanner_;
    std::deque<std::string> notices_;
};
