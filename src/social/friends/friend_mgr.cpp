/*
 * Holds the social data of the player (friend, blacklist, enemy and recent lists, chats,
 * applications, mails, a search result) and manages the windows that show it. Requests leave
 * through SendMsg, and replies reach the handlers registered in the constructor, which update the
 * data before they redraw an open window. Windows may be closed at any time, so they are tested
 * before use. Pointers returned by the lookups lead into the stored containers and are good only
 * until those change.
 */
#include "social/friends/friend_mgr.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/result_hints.h"
#include "common/kit/widget_kit.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "common/windows/ui_node.h"
#include "engine/io/settings.h"
#include "engine/scene/stage.h"
#include "hud/main/main_item_mgr.h"
#include "net/codec.h"
#include "social/friends/friend_layer.h"
#include "social/friends/friend_msg_box.h"
#include "social/friends/friend_select_layer.h"
#include "social/notices/message_center_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace friends;

namespace {

constexpr int kPopupZ = 3;
constexpr engine::Vec2 kLowerRight{840, 120};
// An offset from the middle of the screen, not a position like kLowerRight.
constexpr engine::Vec2 kBesideMiddle{50, -200};

constexpr int kFriendAddedText = 2410, kBlacklistedText = 2411, kAlreadyFriend = 2412;
constexpr int kAddSent = 2701;
// Why a line to a friend went nowhere.
const ResultHints kChatRefusals{{1, 2700}, {2, 2705}};
// The texts of the add results; 1, 5 and others show nothing.
const ResultHints kAddResultTexts{{2, 2700}, {3, 2702}, {4, 2704}, {6, 2715}, {7, 2716}, {8, 2717}};
// An announcement of an applicant who is a friend already is cut to this many bytes.
constexpr size_t kAnnouncementBytes = 99;
// One place is held back, so at most 511 encoded characters are sent.
constexpr size_t kChatBuffer = 512;
constexpr const char* kRefuseFriendKey = "refuse_friend";

enum AddResult { kAddAccepted = 0 };
enum SearchResult { kFound = 0 };
enum SearchFailure { kNotFound = 0, kOwnName = 1 };

// Logs the message and still reports it as consumed, so that a handler can return this result
// directly.
int refused(const netMessage& message) {
    base::logWarning(base::format("friend message %d refused: body of %d bytes", message.id(),
                                  static_cast<int>(message.body().size())));
    return NetMgr::kConsumed;
}

}  // namespace

FriendMgr* FriendMgr::Inst() {
    return base::singleton<FriendMgr>();
}

// Ties message numbers to handlers; a reply whose number is not in this table reaches none of the
// methods below.
FriendMgr::FriendMgr()
    : NetMgr({
          {kListReply, &FriendMgr::Handle_MSG_SC_FRIEND_BLACK_LIST},
          {kOperationDone, &FriendMgr::Handle_MSG_SC_FRIEND_OPERATION_SUCCESS},
          {kAddToList, &FriendMgr::Handle_MSG_SC_FRIEND_ADD_RESULT},
          {kApplication, &FriendMgr::Handle_MSG_SC_FRIEND_APPLY_LIST},
          {kSearch, &FriendMgr::Handle_MSG_SC_FRIEND_SEARCH},
          {kChatRefused, &FriendMgr::Handle_MSG_SC_FRIEND_CHECK_CHAT},
          {kChatLine, &FriendMgr::Handle_MSG_SC_FRIEND_SUCCESS_CHAT},
          {kMailList, &FriendMgr::Handle_MSG_SC_EMAIL_LIST},
          {kAttachmentTaken, &FriendMgr::Handle_MSG_SC_EMAIL_GET},
          {kNewMail, &FriendMgr::Handle_MSG_SC_EMAIL_NEW},
      }) {}

// --- Windows

FriendLayer* FriendMgr::CreateFriendLayer(int tab) {
    // A window that is already open is returned as it stands, and the tab argument is not applied
    // to it.
    if (friendLayer_) return friendLayer_.get();
    FriendLayer* window = friendLayer_.open(UILayerType::Friends, [this] { CloseFriendLayer(); });
    if (window && tab == 1) window->SetLayerTag(1);
    return window;
}

FriendLayer* FriendMgr::friendLayer() const {
    return friendLayer_.get();
}

FriendSelectLayer* FriendMgr::selectLayer() const {
    return selectLayer_.get();
}

FriendMsgBox* FriendMgr::msgBox() const {
    return msgBox_.get();
}

