// The item record, and the main player's lists as the server's messages change them.
#include "base/bytes.h"
#include "common/tables/item_data_mgr.h"
#include "items/records/item_record.h"
#include "items/records/player_item_controller.h"
#include "items/storage/storage_mgr.h"
#include "net/net_message.h"
#include "support/test_items.h"
#include "support/world_test.h"
#include "world/player/player_property_mgr.h"

namespace {

using namespace harness;
using testing::ElementsAre;
using testing::Field;
using testing::Key;

constexpr int kPotion = 10;
constexpr int kPlainSword = 2000;
constexpr int kIronSword = 2100;
constexpr int kPlainRing = 2006;
constexpr int kIronRing = 2106;

// A 16-bit count, then for each entry a 32-bit length and its bytes. The count is passed
// separately because a worn item takes two entries but counts once.
std::string listOf(int count, const std::vector<std::string>& entries) {
    base::ByteWriter body;
    body.u16(count);
    for (const auto& entry : entries) body.u32(entry.size()).bytes(entry);
    return body.str();
}

TEST(ItemRecord, ReadsItsFieldsAndCountsOnlyFlagsOfOne) {
    // The id is at byte 0, the type plus one at 4, the count at 31 and the special level at 39. Of
    // the five bytes from 92, three are 1; the 0 and the 2 do not count, which gives reinforcement
    // level 3.
    base::ByteWriter bytes;
    bytes.i32(77)
        .u16(1001)
        .padTo(31)
        .i32(5)
        .padTo(39)
        .i32(9)
        .padTo(91)
        .u8(3)
        .bytes({"\1\1\0\1\2", 5})
        .padTo(107);
    const ItemRecord item = parseItemRecord(bytes.str());
    EXPECT_EQ(item.itemId, 77);
    EXPECT_EQ(item.typeId, 1000);
    EXPECT_EQ(item.count, 5);
    EXPECT_EQ(item.specialLevel, 9);
    EXPECT_TRUE(item.bound);
    EXPECT_EQ(item.reinforceLevel, 3);
    EXPECT_EQ(item.wire, bytes.str());

    // The word at byte 111 adds to the flags: 3 + 2 = 5. The 40 in the word before it does not
    // become the position.
    const ItemRecord longer = parseItemRecord(bytes.i32(40).i32(2).zeros(5).str());
    EXPECT_EQ(longer.position, -1);
    EXPECT_EQ(longer.reinforceLevel, 5);
    // A single byte is enough for a record: the missing ones read as 0, and the 7 is the lowest
    // byte of the id.
    EXPECT_EQ(parseItemRecord("\x07").itemId, 7);
}

TEST(ItemRecord, ListsFollowTheDeclaredLengthsAndDropWhatIsCutShort) {
    // The 13 extra bytes make an entry longer than its record, so a reader that stepped by a fixed
    // size instead of the declared length would lose its place.
    const auto padded = [](int id) { return itemRecord({.id = id}) + std::string(13, '\0'); };
    std::string bag = listOf(3, {padded(1), padded(2), padded(3)});
    bag.pop_back();
    EXPECT_THAT(parseItemRecords(bag),
                ElementsAre(Field(&ItemRecord::itemId, 1), Field(&ItemRecord::itemId, 2)));

    // A worn list alternates the slot, written as text, with the record. With its last byte gone
    // the second record is cut short, and its slot is dropped with it.
    std::string worn = listOf(2, {"13", padded(1), "4", padded(2)});
    worn.pop_back();
    EXPECT_THAT(parseWornRecords(worn), ElementsAre(Field(&ItemRecord::position, 13)));
}

class ItemLists : public WorldTest {
protected:
    playerItemController& items = *playerItemController::Inst();
};

TEST(RemovedIds, AsManyAsTheCountSaysAndAtMostABagFull) {
    std::string many;
    for (int id = 1; id <= 80; ++id) many += std::to_string(id) + "/";
    struct Case {
        int count;
        std::string body;
        std::optional<size_t> ids;
    };
    // The smaller of the count and the ids present wins, with a ceiling of 72, and a negative
    // count gives none. The text ends at a zero byte, so the fourth body holds two ids. An empty
    // body is refused, and so is one of 1024 bytes, while 1023 still pass.
    const Case cases[] = {
        {2, "11/12/13", 2},
        {-1, "11/12", 0},
        {100, many, 72},
        {3, std::string("11/12\0/13", 9), 2},
        {1, "", std::nullopt},
        {1, "7" + std::string(1022, '/'), 1},
        {1, "7" + std::string(1023, '/'), std::nullopt},
    };
    for (const Case& c : cases) {
        netMsgHeader header{};
        header.MsgId = 215;
        header.Param1 = c.count;
        const auto ids = parseRemovedIds(netMessage(header, c.body));
        // Stops the test on a mismatch, since the expected number is dereferenced below.
        ASSERT_EQ(ids.has_value(), c.ids.has_value()) << c.count << " " << c.body.size();
        if (ids) {
            EXPECT_EQ(ids->size(), *c.ids) << c.count;
        }
    }
}

TEST_F(ItemLists, BagFollowsAddingCountingUpdatingAndDeleting) {
    fillBag(server, {{.id = 1, .type = kPotion, .count = 0}, {.id = 2, .type = kIronSword}});
    server.send(
        {.id = 214,
         .records = {itemRecord({.id = 3, .type = kPotion, .count = 4}), itemRecord({.id = 4, .type = 11})}});
    // A count of 0 stands for a single piece, so this is 1 + 4. Once stack 3 has been set to 9 the
    // sum is 1 + 9 = 10.
    EXPECT_EQ(items.GetBagItemCountByTypeID(kPotion), 5);
    server.send({.id = 6031, .recog = 3, .param1 = 9});
    EXPECT_EQ(items.GetBagItemCountByTypeID(kPotion), 10);

    // The position is set on the client and does not come with the update, so the new record has
    // to take it over from the old one.
    items.findBagItem(2)->position = 8;
    server.send({.id = 203, .body = itemRecord({.id = 2, .type = kIronSword, .count = 0, .level = 4})});
    EXPECT_EQ(items.findBagItem(2)->position, 8);
    EXPECT_EQ(items.findBagItem(2)->count, 0);
    EXPECT_EQ(ItemDataMgr::Inst()->GetEquipStrongLevel(kIronSword, 2), 4);

    // The count of 2 limits the removal to items 1 and 2 although 3 is listed too. Message 600
    // then removes item 4.
    server.send({.id = 215, .param1 = 2, .body = "1/2/3/"});
    server.send({.id = 600, .recog = 4});
    EXPECT_THAT(items.bagItems(), ElementsAre(Key(3)));
    EXPECT_EQ(items.Id2TypeId(2), kIronSword) << "equipment stays findable";
    EXPECT_EQ(items.Id2TypeId(1), -1);

    server.send({.id = 201});
    EXPECT_THAT(items.bagItems(), ElementsAre(Key(3))) << "an empty body is refused";
}

TEST_F(ItemLists, UsingTheLastPotionNamesItAndAFailureIsReported) {
    fillBag(server, {{.id = 1, .type = kPotion}, {.id = 2, .type = 44}, {.id = 3, .type = 11}});
    PlayerPropertyMgr::Inst()->UseItem(1);
    server.send({.id = 635, .recog = 1});
    game.run(0.5f);
    EXPECT_TRUE(game.showsText("Healing Potion"));
    EXPECT_FALSE(items.findBagItem(1));

    // The silent case runs first, because a hint left over from the other one could still be on
    // show and spoil it.
    for (const auto& [itemId, reported] : {std::pair{2, false}, {3, true}}) {
        PlayerPropertyMgr::Inst()->UseItem(itemId);
        server.send({.id = 636});
        game.run(0.5f);
        EXPECT_EQ(game.showsString(20112), reported) << itemId;
    }
}

TEST_F(ItemLists, AWarehouseCountIsStored) {
    StorageMgr::Inst()->AddStorageItem(parseItemRecord(itemRecord({.id = 5, .type = kPotion, .count = 3})));
    // With param2 at 1 the new count goes to the warehouse, where it replaces the 3.
    server.send({.id = 6031, .recog = 5, .param1 = 8, .param2 = 1});
    const ItemRecord* stored = StorageMgr::Inst()->findItem(5);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->count, 8);
}

