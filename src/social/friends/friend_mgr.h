// The player's social lists, friend applications, the last player search, friend chat and the mailbox; owns
// the friends window and its dialogs.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "social/friends/friend_protocol.h"

class FriendLayer;
class FriendSelectLayer;
class FriendMsgBox;

class FriendMgr : public NetMgr {
public:
    using FriendBase = friends::FriendBase;
    using ApplyBase = friends::ApplyBase;
    using SearchBase = friends::SearchBase;
    using ChatMsg = friends::ChatMsg;
    using MailBase = friends::MailBase;

    static constexpr int kListCount = 4;
    // A conversation keeps the newest of at most this many lines, and the player the newest of at most this
    // many conversations: anybody can write, under ever new names.
    static constexpr size_t kChatLines = 31;
    static constexpr size_t kMostConversations = 100;
    // Pending applications keep the newest of at most this many: anybody may apply, a message each, and the
    // player answers them from one list.
    static constexpr size_t kMostApplications = 50;

    static FriendMgr* Inst();
    FriendMgr();

    // --- Windows

    FriendLayer* CreateFriendLayer(int tab);
    void CloseFriendLayer();
    FriendLayer* friendLayer() const;
    FriendSelectLayer* CreateFriendSelectLayer();
    void CloseFriendSelectLayer();
    FriendSelectLayer* selectLayer() const;
    // `type` is a FriendMsgBox type.
    void CreateMsgBox(int type, std::string_view name, bool lowerRight);
    void CloseMsgBox();
    FriendMsgBox* msgBox() const;

    // --- Lists and requests

    void RequestFriendListData(bool openWindow);
    void Send_MSG_CS_FRIEND_LIST_REQUEST();
    void Send_MSG_CS_FRIEND_BLACK_LIST_REQUEST();
    void Send_MSG_CS_FRIEND_ENEMARY_LIST_REQUEST();
    // Sends the line to the selected partner; nothing when none is selected.
    void SendChatMessage(std::string_view text);
    void setChatPartner(std::string_view name) { chatPartner_ = name; }

    std::vector<FriendBase>& list(int index) { return lists_.at(index); }
    bool IsHaveFriend(std::string_view name) const;
    bool isFriend(std::string_view name) const { return IsHaveFriend(name); }
    bool IsHaveBlack(std::string_view name) const;
    bool IsHaveRecent(std::string_view name) const;
    const FriendBase* GetFriendInfoByName(std::string_view name) const;
    const std::vector<ChatMsg>* GetDataByName(std::string_view name) const;
    void DeleteFriendList(int index, std::string_view name);
    void DeleteRecentByName(std::string_view name);

    void SetSelectTitle(int index) { selectedTitle_ = index; }
    void ClearSelectState() { selectedTitle_ = -1; }
    int selectedTitle() const { return selectedTitle_; }

    // --- Applications

    const std::vector<ApplyBase>& applies() const { return applies_; }
    void SelectItemByName(std::string_view name, bool selected);
    void SelectAllItem(bool selected);
    void AgreeRefuseFriend(bool agree);
    void ClearFriendApplyData();
    // Drops the applications of players who are friends already, and announces them. True when none is left.
    bool CompletFriAndApply();

    // --- Search

    const SearchBase* searchResult() const { return searchResult_ ? &*searchResult_ : nullptr; }
    void DeleteSearchData() { searchResult_.reset(); }
    void UpdataFriendSelectResult();

    // --- Unread friend chat

    void UpdateHint();
    void ClearHint(std::string_view name);

    // --- Mail

    const std::vector<MailBase>& mails() const { return mails_; }
    int mailPagesLeft() const { return mailPagesLeft_; }
    const MailBase* GetEmailDataById(int id) const;
    const MailBase* GetNearbyEmailDataById(int id) const;
    bool CheckHaveNewEmail();
    void ClearEmailData() { mails_.clear(); }
    void SendEmailListRequest(int page);
    void SendEmailReadMsg(const MailBase& mail);
    void SendEmailDeleteMsg(int id);
    void SendEmailDeleteAllMsg();
    // All mails, or the one given.
    void SendEmailReceiveMsg(bool all, const MailBase* mail = nullptr);
    void markRead(int id);

private:
    int Handle_MSG_SC_FRIEND_BLACK_LIST(const netMessage& message);
    int Handle_MSG_SC_FRIEND_OPERATION_SUCCESS(const netMessage& message);
    int Handle_MSG_SC_FRIEND_APPLY_LIST(const netMessage& message);
    int Handle_MSG_SC_FRIEND_ADD_RESULT(const netMessage& message);
    int Handle_MSG_SC_FRIEND_SEARCH(const netMessage& message);
    int Handle_MSG_SC_FRIEND_CHECK_CHAT(const netMessage& message);
    int Handle_MSG_SC_FRIEND_SUCCESS_CHAT(const netMessage& message);
    int Handle_MSG_SC_EMAIL_NEW(const netMessage& message);
    int Handle_MSG_SC_EMAIL_LIST(const netMessage& message);
    int Handle_MSG_SC_EMAIL_GET(const netMessage& message);

    void Cleanup();
    void redrawGroup(int group, bool hide);
    void openOnListIfAsked();
    void mergeInto(std::vector<FriendBase>& list, FriendBase record);
    void PushBackChat(const std::string& partner, ChatMsg line);
    void noteRecentContact(const std::string& partner, int kind);
    FriendBase* find(int index, std::string_view name);
    const FriendBase* find(int index, std::string_view name) const;

    WindowSlot<FriendLayer> friendLayer_;
    WindowSlot<FriendSelectLayer> selectLayer_;
    std::map<std::string, std::vector<ChatMsg>, std::less<>> chats_;
    // The partners of `chats_`, the one written to or heard from longest ago first.
    std::deque<std::string> chatOrder_;
    WindowSlot<FriendMsgBox> msgBox_;
    std::array<std::vector<FriendBase>, kListCount> lists_;
    std::vector<MailBase> mails_;
    std::vector<ApplyBase> applies_;
    std::optional<SearchBase> searchResult_;
    int mailPagesLeft_ = 0;
    int selectedTitle_ = -1;
    bool openOnList_ = false;
    std::vector<std::string> alreadyFriendNames_;
    std::string chatPartner_;
};
