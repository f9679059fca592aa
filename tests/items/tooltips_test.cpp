// The item cell and the two tooltips.
#include "common/windows/ui_node.h"
#include "items/cell/goods_item.h"
#include "items/tooltips/equip_info_layer.h"
#include "items/tooltips/equip_properties.h"
#include "items/tooltips/item_info_mgr.h"
#include "support/test_items.h"
#include "support/world_test.h"

namespace {

using namespace harness;
using engine::TouchEvent;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Checks how an item cell draws its marks and tells a tap from a long press, then what the item
// and equipment tooltips show, offer and send. Cells are attached to the shared UI node, while
// tooltips are opened through ItemInfoMgr with a type, a source and an item id; the source decides
// which buttons appear. Tests that need a record first put the item in the bag or on the hero,
// then open the tooltip, and a tap at this point closes it.
constexpr engine::Vec2 kOutside{60, 320};

class ItemCell : public WorldTest {
protected:
    // The UI node holds the cell, so the returned reference is good only while the cell stays
    // attached there.
    GoodsItem& addCell(int typeId) {
        GoodsItem* cell = UINode::Inst()->addChild(GoodsItem::create(typeId), 2);
        cell->setPosition({568, 420});
        return *cell;
    }
};

TEST_F(ItemCell, ShowsCountLevelAndMarksUntilItIsEmptied) {
    GoodsItem& cell = addCell(2200);
    // A count of 1 is left blank unless the flag asks for it, and with the flag even 0 is written.
    // 9999 still stands in full, while 25000 is cut down to 20k and not shown as 25k.
    const std::tuple<int, bool, const char*> counts[] = {
        {1, false, ""}, {1, true, "1"}, {0, true, "0"}, {9999, false, "9999"}, {25000, false, "20k"}};
    for (const auto& [count, showOne, text] : counts) {
        cell.setGoodsNum(count, showOne);
        EXPECT_EQ(cell.get<engine::Text>("item_num")->text(), text);
    }
    cell.setReinforce(5);
    // -111 is not taken as a level: the +5 set just before stays.
    cell.setReinforce(-111);
    cell.setGoodsLock(true);
    EXPECT_TRUE(game.showsText("+5", cell));
    EXPECT_TRUE(cell.getGoodsIcon()->childByTag(-9999));

    // A name that matches no type empties the cell. The type id becomes -111, and the text, the
    // lock and the child tagged -9999 go with it.
    cell.setGoodsName("No such thing");
    EXPECT_EQ(cell.typeId(), -111);
    EXPECT_EQ(game.textOf(cell), "");
    EXPECT_FALSE(game.shows("item_lock"));
    EXPECT_FALSE(cell.getGoodsIcon()->childByTag(-9999));
}

TEST_F(ItemCell, APressIsATapOrALongPressAndNeitherOnceItMoves) {
    GoodsItem& cell = addCell(10);
    std::vector<std::string> heard;
    cell.addTouchEventListener([&](auto&, TouchEvent) { heard.emplace_back("long"); }, GoodsItem::kLongPress);
    cell.addTouchEventListener([&](auto&, TouchEvent) { heard.emplace_back("tap"); }, GoodsItem::kTap);

    // Held for 0.7 seconds it is still a tap, for 2 seconds a long press, so the limit lies
    // between. The long press is not followed by a tap on release, and a finger that has moved 3
    // units gives neither, however the press ends.
    game.hold(cell.getGoodsIcon(), 0.7f);
    game.hold(cell.getGoodsIcon(), 2);
    game.moveTo(*game.press(cell.getGoodsIcon()) + engine::Vec2{3, 0});
    game.run(1);
    game.release();
    EXPECT_THAT(heard, ElementsAre("tap", "long"));
}

class Tooltips : public ItemCell {
protected:
    // One step runs before anything is read, so the new layer has had a frame. Tests that pass a
    // bag or worn source give the hero the item first, as the id refers to its record.
    void open(int typeId, ItemViewSource source, int itemId) {
        ItemInfoMgr::Inst()->CreateInfoLayer(typeId, source, itemId, true);
        game.step();
    }
};

TEST_F(Tooltips, ARewardShowsNoButtonsAndClosesOnlyFromOutside) {
    addCell(40).addLookItemInfoEvent();
    game.tap("item_btn");
    EXPECT_TRUE(game.showsText("Evolution Stone", "item_tip"));
    EXPECT_TRUE(game.showsText("Dropped by field bosses.", "item_tip"));
    EXPECT_FALSE(game.shows("Button_23") || game.shows("Button_24"));

    // This tap lands on the tooltip and leaves it open; the next lands beside it and closes it.
    // The closing tap goes no further, so it does not also send the hero walking.
    game.tapAt({568, 320});
    EXPECT_TRUE(game.shows("item_tip"));
    game.tapAt(kOutside);
    EXPECT_FALSE(game.shows("item_tip"));
    EXPECT_TRUE(server.pendingIds().empty()) << "the hero stays put";
}

TEST_F(Tooltips, APotionIsUsedAndShardsAreCombined) {
    fillBag(server, {{.id = 1, .type = 12, .count = 7, .bound = true}, {.id = 2, .type = 1157}});
    open(12, ItemViewSource::Bag, 1);
    EXPECT_EQ(game.textOf("item_tip/item_num"), "7");
    EXPECT_TRUE(game.shows("item_tip/item_lock"));
    game.picture("item_tooltip");
    game.tapString(31201, "item_tip");
    // The request names the record by its id, 1, and not by its type, 12.
    EXPECT_EQ(server.next(1006).recog, 1);
    EXPECT_FALSE(game.shows("item_tip"));

    open(1157, ItemViewSource::Bag, 2);
    EXPECT_FALSE(game.find<engine::Button>("Button_24")->isEnabled());
    game.tapString(61000, "item_tip");
    EXPECT_EQ(server.next(5286).param3, 1003);
}

TEST_F(Tooltips, EquipmentListsTheRowsOfItsKind) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2400, {"Attack: 33 - 88", "Luck: + 2", "Accuracy: + 4"}},
        {2430, {"Damage reduction: + 2.20%", "Defence: 0 - 11", "Magic Def: 0 - 11"}},
        {3030,
         {"Stun chance: + 5.00%", "Stun lasts: 1.50 s", "Defence: 0 - 12", "Magic Def: 0 - 12",
          "Attack: 10 - 30"}},
    };
    for (const auto& [typeId, expected] : cases) {
        std::vector<std::string> rows;
        // Rows are compared in order, each as its name joined to its value. The type found is
        // dereferenced at once, so an id added to the cases must exist in the item data.
        for (const auto& row : equipProperties(*ItemDataMgr::Inst()->FindItemDataByID(typeId), 0)) {
            rows.push_back(row.name() + row.value);
        }
        EXPECT_THAT(rows, ElementsAreArray(expected));
    }
}

