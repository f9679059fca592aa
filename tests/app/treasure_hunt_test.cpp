// The real client against the stand-in's treasure hunt.
#include "engine/ui/list_view.h"
#include "items/records/player_item_controller.h"
#include "shop/treasure/treasure_mgr.h"
#include "support/standin_test.h"

namespace {

constexpr int kWhetstone = 41;

class TreasureHunt : public StandinTest {
protected:
    void SetUp() override {
        reachWorld();
        game.runUntil([this] { return treasure.GetTreasureBagItemNum() > 0; });
    }
    static int owned(int type) { return playerItemController::Inst()->GetBagItemCountByTypeID(type); }
    void tapAndWait(const harness::Target& target) {
        game.tap(target);
        game.runUntil([this] { return !game.isBusy(); });
        game.run(0.3f);
    }

    TreasureMgr& treasure = *TreasureMgr::inst();
};

TEST_F(TreasureHunt, DrawsFillThePrizeBagAndItsScoreBuysWares) {
    tapAndWait("func_btn_1");
    EXPECT_TRUE(game.shows("desc_0"));  // the first draw is free
    const int prizes = treasure.GetTreasureBagItemNum(), score = treasure.treasureScore();
    tapAndWait("lottery_0");
    EXPECT_TRUE(
        game.runUntil([this] { return game.find<engine::ListView>("award_list")->itemCount() == 1; }));
    EXPECT_EQ(treasure.GetTreasureBagItemNum(), prizes + 1);
    EXPECT_EQ(treasure.treasureScore(), score + 10);
    EXPECT_TRUE(game.shows("desc_1"));

    tapAndWait("bag_btn");
    game.picture("treasure_prize_bag");
    const int stones = owned(kWhetstone);
    tapAndWait("tobag");
    EXPECT_GT(owned(kWhetstone), stones);
    EXPECT_LT(treasure.GetTreasureBagItemNum(), prizes + 1);
    tapAndWait("treasure_bag_layer/close_btn");

    tapAndWait("tag_1_0");
    game.tapText("Whetstone", "page_view");
    const int before = owned(kWhetstone), points = treasure.treasureScore();
    tapAndWait("buy_btn");
    EXPECT_EQ(owned(kWhetstone), before + 1);
    EXPECT_EQ(treasure.treasureScore(), points - 15);
    EXPECT_EQ(game.textOf("panel_1/have_value"), std::to_string(points - 15));
}

}  // namespace
