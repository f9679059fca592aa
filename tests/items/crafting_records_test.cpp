// The bytes of the forging, mount, artifact and gift messages, and the answers built from them.
#include <gmock/gmock.h>

#include "base/bytes.h"
#include "base/text.h"
#include "items/artifact/super_equip_protocol.h"
#include "items/batch/item_batch_process_mgr.h"
#include "items/forging/forging_protocol.h"
#include "items/mount/mount_protocol.h"
#include "items/select/item_select_protocol.h"
#include "net/net_message.h"

using testing::ElementsAre;

namespace {

// Builds a body of a 2-byte result, a 4-byte length and the text. The length can be given apart
// from the text, so that a test can claim more, less or a negative number of bytes.
std::string forgingBody(std::string_view text, int result = 1, std::optional<int32_t> length = {}) {
    return base::ByteWriter()
        .u16(static_cast<uint16_t>(result))
        .i32(length.value_or(static_cast<int32_t>(text.size())))
        .bytes(text)
        .str();
}

// Copies the entries into strings, so the result may outlive the temporary body that the tests
// pass in.
std::vector<std::string> texts(std::string_view body) {
    const auto views = forging::entryTexts(body);
    return {views.begin(), views.end()};
}

TEST(ForgingLists, EntriesAreCutAtBarsAndBoundedByTheBody) {
    EXPECT_THAT(texts(forgingBody("a,1|b,2|c,3")), ElementsAre("a,1", "b,2", "c,3"));
    EXPECT_THAT(texts(forgingBody("lonely,1")), ElementsAre()) << "a text without a bar holds nothing";
    EXPECT_THAT(texts(forgingBody("a|b", 0)), ElementsAre()) << "another result";
    EXPECT_THAT(texts(forgingBody("a|b", 1, -5)), ElementsAre()) << "a negative length";
    // The header takes 2 + 4 = 6 bytes, and only 5 are left here.
    EXPECT_THAT(texts(forgingBody("a|b").substr(0, 5)), ElementsAre()) << "short of its header";
    EXPECT_THAT(texts(forgingBody("a|b", 1, 4000)), ElementsAre("a", "b")) << "the length outruns the body";
    // A length of 3 covers "a|b" and cuts off the rest, so the length bounds the text even when
    // the body holds more.
    EXPECT_THAT(texts(forgingBody("a|b|c", 1, 3)), ElementsAre("a", "b"));
    EXPECT_THAT(texts(std::string(4096, '|')), ElementsAre()) << "too large for the work buffer";

    // At most 32 entries are cut. From 40 numbers the first 31 stand alone, and the last entry
    // keeps all the rest with its bars uncut.
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += (i ? "|" : "") + std::to_string(i);
    const auto entries = texts(forgingBody(forty));
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(entries[30], "30");
    EXPECT_EQ(entries[31], "31|32|33|34|35|36|37|38|39");
}

TEST(ForgingLists, EntriesLackingASeparatorAreSkipped) {
    // An entry needs its comma, so "no level" is dropped, but the name before the comma may be
    // empty: ",3" still counts as the third rune.
    const auto runes = forging::parseRunes(forgingBody("Rune of Embers,1|no level|Rune of Tides,2|,3"));
    ASSERT_EQ(runes.size(), 3u);
    EXPECT_EQ(std::tuple(runes[0].name, runes[0].level), std::tuple("Rune of Embers", 1));
    EXPECT_EQ(std::tuple(runes[1].name, runes[1].level), std::tuple("Rune of Tides", 2));
    EXPECT_EQ(runes[2].name, "");

    // A shield is kept only with an equals sign and two materials that both have a count. Tower
    // Shield has one material, Bare has none, and the second material of X lacks its colon.
    const auto shields = forging::parseShields(
        forgingBody("Oak Buckler=Whetstone:2,Refining Ember:1|Tower Shield=Whetstone:4|Bare|X=a:1,b"));
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_EQ(shields[0].name, "Oak Buckler");
    EXPECT_THAT(shields[0].materialName, ElementsAre("Whetstone", "Refining Ember"));
    EXPECT_THAT(shields[0].materialCount, ElementsAre(2, 1));

    // Beads are bare names without an inner separator, so the empty text behind the last bar is an
    // entry too.
    EXPECT_THAT(forging::parseBeads(forgingBody("Bead of Jade|Bead of Amber|")),
                ElementsAre("Bead of Jade", "Bead of Amber", ""));
}

// Writes 28 words of 4 bytes, 112 in all. Word 0 is the grade and the others are 100 times the
// grade plus their index, so a value shows its record and place: 209 is word 9 of grade 2. A
// smaller size cuts the record short.
std::string mountRecord(int grade, int size = 112) {
    base::ByteWriter record;
    for (int word = 0; word < 28; ++word) record.i32(word == 0 ? grade : 100 * grade + word);
    return record.str().substr(0, size);
}

// Writes the 2-byte count and then each record behind its length. The stated length is kept apart
// from the bytes, so the two may disagree.
std::string mountBody(int count, const std::vector<std::pair<int32_t, std::string>>& records) {
    base::ByteWriter body;
    body.u16(static_cast<uint16_t>(count));
    for (const auto& [length, bytes] : records) body.i32(length).bytes(bytes);
    return body.str();
}

TEST(MountRecords, AtMostTwoAreReadAsFarAsTheBodyReaches) {
    auto records = mount::parseRecords(
        mountBody(3, {{112, mountRecord(1)}, {112, mountRecord(2)}, {112, mountRecord(3)}}));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].word(0), 2);
    EXPECT_EQ(records[1].word(27), 227);
    EXPECT_EQ(records[1].word(28), 0) << "outside the record";

    // The second record ends after 40 bytes, which hold words 0 to 9. The words beyond read as 0,
    // and the record itself is kept.
    records = mount::parseRecords(mountBody(2, {{112, mountRecord(1)}, {112, mountRecord(2, 40)}}));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].word(9), 209);
    EXPECT_EQ(records[1].word(10), 0) << "beyond the body";

    // The reading stops at the first negative length, so the sound record behind it is not
    // reached.
    records = mount::parseRecords(mountBody(2, {{-4, mountRecord(1)}, {112, mountRecord(2)}}));
    EXPECT_TRUE(records.empty()) << "a negative length ends the list";

    // A short length still gives 112 bytes, and the next record starts behind the short one.
    const std::string shortFirst = mountBody(2, {{8, mountRecord(1, 8)}, {112, mountRecord(2)}});
    // Only words 0 and 1 belong to the first record with its 8 bytes. Its word 2 comes from the
    // length field that follows, while the next record is still found, as reading moves on by the
    // stated 8.
    records = mount::parseRecords(shortFirst);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].word(2), 112) << "the next record's length field";
    EXPECT_EQ(records[1].word(0), 2);
}