void FriendMgr::CloseFriendLayer() {
    // The mail badge is worked out from mails_, so this runs before Cleanup calls ClearEmailData.
    // It also runs when no window is open.
    CheckHaveNewEmail();
    if (!friendLayer_) return;
    friendLayer_.close();
    Cleanup();
    // Withdraws the wish to open, or the next friends list to arrive would bring the window back.
    openOnList_ = false;
}

void FriendMgr::Cleanup() {
    ClearEmailData();
    DeleteSearchData();
    ClearSelectState();
}

FriendSelectLayer* FriendMgr::CreateFriendSelectLayer() {
    return selectLayer_.openIn(*UINode::Inst(), kPopupZ);
}

void FriendMgr::CloseFriendSelectLayer() {
    if (!selectLayer_) return;
    selectLayer_.close();
    // The result belongs to the closed window; a newly opened one must not start with it.
    DeleteSearchData();
}

void FriendMgr::CreateMsgBox(int type, std::string_view name, bool lowerRight) {
    // One box at a time: the earlier one goes, even if it was for the same player.
    msgBox_.close();
    FriendMsgBox* box = msgBox_.openIn(*UINode::Inst(), kPopupZ, type, std::string(name));
    if (!box) return;
    const engine::Size screen = engine::stage::designSize();
    // On a design size of 960 by 640 the second place is (480 + 50, 320 - 200) = (530, 120).
    box->placeBox(lowerRight ? kLowerRight
                             : engine::Vec2(screen.width / 2, screen.height / 2) + kBesideMiddle);
}

void FriendMgr::CloseMsgBox() {
    msgBox_.close();
}

// --- Lists and requests

void FriendMgr::RequestFriendListData(bool openWindow) {
    // False does not take back an earlier wish to open; that is done by CloseFriendLayer.
    if (openWindow) openOnList_ = true;
    Send_MSG_CS_FRIEND_BLACK_LIST_REQUEST();
    Send_MSG_CS_FRIEND_ENEMARY_LIST_REQUEST();
    // Asked for last, because the reply with the friends is the one that may open the window.
    Send_MSG_CS_FRIEND_LIST_REQUEST();
}

void FriendMgr::Send_MSG_CS_FRIEND_LIST_REQUEST() {
    SendMsg(kAskList, kFriends);
}

void FriendMgr::Send_MSG_CS_FRIEND_BLACK_LIST_REQUEST() {
    SendMsg(kAskList, kBlacklist);
}

void FriendMgr::Send_MSG_CS_FRIEND_ENEMARY_LIST_REQUEST() {
    SendMsg(kAskList, kEnemies);
}

void FriendMgr::SendChatMessage(std::string_view text) {
    // Without a partner there is nobody to address, and the text is dropped without a hint.
    if (chatPartner_.empty()) return;
    // The body is the partner's name, a slash and the text, encoded as a whole.
    std::string line = chatPartner_ + "/" + std::string(text);
    std::string encoded = Encode6BitBuf(line);
    if (encoded.size() >= kChatBuffer) encoded.resize(kChatBuffer - 1);
    // The same message number serves both ways: outgoing it carries a chat line, incoming it
    // reports why a line was refused.
    SendMsg(kChatRefused, 0, 0, 0, 0, encoded);
}

// Returns the first entry with exactly this name, or null. Sorting, adding or removing entries can
// make the pointer stale.
FriendBase* FriendMgr::find(int index, std::string_view name) {
    auto& entries = lists_.at(index);
    const auto found = std::ranges::find(entries, name, &FriendBase::name);
    return found == entries.end() ? nullptr : &*found;
}

const FriendBase* FriendMgr::find(int index, std::string_view name) const {
    // Casting const away is sound here, as the other overload only searches, and the result is
    // const again.
    return const_cast<FriendMgr*>(this)->find(index, name);
}

bool FriendMgr::IsHaveFriend(std::string_view name) const {
    return find(kFriends, name) != nullptr;
}

bool FriendMgr::IsHaveBlack(std::string_view name) const {
    return find(kBlacklist, name) != nullptr;
}

bool FriendMgr::IsHaveRecent(std::string_view name) const {
    return find(kRecent, name) != nullptr;
}

// Looks among the friends only; a blacklisted player or an enemy gives null.
const FriendBase* FriendMgr::GetFriendInfoByName(std::string_view name) const {
    return find(kFriends, name);
}

