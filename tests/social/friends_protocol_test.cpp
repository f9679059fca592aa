// The friend and mail records, the mail pages and the item-hint rules, as tables of cases.
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "social/friends/friend_protocol.h"
#include "social/notices/item_hints.h"

namespace {

using namespace friends;

TEST(FriendRecords, TextsStopAtTheirFieldsAndShortRecordsReadAsZeros) {
    // Every text field full to its last byte, with no zero to end it.
    std::string record = base::ByteWriter()
                             .u8(7)
                             .bytes(std::string(31, 'N'))
                             .bytes(std::string(31, 'R'))
                             .bytes(std::string(20, 'M'))
                             .u8(1)
                             .u8(2)
                             .padTo(86)
                             .u16(static_cast<uint16_t>(-3))
                             .u8(1)
                             .padTo(92)
                             .i32(12)
                             .i32(40)
                             .str();
    const FriendBase full = parseFriendBase(record);
    EXPECT_EQ(full.name, std::string(31, 'N'));
    EXPECT_EQ(full.rowText, std::string(31, 'R'));
    EXPECT_EQ(full.mapId, std::string(20, 'M'));
    // The level was written as an unsigned pair of bytes and has to come back as -3, so it is read
    // as signed.
    EXPECT_EQ(std::tuple(full.firstByte, full.sex, full.job, full.level, full.online, full.posX, full.posY),
              std::tuple(7, 1, 2, -3, true, 12, 40));
    // Writing the record back must keep a name that fills its field, with no room for a closing
    // zero.
    EXPECT_EQ(parseFriendBase(friendBaseBytes(full)).name, full.name);

    // Five bytes in all: the name ends where the data does, and each later field reads as empty or
    // zero.
    const FriendBase cut = parseFriendBase("\x01Sera");
    EXPECT_EQ(std::tuple(cut.name, cut.rowText, cut.level, cut.online), std::tuple("Sera", "", 0, false));
}

TEST(FriendRecords, AListSkipsOverLongRecordsAndEndsWhereTheBodyDoes) {
    FriendBase torvald{.name = "Torvald", .level = 34, .online = true};
    // The first byte and the recent contacts' unread marks are the client's own: a list clears them.
    FriendBase elowen{.firstByte = 9, .name = "Elowen", .level = 41, .unread = true, .unreadCount = 4};
    // Twenty bytes longer than the known record. The reader takes the fields it knows and uses the
    // stated length to find the next record; stepping by the known size would start Elowen among
    // the X bytes.
    const std::string longer = friendBaseBytes(torvald) + std::string(20, 'X');
    base::ByteWriter body;
    // The body starts with a count of two bytes, and each record follows its own length of four.
    body.u16(3).u32(static_cast<uint32_t>(longer.size())).bytes(longer);
    body.u32(FriendBase::kSize).bytes(friendBaseBytes(elowen));
    // The third record claims more bytes than there are.
    body.u32(500).bytes("Cut");
    const auto entries = parseFriendList(body.str());
    // The count says three, but the last record states 500 bytes and has three, so the list ends
    // after two.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(std::tuple(entries[0].name, entries[0].level), std::tuple("Torvald", 34));
    EXPECT_EQ(std::tuple(entries[1].name, entries[1].firstByte, entries[1].unread, entries[1].unreadCount),
              std::tuple("Elowen", 0, false, 0));
}

TEST(FriendRecords, SplitTextsReadMissingFieldsAsEmpty) {
    // Two fields of the record are given; the number and the text after them read as 0 and empty.
    const ApplyBase application = parseApplication("Rowena/5");
    EXPECT_EQ(std::tuple(application.name, application.jobCode, application.number1, application.text1),
              std::tuple("Rowena", 5, 0, ""));
    const SearchBase found = parseSearchResult("Seraphine/Dawnguard/36/1/1/6050");
    EXPECT_EQ(std::tuple(found.name, found.text1, found.number1, found.job, found.sex, found.number2),
              std::tuple("Seraphine", "Dawnguard", 36, 1, 1, 6050));
    // A line's text ends at its next separator.
    const ChatLine line = parseChatLine("Torvald/1/Torvald 12:30/Hunt at dusk/by the crypt");
    EXPECT_EQ(std::tuple(line.partner, line.message.kind, line.message.head, line.message.text),
              std::tuple("Torvald", 1, "Torvald 12:30", "Hunt at dusk"));
}

TEST(MailRecords, AttachmentsTakenMarksAndMissingFields) {
    // Mails are split at # and their fields at |. In the second one "*" stands where the
    // attachments would be and means that there are none.
    const auto mails =
        parseMails("S|Gift|2026-12-01 09:00|0|Take it|Healing Potion|0|7#S|News|t|1|Read me|*|0|8#S|Bare");
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[0].attachments, std::vector<std::string>{"Healing Potion"});
    // An attachment whose taken mark is 0 still waits to be collected.
    EXPECT_EQ(std::tuple(mails[0].id, mails[0].time, mails[0].read, mails[0].awaitsTaking()),
              std::tuple(7, "2026-12-01 09:00", false, true));
    // Read and with nothing left to take, so it may be deleted.
    EXPECT_TRUE(mails[1].attachments.empty() && mails[1].read && mails[1].deletable());
    EXPECT_EQ(std::tuple(mails[2].title, mails[2].id, mails[2].attachments.size()),
              std::tuple("Bare", 0, 0u));
    // Separators with nothing between them make no mails, not four empty ones.
    EXPECT_TRUE(parseMails("###").empty());
}