TEST(MountRecords, ABodyBeyondTheWorkBufferHasNone) {
    std::string body = mountBody(1, {{112, mountRecord(3)}});
    // The added bytes are zeros behind a whole record. At 4095 bytes it is still read; one byte
    // more and the entire body is refused, not cut.
    body.resize(4095);
    EXPECT_EQ(mount::parseRecords(body).size(), 1u);
    body.resize(4096);
    EXPECT_TRUE(mount::parseRecords(body).empty());
}

// These three parameters come back as the experience (300), the material's count (2) and its type
// (40); the rest of the state is read from the body.
netMessage artifactMessage(std::string body) {
    netMsgHeader header{};
    header.MsgId = 5180;
    header.Param2 = 300;
    header.Param3 = 2;
    header.Param4 = 40;
    return netMessage(header, std::move(body));
}

TEST(ArtifactStates, NameIsBoundedAndLongBodiesAreRefused) {
    base::ByteWriter body;
    // The level stands at byte 1, the first statistic at byte 12 and the name at byte 60. With 56
    // letters the name runs to the end at 116, so its reading must stop at the record's end and
    // not at a zero.
    body.u8(0).u8(5).u8(2).padTo(12).u16(7).u16(19).padTo(60).bytes(std::string(56, 'n'));
    const auto state = super_equip::parseState(artifactMessage(body.str()));
    ASSERT_TRUE(state);
    EXPECT_EQ(std::tuple(state->level(), state->second(), state->stat(0).low, state->stat(0).high),
              std::tuple(5, 2, 7, 19));
    EXPECT_EQ(state->name(), std::string(56, 'n')) << "no terminating zero within the record";
    EXPECT_EQ(std::tuple(state->materialTypeId, state->materialCount, state->experience),
              std::tuple(40, 2, 300));

    // One byte above the 116 of a full record is refused, and so is an empty body. A body shorter
    // than the record is accepted, as the next test shows.
    EXPECT_FALSE(super_equip::parseState(artifactMessage(std::string(117, 'x'))));
    EXPECT_FALSE(super_equip::parseState(artifactMessage("")));
}