// Null means no conversation is stored. The pointer ends with the conversation, which PushBackChat
// may drop to make room.
const std::vector<ChatMsg>* FriendMgr::GetDataByName(std::string_view name) const {
    const auto found = chats_.find(name);
    return found == chats_.end() ? nullptr : &found->second;
}

void FriendMgr::DeleteFriendList(int index, std::string_view name) {
    // An index outside the lists is ignored, and so is a name that the list does not hold.
    if (index < 0 || index >= kListCount) return;
    auto& entries = lists_[index];
    const auto found = std::ranges::find(entries, name, &FriendBase::name);
    if (found != entries.end()) entries.erase(found);
}

void FriendMgr::DeleteRecentByName(std::string_view name) {
    DeleteFriendList(kRecent, name);
}

// Takes a window group, which is one less than the list number: the friends are list 1 but group
// 0.
void FriendMgr::redrawGroup(int group, bool hide) {
    if (FriendLayer* window = friendLayer_.get()) window->DisplayDetailedList(group, hide ? 1 : 0);
}

void FriendMgr::openOnListIfAsked() {
    // Does nothing while the window is open, so repeated replies do not open a second one.
    if (openOnList_ && !friendLayer_) CreateFriendLayer(0);
}

// Adds an unknown player whole. For a known name only the level, online state, map and position
// are renewed; the sex and job stay as first received.
void FriendMgr::mergeInto(std::vector<FriendBase>& entries, FriendBase record) {
    const auto found = std::ranges::find(entries, record.name, &FriendBase::name);
    if (found == entries.end()) return entries.push_back(std::move(record));
    found->level = record.level;
    found->online = record.online;
    found->mapId = record.mapId;
    found->posX = record.posX;
    found->posY = record.posY;
    // A record of an offline player leaves the text from their last online record in place.
    if (record.online) found->rowText = record.rowText;
}

int FriendMgr::Handle_MSG_SC_FRIEND_BLACK_LIST(const netMessage& message) {
    const int listNumber = message.recog();
    // Enemies are replaced as a whole, even by an empty reply. The other lists are merged, so
    // their missing players stay.
    if (listNumber == kEnemies) lists_[kEnemies].clear();
    if (!message.body().empty()) {
        // Records under a list number outside friends to enemies are parsed but dropped, which
        // keeps the index into lists_ valid.
        for (FriendBase& record : parseFriendList(message.body()))
            if (listNumber >= kFriends && listNumber <= kEnemies)
                mergeInto(lists_[listNumber], std::move(record));
    }
    // A list number below 1 names no group.
    if (FriendLayer* window = friendLayer_.get(); window && listNumber >= kFriends) {
        // The group is one less than the list number, so list 3, the enemies, draws group 2. An
        // empty reply redraws too.
        window->DisplayDetailedList(listNumber - 1, 0);
        if (!message.body().empty()) window->ChoseCurType(listNumber == kEnemies);
    }
    // After the merge, so a window opened here finds the friends in place.
    if (listNumber == kFriends) openOnListIfAsked();
    return message.body().empty() ? refused(message) : kConsumed;
}

int FriendMgr::Handle_MSG_SC_FRIEND_OPERATION_SUCCESS(const netMessage& message) {
    if (!message.boundedText(kOperationBuffer - 1, base::TextEnd::BodyEnd)) return refused(message);
    // A short record reads as zeros where it ends.
    FriendBase record = parseFriendBase(message.body());
    switch (message.recog()) {
        case kFriendAdded:
            MessageMgr::Inst()->ShowSystemMsg(tr(kFriendAddedText, record.name));
            // Removing an older entry first keeps one per name. The name is used here and in the
            // text above before the record is moved away.
            DeleteFriendList(kFriends, record.name);
            lists_[kFriends].push_back(std::move(record));
            redrawGroup(0, false);
            break;
        case kFriendRemoved:
            DeleteFriendList(kFriends, record.name);
            redrawGroup(0, false);
            break;
        case kBlacklisted:
            MessageMgr::Inst()->ShowSystemMsg(tr(kBlacklistedText));
            DeleteFriendList(kFriends, record.name);
            lists_[kBlacklist].push_back(std::move(record));
            // Rebuilds the blacklist rows but leaves them hidden, so the player is not moved to
            // that list by the change.
            redrawGroup(1, true);
            break;
        case kUnblacklisted:
            DeleteFriendList(kBlacklist, record.name);
            redrawGroup(1, false);
            break;
        default:
            break;
    }
    return kConsumed;
}

