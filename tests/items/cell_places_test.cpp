/*
 * Checks the helpers that place item cells, short animations and rewards inside other widgets. The
 * slot and the animation tests work on one shared holder and count its children by name, because
 * both helpers replace what they placed earlier under the same name. The animations need the
 * holder in the scene and the game running before they can end. The reward tests fill a list
 * instead and read the type, tag and count back from each cell.
 */
#include "common/tables/item_data_mgr.h"
#include "engine/ui/list_view.h"
#include "engine/ui/widgets.h"
#include "items/cell/goods_item.h"
#include "items/cell/item_slot.h"
#include "items/cell/reward_strip.h"
#include "support/game_test.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/animation/window_anims.h"

namespace {

constexpr int kSword = 2000, kPotion = 10;
constexpr int kFlash = 501;  // a window animation of under a second

class CellPlaces : public GameTest {
protected:
    engine::Ref<engine::Widget> holder = engine::make<engine::Widget>();
    // Counts the direct children of that name, so a second cell or animation left behind shows up
    // as 2, which a search for one child would hide.
    size_t children(std::string_view name) const {
        size_t count = 0;
        for (const auto& child : holder->children()) count += child->name() == name;
        return count;
    }
};

TEST_F(CellPlaces, SlotKeepsOneCellAndReplacesIt) {
    // The size must be set before the first put, as the cell is expected at the centre of the
    // holder, here 60, 60.
    holder->setSize({120, 120});
    ItemSlot slot(*holder);
    EXPECT_TRUE(slot.empty());
    GoodsItem* first = slot.put(kSword);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->position(), holder->size().center());
    GoodsItem* second = slot.put(kPotion);
    EXPECT_EQ(children("item"), 1u);
    EXPECT_EQ(slot.cell(), second);
    EXPECT_EQ(slot.cell()->typeId(), kPotion);
    EXPECT_FALSE(first->parent());

    // A cell put into the holder by hand is replaced as well.
    GoodsItem::createIn(*holder, kSword)->setName("item");
    // At this point the holder has two children named "item", the slot's own and the one added by
    // hand. One put must remove both, so the slot cannot rely only on the cell it remembers.
    slot.put(kSword);
    EXPECT_EQ(children("item"), 1u);
    slot.clear();
    EXPECT_TRUE(slot.empty());

    // Without a holder, or after it is gone, nothing is put.
    EXPECT_FALSE(ItemSlot().put(kSword));
    // The slot was built from a reference to the holder and must notice when the holder goes away:
    // put then gives null instead of touching it.
    holder.reset();
    EXPECT_FALSE(slot.put(kSword));
    EXPECT_TRUE(slot.empty());
}

TEST_F(CellPlaces, OnceAnimReplacesTheOneBeforeAndLeavesAtItsEnd) {
    holder->setSize({100, 60});
    game.scene().addChild(holder);
    auto* first = playOnceAnim(*holder, kFlash);
    int ended = 0;
    // Only this second animation counts its end, so ended shows that the callback runs exactly
    // once.
    auto* second = playOnceAnim(*holder, kFlash, {.onEnd = [&] { ++ended; }});
    EXPECT_EQ(children("onceAnim"), 1u);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(second->position(), holder->size().center());
    // An animation under another name does not displace the one called "onceAnim"; both play side
    // by side.
    auto* other = playOnceAnim(*holder, kFlash, {.name = "kept", .removeAtEnd = false});

    // Three seconds are well past the end of either animation, which lasts under a second.
    game.run(3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(children("onceAnim"), 0u);
    ASSERT_EQ(children("kept"), 1u) << "stands on its last frame";
    EXPECT_FALSE(other->isPlaying());
    removeOnceAnim(*holder, "kept");
    EXPECT_EQ(children("kept"), 0u);
}

TEST_F(CellPlaces, RewardStripShowsEachRewardByTypeOrNameWithItsCount) {
    const std::string potion = ItemDataMgr::Inst()->FindItemDataByID(kPotion)->name;
    auto list = engine::make<engine::ListView>();
    list->pushItem(engine::make<engine::Widget>());
    // A reward is given by type or by name. When filling, an unknown name still takes a place in
    // the list, so three rewards make three cells.
    fillRewardStrip(*list,
                    {{.typeId = kSword, .count = 3}, {.name = potion, .count = 2}, {.name = "no such item"}});

    ASSERT_EQ(list->itemCount(), 3) << "what the list held before is gone";
    const auto count = [&](int index) { return list->item(index)->find<engine::Text>("item_num")->text(); };
    auto* sword = dynamic_cast<GoodsItem*>(list->item(0));
    ASSERT_TRUE(sword);
    EXPECT_EQ(std::tuple(sword->typeId(), sword->tag(), count(0)), std::tuple(kSword, kSword, "3"));
    EXPECT_EQ(std::tuple(dynamic_cast<GoodsItem*>(list->item(1))->typeId(), count(1)),
              std::tuple(kPotion, "2"));
    EXPECT_EQ(dynamic_cast<GoodsItem*>(list->item(2))->typeId(), GoodsItem::kNone)
        << "an unknown name empties";

    // A run's result adds only the names that the table knows, after what the list holds.
    appendRewardCells(*list, {{.name = "no such item", .count = 1}, {.name = potion, .count = 4}},
                      RewardTooltip::None);
    // Three cells were there and two rewards were passed, but the unknown one is left out here: 3
    // + 1 = 4.
    ASSERT_EQ(list->itemCount(), 4);
    EXPECT_EQ(std::tuple(dynamic_cast<GoodsItem*>(list->item(3))->typeId(), count(3)),
              std::tuple(kPotion, "4"));
}

}  // namespace
