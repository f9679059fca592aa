// The friend, application, search, friend-chat and mail messages, and the records they carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace friends {

enum MessageId {
    kListReply = 819,
    kOperationDone = 820,
    kNewMail = 873,
    kMailList = 874,
    kAttachmentTaken = 936,
    kApplication = 1120,
    kAskMailPage = 3078,
    kMailOpened = 3079,
    kDeleteMail = 3080,
    kTakeAttachments = 3081,
    kAddToList = 3106,  // both ways: the request, and its result
    kDeleteAllMail = 3181,
    kAnswerApplication = 5076,
    kAskList = 5077,
    kRemoveFromList = 5134,
    kSearch = 5191,       // both ways
    kChatRefused = 5192,  // both ways: a line to send, and a refusal
    kChatLine = 5193,
};

// The lists of the manager, by index; the list number on the wire is the index.
enum ListIndex { kRecent = 0, kFriends = 1, kBlacklist = 2, kEnemies = 3 };
enum AddKind { kAddFriend = 1, kAddToBlacklist = 2 };
enum RemoveKind { kRemoveFriend = 1, kRemoveBlacklisted = 2, kRemoveEnemy = 3 };
enum Answer { kAgree = 1, kRefuse = 2 };
enum OperationDone { kFriendAdded = 1, kFriendRemoved = 2, kBlacklisted = 3, kUnblacklisted = 4 };

// A list entry as the server sends it, 108 bytes; the last eight are the client's unread counts.
struct FriendBase {
    static constexpr size_t kSize = 108;
    static constexpr size_t kNameWidth = 31;

    int firstByte = 0;
    std::string name;
    std::string rowText;
    std::string mapId;
    int sex = 0;
    int job = 0;
    int level = 0;  // signed 16 bits on the wire
    bool online = false;
    int posX = 0;
    int posY = 0;
    bool unread = false;
    int unreadCount = 0;
};

// Every field of the record, its missing bytes read as 0. Each text stops at its field's end.
FriendBase parseFriendBase(std::string_view bytes);
std::string friendBaseBytes(const FriendBase& entry);
// The records of a list reply, with byte 0 and the unread counts left at 0.
std::vector<FriendBase> parseFriendList(std::string_view body);

struct ApplyBase {
    std::string name;
    int jobCode = 0;
    int number1 = 0;
    std::string text1;
    int number2 = 0;
    bool selected = false;
};
// "name/job/number1/text1/number2"
ApplyBase parseApplication(std::string_view body);

struct SearchBase {
    std::string name;
    std::string text1;
    int number1 = 0;
    int job = 0;
    int sex = 0;
    int number2 = 0;
};
// "name/text1/number1/job/sex/number2"
SearchBase parseSearchResult(std::string_view body);

struct ChatMsg {
    enum Kind { kReceived = 1, kOwn = 2 };
    int kind = 0;
    std::string head;
    std::string text;
};
struct ChatLine {
    std::string partner;
    ChatMsg message;
};
// "partner/kind/head/text": the text ends at its next "/".
ChatLine parseChatLine(std::string_view body);

struct MailBase {
    std::string text0;
    std::string title;
    std::string time;
    bool read = false;
    std::string body;
    std::vector<std::string> attachments;
    bool taken = false;
    int id = 0;

    bool awaitsTaking() const { return !attachments.empty() && !taken; }
    bool deletable() const { return attachments.empty() || taken; }
};
// Records "text0|title|time|read|body|item or *|taken|id" joined by "#".
std::vector<MailBase> parseMails(std::string_view body);
// The most pages of mail asked for after the first.
inline constexpr int kMaxMailPages = 100;
// The pages still to ask for after the first page of `records` records, of `total` mails. None without
// records.
int pagesAfterFirst(int total, int records);

// The title as a list row shows it: characters while the byte at which one starts is at most 16, then "...".
std::string shortTitle(std::string_view title);
// Its portrait, "role_icon_<job>_<sex>", with a job of 0, 1 or 2 and a sex of 0 or 1.
std::string portraitPath(int job, int sex);

// Body texts are kept within the handler's buffer of that many bytes, terminator included.
inline constexpr size_t kTextBuffer = 1024;
inline constexpr size_t kMailBuffer = 10240;
inline constexpr size_t kOperationBuffer = 4096;
inline constexpr size_t kDeleteMailBody = 128;

}  // namespace friends
