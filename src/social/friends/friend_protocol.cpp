/*
 * Turns message bodies into records and back, and derives a few display values from them. List
 * entries are fixed-width binary records read at absolute offsets, while applications, search
 * results and chat lines are "/"-separated text and mails are nested "#" and "|" text. The
 * functions keep no state: each builds its result from its arguments alone. The offsets and widths
 * declared at the top are shared by the reader and the writer of list entries, so a layout change
 * must suit both.
 */
#include "social/friends/friend_protocol.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/format.h"
#include "common/kit/ui_paths.h"
#include "common/util/util.h"

namespace friends {
namespace {

// Offsets of the list record.
constexpr size_t kNameAt = 1, kRowTextAt = 32, kMapIdAt = 63, kSexAt = 83, kJobAt = 84, kLevelAt = 86,
                 kOnlineAt = 88, kPosXAt = 92, kPosYAt = 96, kUnreadAt = 100, kUnreadCountAt = 104;
// Each text ends where the next field starts, 32 + 31 = 63 and 63 + 20 = 83, which lets
// friendBaseBytes write them back to back without padding.
constexpr size_t kRowTextWidth = 31, kMapIdWidth = 20;

constexpr size_t kMaxMailRecords = 512, kMaxMailFields = 512;
constexpr size_t kApplicationFields = 5, kSearchFields = 7, kChatFields = 4;
constexpr std::string_view kNoAttachment = "*";
constexpr size_t kTitleCutAt = 16;

}  // namespace

// Every field after the first seeks to its own offset, so the gaps at 85, 89 to 91 and 101 to 103
// are skipped. The level is read as signed: bytes FF FF give -1.
FriendBase parseFriendBase(std::string_view bytes) {
    base::RecordReader reader(bytes, FriendBase::kSize);
    FriendBase entry;
    entry.firstByte = reader.u8();
    entry.name = reader.seek(kNameAt).text(FriendBase::kNameWidth);
    entry.rowText = reader.seek(kRowTextAt).text(kRowTextWidth);
    entry.mapId = reader.seek(kMapIdAt).text(kMapIdWidth);
    entry.sex = reader.seek(kSexAt).u8();
    entry.job = reader.seek(kJobAt).u8();
    entry.level = reader.seek(kLevelAt).i16();
    entry.online = reader.seek(kOnlineAt).u8() != 0;
    entry.posX = reader.seek(kPosXAt).i32();
    entry.posY = reader.seek(kPosYAt).i32();
    entry.unread = reader.seek(kUnreadAt).u8() != 0;
    entry.unreadCount = reader.seek(kUnreadCountAt).i32();
    return entry;
}

// The inverse of parseFriendBase. The fields must be written in offset order, with padTo filling
// the gaps before the level, posX and the unread count; the last four bytes start at 104 and
// complete the 108 of kSize.
std::string friendBaseBytes(const FriendBase& entry) {
    base::ByteWriter writer;
    writer.u8(static_cast<uint8_t>(entry.firstByte))
        .text(entry.name, FriendBase::kNameWidth)
        .text(entry.rowText, kRowTextWidth)
        .text(entry.mapId, kMapIdWidth)
        .u8(static_cast<uint8_t>(entry.sex))
        .u8(static_cast<uint8_t>(entry.job))
        .padTo(kLevelAt)
        .u16(static_cast<uint16_t>(entry.level))
        .u8(entry.online ? 1 : 0)
        .padTo(kPosXAt)
        .i32(entry.posX)
        .i32(entry.posY)
        .u8(entry.unread ? 1 : 0)
        .padTo(kUnreadCountAt)
        .i32(entry.unreadCount);
    return writer.str();
}

std::vector<FriendBase> parseFriendList(std::string_view body) {
    std::vector<FriendBase> entries;
    for (const std::string_view record : base::readLeadingRecords(body)) {
        FriendBase entry = parseFriendBase(record);
        // Whatever the server put in these fields is dropped here and not in parseFriendBase,
        // which still returns them as stored and so can read back what friendBaseBytes wrote.
        entry.firstByte = 0;
        entry.unread = false;
        entry.unreadCount = 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

ApplyBase parseApplication(std::string_view body) {
    const base::Fields fields = util::splitNetString(body, "/", kApplicationFields);
    // The selected flag is not on the wire and starts as false.
    return {.name = fields.text(0),
            .jobCode = fields.number(1),
            .number1 = fields.number(2),
            .text1 = fields.text(3),
            .number2 = fields.number(4)};
}

SearchBase parseSearchResult(std::string_view body) {
    const base::Fields fields = util::splitNetString(body, "/", kSearchFields);
    return {.name = fields.text(0),
            .text1 = fields.text(1),
            .number1 = fields.number(2),
            .job = fields.number(3),
            .sex = fields.number(4),
            .number2 = fields.number(5)};
}

ChatLine parseChatLine(std::string_view body) {
    const base::Fields fields = util::splitNetString(body, "/", kChatFields);
    return {.partner = fields.text(0),
            .message = {.kind = fields.number(1), .head = fields.text(2), .text = fields.text(3)}};
}

std::vector<MailBase> parseMails(std::string_view body) {
    std::vector<MailBase> mails;
    // Splits into mails first and fields second, so a "#" inside a title or body would end the
    // record early.
    for (const std::string_view record : util::splitNetString(body, "#", kMaxMailRecords)) {
        const base::Fields fields = base::split(record, '|', kMaxMailFields);
        MailBase mail{.text0 = fields.text(0),
                      .title = fields.text(1),
                      .time = fields.text(2),
                      .read = fields.number(3) != 0,
                      .body = fields.text(4),
                      .taken = fields.number(6) != 0,
                      .id = fields.number(7)};
        // An empty field and "*" both leave the attachment list empty, which makes the mail
        // deletable whatever its taken flag says. Otherwise the whole field becomes one
        // attachment.
        if (!fields[5].empty() && fields[5] != kNoAttachment) mail.attachments.push_back(fields.text(5));
        mails.push_back(std::move(mail));
    }
    return mails;
}

int pagesAfterFirst(int total, int records) {
    // A total of at most one page, even one below zero, leaves no page to ask for: counted, it would give -1
    // pages and leave the busy indicator up for good. A total of billions would have the client ask for
    // billions of pages.
    if (records <= 0 || total <= records) return 0;
    // Rounds up and takes off the first page: 25 mails at 10 a page give 2 more pages, 20 give 2 -
    // 1 = 1. The check above also keeps a zero page size out of the division.
    return std::min(total / records - (total % records == 0 ? 1 : 0), kMaxMailPages);
}

std::string shortTitle(std::string_view title) {
    std::string shown;
    size_t start = 0;
    for (const std::string_view character : base::utf8Characters(title)) {
        // Tests the byte offset before adding a character, so none is cut in half. Seventeen ASCII
        // letters fit whole and an eighteenth brings the dots; with three-byte characters six are
        // kept, as the seventh would start at byte 18.
        if (start > kTitleCutAt) return shown + "...";
        shown += character;
        start += character.size();
    }
    return shown;
}

std::string portraitPath(int job, int sex) {
    // Any job other than 0 or 1 shares icon 2, and any nonzero sex counts as 1: job 5 with sex 3
    // gives role_icon_2_1.
    const int shownJob = job == 0 || job == 1 ? job : 2;
    return uiImage(base::format("public_ui/role_icon/role_icon_%d_%d", shownJob, sex != 0 ? 1 : 0));
}

}  // namespace friends