int FriendMgr::Handle_MSG_SC_FRIEND_APPLY_LIST(const netMessage& message) {
    // The player's setting to refuse friends drops applications silently, and no answer goes back.
    if (engine::settings::getBool(kRefuseFriendKey)) return kConsumed;
    if (!message.boundedText(kTextBuffer - 1, base::TextEnd::BodyEnd)) return refused(message);
    ApplyBase application = parseApplication(message.body());
    // One application per name: SelectItemByName finds them by name and would reach only the first
    // of two.
    if (std::ranges::find(applies_, application.name, &ApplyBase::name) != applies_.end()) return kConsumed;
    applies_.push_back(std::move(application));
    // The new application may itself come from a friend, and then this call removes it again at
    // once.
    const bool noneLeft = CompletFriAndApply();
    // Only once the applications of friends have gone, so that none of them takes another's place.
    if (applies_.size() > kMostApplications) applies_.erase(applies_.begin());
    // With nothing left, the badge is set to 0 directly; otherwise the message center counts
    // again.
    if (noneLeft)
        mainItemMgr::Inst()->updateHintNummber(MessageCenterMgr::kFriendApply, 0, -1);
    else
        MessageCenterMgr::Inst()->UpdateMessageCount(MessageCenterMgr::kFriendApply);
    return kConsumed;
}

int FriendMgr::Handle_MSG_SC_FRIEND_ADD_RESULT(const netMessage& message) {
    const int result = message.recog();
    if (result == kAddAccepted) {
        showHint(tr(kAddSent));
        // With the window open only its friend rows are redrawn; otherwise it opens if that was
        // asked for earlier.
        if (friendLayer_)
            redrawGroup(0, false);
        else
            openOnListIfAsked();
        return kConsumed;
    }
    kAddResultTexts.show(result);
    return kConsumed;
}

int FriendMgr::Handle_MSG_SC_FRIEND_SEARCH(const netMessage& message) {
    // Done before the outcome is known, so a failed search does not leave the earlier result
    // behind.
    DeleteSearchData();
    FriendSelectLayer* window = selectLayer_.get();
    if (message.recog() != kFound) {
        if (window) window->SelectFaild(kNotFound);
        return kConsumed;
    }
    if (!message.boundedText(kTextBuffer - 1, base::TextEnd::BodyEnd)) return refused(message);
    SearchBase result = parseSearchResult(message.body());
    // The player's own name is treated as a failure and never stored as a result.
    if (result.name == PlayerPropertyMgr::Inst()->playerName()) {
        if (window) window->SelectFaild(kOwnName);
        return kConsumed;
    }
    // Stored even if the search window is closed; drawing it is left to the call below.
    searchResult_ = std::move(result);
    UpdataFriendSelectResult();
    return kConsumed;
}

int FriendMgr::Handle_MSG_SC_FRIEND_CHECK_CHAT(const netMessage& message) {
    kChatRefusals.show(message.recog());
    return kConsumed;
}

int FriendMgr::Handle_MSG_SC_FRIEND_SUCCESS_CHAT(const netMessage& message) {
    if (!message.boundedText(kTextBuffer - 1, base::TextEnd::BodyEnd)) return refused(message);
    friends::ChatLine line = parseChatLine(message.body());
    // Copied out first, because the message is moved away on the next line and the kind is still
    // needed.
    const int kind = line.message.kind;
    PushBackChat(line.partner, std::move(line.message));
    // noteRecentContact relies on this test: it dereferences the friends entry without checking
    // for null.
    if (IsHaveFriend(line.partner)) noteRecentContact(line.partner, kind);
    if (FriendLayer* window = friendLayer_.get()) window->ReflushChatList(line.partner);
    // Follows noteRecentContact, which has just raised the count that is summed here.
    if (kind == ChatMsg::kReceived) UpdateHint();
    return kConsumed;
}

// Stores a line under its partner and limits both the lines per conversation and the number of
// conversations. chatOrder_ runs from the longest silent partner to the latest.
void FriendMgr::PushBackChat(const std::string& partner, ChatMsg line) {
    // Taken out and put back at the end, so each name stands in the order once and the latest is
    // last.
    std::erase(chatOrder_, partner);
    chatOrder_.push_back(partner);
    auto& lines = chats_[partner];
    // A full conversation loses its oldest line before the new one is added, so it stays at
    // kChatLines.
    if (lines.size() >= kChatLines) lines.erase(lines.begin());
    lines.push_back(std::move(line));
    if (chatOrder_.size() <= kMostConversations) return;
    // The conversation that the window shows stays, however old.
    const auto oldest =
        std::ranges::find_if(chatOrder_, [this](const std::string& name) { return name != chatPartner_; });
    // Uses the name held in chatOrder_, so it must come before the entry is erased there.
    chats_.erase(*oldest);
    chatOrder_.erase(oldest);
}