TEST_F(ItemLists, AWornItemSurvivesANewBagListAndKeepsUpWithItsEvolution) {
    fillBag(server, {{.id = 1, .type = kPlainSword}});
    // Putting on is asked first and takes effect with message 615. Message 202 then takes the
    // sword out of the bag, so after the next bag list only the worn list still knows it.
    PlayerPropertyMgr::Inst()->TakeOnEquip(1);
    server.send({.id = 615});
    items.InitBagItemPos();
    server.send({.id = 202, .param1 = 1});
    fillBag(server, {{.id = 2, .type = kPotion}});
    EXPECT_EQ(items.GetEquipIdByPos(1), 1);

    server.send({.id = 203, .body = itemRecord({.id = 1, .type = kIronSword})});
    EXPECT_EQ(items.Id2TypeId(items.GetEquipIdByPos(1)), kIronSword);
}

TEST_F(ItemLists, AnUpdateReachesEveryListThatHoldsTheItem) {
    fillBag(server, {{.id = 1, .type = kPlainSword}});
    items.findBagItem(1)->position = 8;
    PlayerPropertyMgr::Inst()->TakeOnEquip(1);
    server.send({.id = 615});
    // Between 615 and 202 the sword is in the bag and in slot 1 at once, and one update has to
    // reach both.
    server.send({.id = 203, .body = itemRecord({.id = 1, .type = kPlainSword, .level = 2})});
    EXPECT_EQ(items.findBagItem(1)->reinforceLevel, 2);
    EXPECT_EQ(items.findBagItem(1)->position, 8);
    EXPECT_EQ(items.GetEquipIdByPos(1), 1);

    server.send({.id = 202, .param1 = 1});
    server.send({.id = 203, .body = itemRecord({.id = 1, .type = kIronSword})});
    server.send({.id = 202, .param1 = 1});
    EXPECT_EQ(items.Id2TypeId(1), kIronSword) << "as it was when it went";
}