TEST_F(Tooltips, EveryKindOfEquipmentHasItsTexts) {
    for (const auto& [typeId, type] : ItemDataMgr::Inst()->GetItemData()) {
        if (!type->isEquipment()) continue;
        // Each type is opened twice, with item id 0 and then with no record. Closing the tooltip
        // in between keeps the second reading from finding the texts of the first.
        open(typeId, ItemViewSource::TypeOnly, 0);
        EXPECT_EQ(game.textOf("equipName"), type->name);
        ItemInfoMgr::Inst()->CloseEquipInfoLayer();
        // A reward's piece has no record; it scores as its type does.
        open(typeId, ItemViewSource::TypeOnly, TooltipLayer::kNoRecord);
        EXPECT_EQ(game.textOf("equip_tip/score"),
                  std::to_string(ItemDataMgr::Inst()->GetCalAttackValue(typeId, 0)))
            << type->name;
        ItemInfoMgr::Inst()->CloseEquipInfoLayer();
    }
}

TEST_F(Tooltips, ButtonsDependOnTheKindAndOnWhereItIs) {
    wear(server, {{8, {.id = 1, .type = 2130}}, {18, {.id = 2, .type = 3030}}});
    fillBag(server, {{.id = 3, .type = 2130}});
    // The same type appears with different sources to separate the two influences: 2130 offers one
    // button when worn and two others in the bag, and 3030 loses its buttons under ReinforceWorn.
    const std::tuple<int, ItemViewSource, int, std::vector<std::string>> cases[] = {
        {2130, ItemViewSource::Worn, 1, {"duanzao"}},
        {3030, ItemViewSource::Worn, 2, {"Button_24_0", "btn_jinjie"}},
        {2130, ItemViewSource::Bag, 3, {"Button_24_0", "Button_24"}},
        {3030, ItemViewSource::ReinforceWorn, 2, {}},
    };
    for (const auto& [typeId, source, itemId, expected] : cases) {
        open(typeId, source, itemId);
        std::vector<std::string> shown;
        // The order of names here is the order the expected lists must follow. No case expects
        // storing2, so its absence is checked throughout.
        for (const char* name : {"Button_24_0", "Button_24", "duanzao", "btn_jinjie", "storing2"}) {
            if (game.shows(name)) shown.emplace_back(name);
        }
        EXPECT_EQ(shown, expected) << typeId;
        game.tapAt(kOutside);
    }
}

TEST_F(Tooltips, AGrowingRelicShowsItsOwnLevel) {
    // The two levels differ on purpose: +7 and seven stars out of twelve can only come from
    // specialLevel, not from level 2.
    fillBag(server, {{.id = 1, .type = 3040, .level = 2, .specialLevel = 7}});
    open(3040, ItemViewSource::Bag, 1);
    EXPECT_EQ(game.textOf("equip_tip/item_reinforce"), "+7");
    EXPECT_EQ(game.findAll("star").size(), 7u);
    EXPECT_EQ(game.findAll("star_slot").size(), 12u);
}

TEST_F(Tooltips, AComparisonStandsBesideTheTooltipAndClosesWithIt) {
    wear(server, {{1, {.id = 1, .type = 2100, .level = 3}}});
    fillBag(server, {{.id = 2, .type = 2010}});
    auto* tips = ItemInfoMgr::Inst();
    const auto* tip = tips->CreateEquipInfoLayer(2010, ItemViewSource::Bag, 2, true);
    const auto* comparison = tips->CreateEquipCmpLayer(2100, ItemViewSource::Worn, 1);
    game.picture("equip_comparison");
    // The comparison's position plus its width is the tooltip's position, so the two touch without
    // overlapping, at the same height. Both layers are read before the tap below closes them.
    EXPECT_EQ(comparison->position() + engine::Vec2(comparison->width(), 0), tip->position());
    EXPECT_GE(comparison->position().y, 0);
    game.tapAt(kOutside);
    EXPECT_FALSE(game.shows("equip_tip"));
}

}  // namespace
