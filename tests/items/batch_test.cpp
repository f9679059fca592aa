// Using and breaking down many items at once, and the gift boxes of which the player keeps one item.
#include "base/text.h"
#include "engine/ui/widgets.h"
#include "items/batch/item_batch_process_layer.h"
#include "items/batch/item_batch_process_mgr.h"
#include "items/cell/goods_item.h"
#include "items/select/item_select_layer.h"
#include "items/select/item_select_mgr.h"
#include "items/tooltips/item_info_mgr.h"
#include "support/test_items.h"
#include "support/world_test.h"

using namespace harness;

namespace {

// The sword is the odd type in the bag: a window over all stacks of purses must leave it out of
// its total and its requests.
constexpr int kPurse = 60, kChest = 63, kSword = 2000;

class Batch : public WorldTest {
protected:
    // The tooltip is stepped once after it is asked for, so the taps that follow find its buttons.
    void openTooltip(int typeId, int itemId) {
        ItemInfoMgr::Inst()->CreateInfoLayer(typeId, ItemViewSource::Bag, itemId, true);
        game.step();
    }
    ItemBatchProcessLayer* window() const { return ItemBatchProcessMgr::Inst()->layer(); }
    // Gives -1 where no window is open, so a test that compares the count fails with a plain
    // mismatch instead of reading through a null pointer.
    int shownCount() const { return window() ? window()->chosenCount() : -1; }
};

// The use window starts at the full stack of 8, and two taps on minus leave 6. The request then
// carries the item's id in recog, the count in param1 and the item's name in encoded form, which
// is why the name is compared through decoded().
TEST_F(Batch, UseOpensAtTheStackAndSendsTheEncodedName) {
    fillBag(server, {{.id = 4, .type = kPurse, .count = 8}});
    openTooltip(kPurse, 4);
    game.tapString(31201, "item_tip");
    // The two modes share one window and differ in the title shown: title_1 for using, title_0 for
    // breaking down.
    ASSERT_TRUE(game.shows("batch_process_layer/title_1"));
    EXPECT_FALSE(game.shows("batch_process_layer/title_0"));
    EXPECT_EQ(shownCount(), 8);
    game.tap("count_minus");
    game.tap("count_minus");
    game.picture("batch_use");
    game.tapString(443, "batch_process_layer");
    const auto request = server.next(5167);
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.decoded()),
              std::tuple(4, 6, "Purse of Gold"));
    EXPECT_FALSE(window());
}

// Breaking down starts at 1, unlike using, which starts at the whole stack. Its upper bound is the
// stack less one: with 5 items, six taps on plus would lead from 1 to 7, but the count stops at 4.
TEST_F(Batch, BreakingDownOffersOneLessThanTheStack) {
    fillBag(server, {{.id = 2, .type = kPurse, .count = 5}});
    openTooltip(kPurse, 2);
    game.tapString(31200, "item_tip");
    ASSERT_TRUE(game.shows("batch_process_layer/title_0"));
    EXPECT_EQ(shownCount(), 1);
    for (int i = 0; i < 6; ++i) game.tap("count_plus");
    EXPECT_EQ(window()->chosenCount(), 4);
    game.tap("batch_process_layer/btn_0");
    const auto request = server.next(1056);
    EXPECT_EQ(std::tuple(request.recog, request.param1), std::tuple(2, 4));

    // With a stack of 1 the bound of one less would be 0, yet the window still opens and shows 1.
    // Confirming closes it and must send nothing.
    fillBag(server, {{.id = 2, .type = kPurse, .count = 1}});
    ItemBatchProcessMgr::Inst()->CreateLayer(2, ItemBatchProcessMgr::Mode::Decompose,
                                             ItemBatchProcessMgr::Scope::ThisStack);
    EXPECT_EQ(shownCount(), 1);
    game.tap("batch_process_layer/btn_0");
    EXPECT_FALSE(window());
    EXPECT_FALSE(server.sent(1056)) << "one item cannot be broken down";

    // The server's answer code selects the text by subtraction from 50820, so 0 gives 50820 and -1
    // gives 50821.
    for (const auto& [code, text] : {std::pair(0, 50820), std::pair(-1, 50821)}) {
        server.send({.id = 5213, .recog = code});
        EXPECT_TRUE(game.showsString(text)) << code;
    }
}