TEST_F(ItemLists, ARingTakesAFreeHandOrElseThatOfTheWeakerRing) {
    const TestItem plain{.id = 1, .type = kPlainRing}, twin{.id = 2, .type = kPlainRing},
        iron{.id = 3, .type = kIronRing};
    // What is worn in slots 6 and 7, and the slot expected for an iron ring. A free slot wins,
    // then the one with the weaker ring, and equal rings give 6. Without the flag the answer is 6
    // in all five cases.
    const std::pair<std::map<int, TestItem>, int> cases[] = {
        {{{7, plain}}, 6},
        {{{6, plain}}, 7},
        {{{6, iron}, {7, plain}}, 7},
        {{{6, plain}, {7, iron}}, 6},
        {{{6, plain}, {7, twin}}, 6},
    };
    for (const auto& [worn, slot] : cases) {
        wear(server, worn);
        EXPECT_EQ(items.TypeId2Pos(kIronRing, true), slot);
        EXPECT_EQ(items.TypeId2Pos(kIronRing, false), 6);
    }
}

TEST_F(ItemLists, OnlyWhatCanBeWornAndIsBetterIsWorthWearing) {
    setLevel(20);
    // The worn sword is plain but at level 9. An iron one still counts as better, so reinforcement
    // does not weigh in this comparison.
    wear(server, {{1, {.id = 100, .type = kPlainSword, .level = 9}}});
    const struct {
        const char* what;
        int type;
        std::optional<int> slot;
    } cases[] = {
        {"better", kIronSword, 1},     {"for a free slot", kPlainRing, -1}, {"no better", kPlainSword, {}},
        {"another job's", 2110, {}},   {"the other sex's", 2102, {}},       {"too high a level", 2400, {}},
        {"no equipment", kPotion, {}},
    };
    for (const auto& [what, type, expected] : cases) {
        fillBag(server, {{.id = 1, .type = type}});
        // 99 is no slot, so an answer that left the variable alone would show up.
        int slot = 99;
        const bool worthIt = items.FindApporpriateEquipPos(1, slot);
        EXPECT_EQ(worthIt ? std::optional(slot) : std::nullopt, expected) << what;
    }
}

class ItemListsWithACharm : public ItemLists {
protected:
    // Kind 25 counts as equipment, but has no slot.
    ItemListsWithACharm() { game.writeFile("android/zhcn/data_config/stditems.txt", "7,Charm,25,0\n"); }
};

TEST_F(ItemListsWithACharm, EquipmentWithoutASlotIsNotWorthWearing) {
    fillBag(server, {{.id = 1, .type = 7}});
    // Makes sure that the table row was read. Otherwise the check below could pass merely because
    // the type is unknown.
    ASSERT_TRUE(ItemDataMgr::Inst()->FindItemDataByName("Charm"));
    int slot = 0;
    EXPECT_FALSE(items.FindApporpriateEquipPos(1, slot));
}

}  // namespace