TEST(MailRecords, PagesToAskForAfterTheFirst) {
    struct Case {
        int total, records, pages;
    };
    // The rest is divided by the size of the first page and rounded up: 25 - 10 = 15 needs two
    // more pages, 20 - 10 = 10 needs one. An empty first page gives no size to divide by, and the
    // smallest integer minus 1 would overflow, so both must give 0.
    for (const Case& c : {Case{25, 10, 2}, Case{20, 10, 1}, Case{10, 10, 0}, Case{3, 3, 0},
                          // A total below the first page's records would count -1 and wait for ever.
                          Case{0, 10, 0}, Case{5, 0, 0}, Case{-4, 2, 0}, Case{INT32_MIN, 1, 0},
                          // A total of billions asks for no more than a mailbox holds.
                          Case{INT32_MAX, 1, kMaxMailPages}, Case{2010, 10, kMaxMailPages}})
        EXPECT_EQ(pagesAfterFirst(c.total, c.records), c.pages) << c.total << " of " << c.records;
}

TEST(MailRecords, LongTitlesAreCutAfterTheCharacterThatStartsAtByteSixteen) {
    struct Case {
        std::string_view title, shown;
    };
    // In the first title byte 16 is the "t" of "results", so 17 bytes stay and the "s" goes. The
    // second title is exactly 17 bytes long; nothing is cut, and no dots are added.
    for (const Case& c : {Case{"Tournament results", "Tournament result..."},
                          Case{"Seventeen letters", "Seventeen letters"}, Case{"Short", "Short"},
                          // Three bytes a character: those starting at 0, 3 ... 15.
                          Case{"一二三四五六七八", "一二三四五六..."}})
        EXPECT_EQ(shortTitle(c.title), c.shown);
}

using notices::ItemHint;

// One row of the hint table. A batchItem of 0 means no hint. For bagStore, 0 means that a rule
// applied but enough is held, while no value means that no bag store rule's level was reached.
struct HintCase {
    const char* what;
    std::map<int, int> held;  // type id to count, one stack a type
    int level;
    int batchItem;
    std::optional<int> bagStore;
};

TEST(ItemHints, RaiseBatchUseAndTheBagStoreByCountAndLevel) {
    // Both kinds compare with the amount in opposite ways. Batch use needs at least 5 held at
    // level 30 or above; the bag store hint comes when fewer than 10 are held, so 9 raises it and
    // 10 does not. The rule of kind 9 must raise neither.
    const notices::ItemHintRules rules{
        {1001, {.typeId = 1001, .kind = ItemHint::kBatchUse, .amount = 5, .level = 30}},
        {2001, {.typeId = 2001, .kind = ItemHint::kBagStore, .amount = 10, .level = 1}},
        {2002, {.typeId = 2002, .kind = ItemHint::kBagStore, .amount = 10, .level = 40}},
        {3000, {.typeId = 3000, .kind = 9, .amount = 1, .level = 1}},
    };
    for (const HintCase& c : {
             HintCase{"enough to use at once", {{1001, 5}}, 30, 1, 2001},
             HintCase{"too low a level to use", {{1001, 9}}, 29, 0, 2001},
             HintCase{"too few to use", {{1001, 4}}, 60, 0, 2001},
             HintCase{"a ware that runs low", {{2001, 9}}, 1, 0, 2001},
             HintCase{"a ware held in number", {{2001, 10}}, 1, 0, 0},
             HintCase{"no ware held, the first rule reached", {{3000, 1}}, 50, 0, 2001},
             HintCase{"no rule's level reached", {}, 0, 0, std::nullopt},
         }) {
        std::map<int, notices::HeldItem> bag;
        int itemId = 0;
        for (const auto& [typeId, count] : c.held) {
            ++itemId;
            // Ids count up from 1 in the order of the types, so a batchItem of 1 is the first
            // stack held.
            bag[itemId] = {.itemId = itemId, .typeId = typeId};
        }
        // The bag entries give just an id and a type here. How many are held comes from the
        // callback, which must answer 0 for a type that is not in the bag.
        const auto result = notices::evaluateItemHints(
            rules, bag, c.level, [&](int typeId) { return c.held.contains(typeId) ? c.held.at(typeId) : 0; });
        EXPECT_EQ(result.batchItemId, c.batchItem) << c.what;
        EXPECT_EQ(result.bagStoreType, c.bagStore) << c.what;
    }
}

}  // namespace