TEST_F(Batch, AllStacksAreUsedBoundFirstUpToTheCount) {
    fillBag(server, {{.id = 1, .type = kPurse, .count = 10},
                     {.id = 2, .type = kSword},
                     {.id = 3, .type = kPurse, .count = 3, .bound = true},
                     {.id = 5, .type = kPurse, .count = 4, .bound = true}});
    ItemBatchProcessMgr::Inst()->CreateLayer(3, ItemBatchProcessMgr::Mode::Use,
                                             ItemBatchProcessMgr::Scope::AllOfType);
    // The total is 10 + 3 + 4 = 17 over the three purse stacks, though the window was opened from
    // stack 3 alone.
    EXPECT_EQ(window()->total(), 17);
    game.fill("count_field", "9");
    game.tap("batch_process_layer/btn_0");
    game.step();
    std::vector<std::pair<int, int>> sent;
    for (const auto& request : server.takeAll(5167)) sent.emplace_back(request.recog, request.param1);
    // The 9 are handed out stack by stack, one request each. Bound stack 3 gives its 3 and leaves
    // 6, bound stack 5 gives its 4 and leaves 2, and the unbound stack 1 gives only those 2 of its
    // 10, although it lies first in the bag.
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{3, 3}, {5, 4}, {1, 2}}));

    // A second window waits for the first to close.
    ItemBatchProcessMgr::Inst()->CreateLayer(1, ItemBatchProcessMgr::Mode::Use,
                                             ItemBatchProcessMgr::Scope::ThisStack);
    // Asking for a second window must not replace the one that is open: title_1 still shows that
    // the use window is up.
    ItemBatchProcessMgr::Inst()->CreateLayer(3, ItemBatchProcessMgr::Mode::Decompose,
                                             ItemBatchProcessMgr::Scope::ThisStack);
    EXPECT_TRUE(game.shows("batch_process_layer/title_1"));
    // btn_1 closes the window without confirming, so neither a use nor a breaking down request
    // goes out, and no window is left afterwards.
    game.tap("batch_process_layer/btn_1");
    EXPECT_FALSE(window());
    EXPECT_FALSE(server.sent(5167) || server.sent(1056));

    // A stack of a count below 0 is passed over.
    fillBag(server, {{.id = 1, .type = kPurse, .count = INT32_MIN, .bound = true},
                     {.id = 3, .type = kPurse, .count = INT32_MAX, .bound = true},
                     {.id = 5, .type = kPurse, .count = 5}});
    // The counts lie at the ends of int, where 2147483647 + 5 no longer fits in 32 bits. The 2
    // asked for must still come from stack 3 alone, the first bound stack with a count above 0.
    ItemBatchProcessMgr::Inst()->CreateLayer(3, ItemBatchProcessMgr::Mode::Use,
                                             ItemBatchProcessMgr::Scope::AllOfType);
    game.fill("count_field", "2");
    game.tap("batch_process_layer/btn_0");
    game.step();
    sent.clear();
    for (const auto& request : server.takeAll(5167)) sent.emplace_back(request.recog, request.param1);
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{3, 2}}));
}

class Gifts : public WorldTest {
protected:
    // The body is the id of the box, a semicolon, then entries of number:name:count parted by
    // commas.
    void offer(std::string body) { server.send({.id = 942, .recog = 1400, .body = std::move(body)}); }
    // The tag of a row is the number of its entry in the offer, not its index. The result is empty
    // when no window is open, so it can be compared without a check beforehand.
    std::vector<int> rowTags() const {
        std::vector<int> tags;
        if (auto* list = game.find<engine::ListView>("item_select_layer/list_view"))
            for (int i = 0; i < list->itemCount(); ++i) tags.push_back(list->item(i)->tag());
        return tags;
    }
    // The list is used unchecked, so the window must be open and the index within its rows.
    engine::Node* row(int index) const {
        return game.find<engine::ListView>("item_select_layer/list_view")->item(index);
    }
    ItemSelectLayer* window() const { return ItemSelectMgr::Inst()->layer(); }
    // Looks only at the direct children of the row and gives null when none of them is an item
    // cell.
    static GoodsItem* cellIn(engine::Node& row) {
        for (const auto& child : row.children())
            if (auto* cell = dynamic_cast<GoodsItem*>(child.get())) return cell;
        return nullptr;
    }
};

