// The real client against the stand-in's welfare hub.
#include "engine/ui/widgets.h"
#include "items/records/player_item_controller.h"
#include "shop/welfare/gift_box_layer.h"
#include "shop/welfare/gift_box_mgr.h"
#include "support/standin_test.h"

namespace {

constexpr int kWhetstone = 41, kRoyalElixir = 16, kHerosGift = 62;

class WelfareHub : public StandinTest {
protected:
    void SetUp() override {
        reachWorld();
        game.runUntil([this] { return hub.data().infoReplyCount >= 10 && !game.isBusy(); });
    }
    static int owned(int type) { return playerItemController::Inst()->GetBagItemCountByTypeID(type); }
    void tapAndWait(const harness::Target& target, const harness::Target& within = {}) {
        game.tap(target, within);
        game.runUntil([this] { return !game.isBusy(); });
        game.run(0.3f);
    }
    void openTab(int tab) {
        auto* list = game.find<engine::ListView>("gift_box_layer/list_view");
        for (int i = 0; i < list->itemCount(); ++i) {
            if (list->item(i)->find("off")->tag() == tab) return tapAndWait("off", list->item(i));
        }
        ADD_FAILURE() << "no tab " << tab;
    }
    engine::Node& firstRow(const std::string& page) const {
        return *game.find<engine::ListView>(page + "/list_view")->item(0);
    }

    GiftBoxMgr& hub = *GiftBoxMgr::Inst();
};

TEST_F(WelfareHub, TheFirstWeekTheRebateAndARechargeAtTheConsole) {
    tapAndWait("func_btn_0");
    ASSERT_TRUE(game.shows("gift_box_layer/panel_0"));
    EXPECT_EQ(game.find<engine::ListView>("gift_box_layer/list_view")->itemCount(), 10);
    const int elixirs = owned(kRoyalElixir);
    tapAndWait("panel_0/btn_get_reward");
    EXPECT_TRUE(game.showsString(20822));
    EXPECT_EQ(owned(kRoyalElixir), elixirs + 2);

    openTab(1);
    EXPECT_EQ(game.textOf("panel_1/recharge"), "300");
    const int stones = owned(kWhetstone);
    tapAndWait("btn_get", firstRow("panel_1"));
    EXPECT_TRUE(game.showsString(20834));
    EXPECT_EQ(owned(kWhetstone), stones + 5);

    standin.runCommand("recharge 2");
    game.runUntil([this] { return hub.data().rechargeNum == 600; });
    EXPECT_EQ(game.textOf("panel_1/recharge"), "600");
    game.picture("welfare_hub_rebate");
}

TEST_F(WelfareHub, TheWheelAndAGiftCode) {
    tapAndWait("func_btn_0");
    openTab(9);
    tapAndWait("btn_start");
    game.runUntil([this] { return game.shows("btn_reward"); });
    tapAndWait("btn_reward");
    EXPECT_EQ(hub.data().turntableState, 0);
    tapAndWait("btn_record");
    EXPECT_TRUE(game.showsText("Aldric") || game.showsText(hub.data().lotteryRecords.at(0).player));
    EXPECT_EQ(hub.data().lotteryRecords.size(), 4u);
    tapAndWait("lottery_record_layer/close");
    tapAndWait("gift_box_layer/btn_close");

    const int gifts = owned(kHerosGift);
    for (const bool first : {true, false}) {
        hub.CreateGiftActivateLayer();
        game.fill("code_box", "WELCOME2026");
        tapAndWait("gift_activate_layer/btn_save");
        EXPECT_TRUE(game.showsString(first ? 51403 : 51404));
        game.run(4);
    }
    EXPECT_EQ(owned(kHerosGift), gifts + 1);
}

// The level guide offers the box that its string names, by the name that the stand-in gives it.
TEST_F(WelfareHub, TheLevelGuideOffersTheStarterBox) {
    standin.runCommand("guide");
    ASSERT_TRUE(game.runUntil([this] { return game.shows("level_leader"); }));
    EXPECT_EQ(game.find<engine::ListView>("level_leader/item_list")->itemCount(), 2);
    EXPECT_FALSE(game.shows("level_leader/no_offer"));
}

}  // namespace