TEST(ArtifactStates, EveryStatisticIsDecodedAndNoneLiesOutside) {
    base::ByteWriter body;
    body.padTo(12);
    for (int i = 0; i < 5; ++i) body.u16(10 * i + 1).u16(10 * i + 2);
    // This sixth pair lies right behind the five statistics. Index 5 must give 0 and 0, not these
    // 99s.
    body.u16(99).u16(99);
    const auto state = super_equip::parseState(artifactMessage(body.str()));
    ASSERT_TRUE(state);
    const std::tuple<int, int, int> cases[] = {{0, 1, 2}, {4, 41, 42}, {5, 0, 0}, {-1, 0, 0}};
    for (const auto& [index, low, high] : cases) {
        EXPECT_EQ(std::tuple(state->stat(index).low, state->stat(index).high), std::tuple(low, high))
            << index;
    }
}

TEST(GiftOffers, ParseSkipsShortEntriesAndNeedsOne) {
    // Entry 3 has no count and is skipped. The last entry has a field too many, which is ignored,
    // and as it repeats number 2 it replaces the Evolution Stone.
    auto offer =
        item_select::parseOffer("7;1:Healing Potion:1,2:Evolution Stone:20,3:Short,2:Whetstone:5:extra");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->boxId, 7);
    ASSERT_EQ(offer->entries.size(), 2u);
    EXPECT_EQ(offer->entries.at(2).name, "Whetstone") << "a later entry of a number replaces the earlier";
    EXPECT_EQ(offer->entries.at(2).count, 5);

    // An offer without any full entry is refused as a whole. The last text has no box number
    // before its semicolon, only a zero byte, so its length of 7 is given by hand; otherwise it
    // would end at that zero.
    const std::string_view empties[] = {"7", "7;", "7;1:Short", std::string_view("\0;1:a:1", 7)};
    for (const std::string_view body : empties) EXPECT_FALSE(item_select::parseOffer(body)) << body;

    const std::string answer = item_select::choiceBody(7, 2);
    EXPECT_EQ(answer.size(), 64u);
    EXPECT_EQ(base::untilZero(answer), "7:2");
}

TEST(GiftOffers, ABodyBeyond4095BytesIsNone) {
    std::string body = "7;1:Healing Potion:1";
    // The zeros added here follow the count of the last entry and must not spoil it.
    body.resize(4095);
    EXPECT_TRUE(item_select::parseOffer(body));
    body.resize(4096);
    EXPECT_FALSE(item_select::parseOffer(body));
}

TEST(BatchResults, TheTextNumberFallsAsTheCodeRises) {
    // The text is 50820 less the code. For INT32_MIN that would be 2147534468, more than an int
    // holds, so the result stops at INT32_MAX; for INT32_MAX it is -2147432827, which still fits.
    const std::pair<int, int> cases[] = {
        {0, 50820}, {-1, 50821}, {3, 50817}, {INT32_MIN, INT32_MAX}, {INT32_MAX, 50820 - INT32_MAX}};
    for (const auto& [code, text] : cases)
        EXPECT_EQ(ItemBatchProcessMgr::decomposeResultString(code), text) << code;
}

}  // namespace