TEST_F(Gifts, AChestOffersItsItemsAndTheChosenOneIsAnswered) {
    fillBag(server, {{.id = 7, .type = kChest}});
    ItemInfoMgr::Inst()->CreateInfoLayer(kChest, ItemViewSource::Bag, 7, true);
    game.step();
    game.tapString(31201, "item_tip");
    EXPECT_EQ(server.next(1006).recog, 7);

    // The offer names box 7, the id that was just sent with the use request, and the answer has to
    // return it.
    offer("7;1:Great Healing Potion:1,2:Evolution Stone:20");
    ASSERT_EQ(rowTags(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(game.showsText("20", "item_select_layer"));
    // Confirming before a row is marked only shows a notice. Nothing may be sent, since there is
    // no number to answer with.
    game.tapString(31205, "item_select_layer");
    EXPECT_TRUE(game.showsString(31206));
    EXPECT_FALSE(server.sent(5286));

    game.hold(row(0), 0.6f);
    EXPECT_TRUE(game.showsText("Great Healing Potion", "item_tip")) << "the type's own tooltip";
    EXPECT_FALSE(game.shows("item_tip/Button_24")) << "no buttons for a type without a record";
    ItemInfoMgr::Inst()->CloseItemInfoLayer();
    // Row 1 holds entry 2, so chosen() must give 2: it reports the entry's number and not the
    // index.
    game.tap(row(1));
    EXPECT_EQ(window()->chosen(), 2);
    EXPECT_TRUE(row(1)->find<engine::Node>("img_select")->isVisible());
    EXPECT_FALSE(row(0)->find<engine::Node>("img_select")->isVisible());
    game.picture("gift_choice");
    game.tapString(31205, "item_select_layer");
    const auto answer = server.next(5286);
    // The header carries nothing but the constant 1002; the choice itself travels in the body.
    EXPECT_EQ(std::tuple(answer.recog, answer.param1, answer.param2, answer.param3),
              std::tuple(0, 0, 0, 1002));
    // The body has a fixed size of 64 bytes, so the text must be cut at its first zero before it
    // is compared. It reads box:number.
    EXPECT_EQ(answer.body.size(), 64u);
    EXPECT_EQ(base::untilZero(answer.body), "7:2");
    EXPECT_FALSE(window());
}

TEST_F(Gifts, AShortHoldOnlyMarksAndOddOffersShowWhatIsSound) {
    offer("9;");
    offer("9;1:Nothing");
    EXPECT_FALSE(window()) << "an offer without entries opens nothing";

    // The entries come in the order 1, 3, 2, 4 and are shown by number. The unknown name of entry
    // 2 still gets its row, so the entries behind it stay on show.
    offer("9;1:Great Healing Potion:1,3:Whetstone:2,2:No Such Thing:4,4:Evolution Stone:5");
    EXPECT_EQ(rowTags(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(cellIn(*row(1))->typeId(), GoodsItem::kNone) << "an unknown name: an empty cell";
    // A hold of 0.3 seconds counts as a tap and marks the row, while 0.6 seconds in the test above
    // brought up the tooltip.
    game.hold(row(3), 0.3f);
    EXPECT_FALSE(game.shows("item_tip"));
    EXPECT_EQ(window()->chosen(), 4);

    // This offer arrives while the window for box 9 is open and row 4 is marked. Entry 3 gets no
    // row either, because number 2 before it is absent.
    offer("11;1:Whetstone:3,3:Evolution Stone:1");
    EXPECT_EQ(rowTags(), (std::vector<int>{1})) << "no row for the missing number 2";
    EXPECT_EQ(window()->chosen(), 0) << "a new offer starts the choice over";
    game.tap(row(0));
    game.tapString(31205, "item_select_layer");
    EXPECT_EQ(base::untilZero(server.next(5286).body), "11:1") << "the box of the offer on show";
}

}  // namespace