void FriendMgr::noteRecentContact(const std::string& partner, int kind) {
    auto& recent = lists_[kRecent];
    const auto found = std::ranges::find(recent, partner, &FriendBase::name);
    if (found != recent.end()) {
        if (kind == ChatMsg::kReceived) {
            found->unread = true;
            ++found->unreadCount;
        }
        // The two entries trade places and the rest stay put: with A, B, C, a line with C gives C,
        // B, A.
        if (kind == ChatMsg::kReceived || kind == ChatMsg::kOwn) std::iter_swap(found, recent.begin());
        return;
    }
    // The reference stays good through the insert below, which changes the recent list and not the
    // friends.
    const FriendBase& friendEntry = *find(kFriends, partner);
    FriendBase contact{.firstByte = friendEntry.firstByte,
                       .name = friendEntry.name,
                       .rowText = friendEntry.rowText,
                       .sex = friendEntry.sex,
                       .job = friendEntry.job,
                       .level = friendEntry.level,
                       .online = friendEntry.online};
    // A contact made by a received line starts with one unread; one made by the player's own line
    // starts with none.
    if (kind == ChatMsg::kReceived) {
        contact.unread = true;
        contact.unreadCount = 1;
    }
    recent.insert(recent.begin(), std::move(contact));
}

// --- Applications

void FriendMgr::SelectItemByName(std::string_view name, bool selected) {
    const auto found = std::ranges::find(applies_, name, &ApplyBase::name);
    if (found != applies_.end()) found->selected = selected;
}

void FriendMgr::SelectAllItem(bool selected) {
    for (ApplyBase& application : applies_) application.selected = selected;
}

// Answers the selected applications with one message each and removes them; the unselected ones
// keep waiting.
void FriendMgr::AgreeRefuseFriend(bool agree) {
    std::erase_if(applies_, [&](const ApplyBase& application) {
        if (!application.selected) return false;
        // Sent while the name is still intact, before the erase shifts or destroys the entry. The
        // test runs once per application, so no answer goes out twice.
        SendMsg(kAnswerApplication, agree ? kAgree : kRefuse, 0, 0, 0, application.name);
        return true;
    });
}

void FriendMgr::ClearFriendApplyData() {
    applies_.clear();
}

// Drops the applications of players who are friends by now and announces each of those names.
// Returns true if no application is left, and has then closed the applications popup as well.
bool FriendMgr::CompletFriAndApply() {
    for (const FriendBase& friendEntry : lists_[kFriends]) {
        const size_t before = applies_.size();
        std::erase_if(applies_,
                      [&](const ApplyBase& application) { return application.name == friendEntry.name; });
        // A changed size tells that this friend had applied, so only such names are announced.
        if (applies_.size() != before) alreadyFriendNames_.push_back(friendEntry.name);
    }
    for (const std::string& name : alreadyFriendNames_) {
        std::string text = name + tr(kAlreadyFriend);
        // Cut by utf8Prefix rather than by plain bytes, so that a long name does not end in half a
        // character.
        showHint(base::utf8Prefix(text, kAnnouncementBytes));
    }
    alreadyFriendNames_.clear();
    if (!applies_.empty()) return false;
    MessageCenterMgr::Inst()->CloseFriendArgLayer();
    return true;
}

// --- Search

void FriendMgr::UpdataFriendSelectResult() {
    // Needs both the window and a result, so it may be called when either is absent.
    if (FriendSelectLayer* window = selectLayer_.get(); window && searchResult_) window->UpdataSelectResult();
}

// --- Unread friend chat

void FriendMgr::UpdateHint() {
    // Counts unread lines, not contacts: two contacts with 3 and 1 give 4. Without unread lines it
    // sends 0.
    int unread = 0;
    for (const FriendBase& contact : lists_[kRecent])
        if (contact.unread) unread += contact.unreadCount;
    mainItemMgr::Inst()->messageHint(unread);
}

// Resets only the contact's entry; the number on the main screen follows at the next UpdateHint. A
// name that is not a recent contact changes nothing.
void FriendMgr::ClearHint(std::string_view name) {
    if (FriendBase* contact = find(kRecent, name)) {
        contact->unread = false;
        contact->unreadCount = 0;
    }
}
