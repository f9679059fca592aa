// The real client against the stand-in's stores and recharge.
#include "engine/ui/page_view.h"
#include "items/bag/bag_mgr.h"
#include "items/records/player_item_controller.h"
#include "shop/store/store_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "support/host_log.h"
#include "support/standin_test.h"
#include "world/controllers/net_npc_controller.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kHealingPotion = 10, kWhetstone = 41, kHerosGift = 62, kCryptKey = 52;

class Shopping : public StandinTest {
protected:
    // Entering the world is not enough: the bag and the recharge button may arrive later, and a
    // baseline taken from an unfilled bag would spoil the differences.
    void SetUp() override {
        reachWorld();
        game.runUntil([this] { return owned(kWhetstone) > 0 && game.shows("func_btn_4"); });
    }
    static int owned(int type) { return playerItemController::Inst()->GetBagItemCountByTypeID(type); }
    void tapAndWait(const harness::Target& target) {
        game.tap(target);
        game.runUntil([this] { return !game.isBusy(); });
        game.run(0.3f);
    }

    // A reference, so it shows current values as long as the manager keeps the same object; tests
    // copy a field into an int to hold a baseline.
    const PlayerSample& player = *PlayerPropertyMgr::Inst()->GetSample();
    harness::HostLog host;
};

TEST_F(Shopping, InTheMall) {
    tapAndWait("func_btn_3");
    game.picture("mall");
    game.tapText("Hero's Gift", "page_view");
    const int gifts = owned(kHerosGift), ingots = player.ingots;
    game.fill("count_field", "2");
    tapAndWait("buy_btn");
    EXPECT_EQ(owned(kHerosGift), gifts + 2);
    // Two gifts at 188 take 376 ingots, which shows that the count typed into the field reached
    // the order.
    EXPECT_EQ(player.ingots, ingots - 2 * 188);
    EXPECT_EQ(game.textOf("remain"), "1 left");

    // Dragging left by 400 turns to the second page, whose index is 1.
    game.drag("page_view", {-400, 0});
    game.run(1);
    EXPECT_EQ(game.find<engine::PageView>("page_view")->currentPage(), 1);
    game.tapText("Skill Scroll", "page_view");
    game.picture("mall_second_page");

    const int keys = owned(kCryptKey), vouchers = player.liquan;
    tapAndWait("tag_1_0");
    tapAndWait("buy_btn");
    game.picture("mall_vouchers");
    // One key for 30 vouchers: this tab charges vouchers, and no count was entered.
    EXPECT_EQ(std::tuple(owned(kCryptKey), player.liquan), std::tuple(keys + 1, vouchers - 30));
}

TEST_F(Shopping, AtTheMerchantAndFromTheBag) {
    constexpr int kMerchantId = 900003, kQuartermasterId = 900007;
    const int stones = owned(kWhetstone), potions = owned(kHealingPotion), gold = player.gold;
    netNpcController::Inst()->HandleNpcPicking(kMerchantId);
    game.runUntil([this] { return game.shows("shop_layer"); });
    tapAndWait("buy_btn");
    game.picture("merchant");
    game.tap("shop_layer/close_btn");

    BagMgr::Inst()->CreateBagLayer();
    game.run(0.5f);
    game.tapString(401);
    BagMgr::Inst()->SelectOneBagShopPanelItem(kHealingPotion);
    game.tapString(357);
    game.runUntil([this] { return !game.isBusy(); });
    game.picture("bag_store");
    // One whetstone for 1500 and 100 potions at 40 each take 5500 gold over both shops.
    EXPECT_EQ(std::tuple(owned(kWhetstone), owned(kHealingPotion), player.gold),
              std::tuple(stones + 1, potions + 100, gold - 1500 - 100 * 40));

    netNpcController::Inst()->HandleNpcPicking(kQuartermasterId);
    game.runUntil([] { return !StoreMgr::Inst()->list(store::kBattleShop).empty(); });
}

TEST_F(Shopping, AFirstRecharge) {
    tapAndWait("func_btn_4");
    game.picture("first_recharge");
    tapAndWait("recharge_btn");
    game.picture("vip_recharge");
    game.tapText("128");
    // Asserted, not just expected, because the next line indexes the first entry.
    ASSERT_EQ(host["rechargeMoney"].size(), 1u);
    const platform::HostValues& payment = host["rechargeMoney"][0];
    EXPECT_EQ(platform::numberOf(payment, "moneyAmount"), 128);
    for (const char* key : {"roleName", "serverId", "userId"})
        EXPECT_NE(platform::textOf(payment, key).value_or(""), "") << key;
    tapAndWait("btn_get_ingot");
    EXPECT_TRUE(game.showsString(20318));

    // Sampled before the recharge command, so the later 1280 + 640 = 1920 covers everything the
    // payment and the fetch bring in.
    const int ingots = player.ingots, gifts = owned(kHerosGift);
    standin.runCommand("recharge 4");
    game.runUntil([this] { return game.textOf("txt_progress") == "2280/5000" && !game.isBusy(); });
    EXPECT_EQ(VipMgr::Inst()->vipLevel(), 4);
    tapAndWait("btn_get_ingot");
    EXPECT_EQ(player.ingots, ingots + 1280 + 640);
    ASSERT_EQ(host["moneyFetched"].size(), 1u);
    // The key has to match the client's spelling letter for letter.
    EXPECT_THAT(platform::textOf(host["moneyFetched"][0], "orederData").value(),
                testing::StartsWith("order-"));
    tapAndWait("btn_info");
    game.picture("vip_privileges");
    game.tap("vip_layer/btn_close");

    // After the payment the same button offers the reward; once that is taken, both the panel and
    // the button must disappear.
    tapAndWait("func_btn_4");
    tapAndWait("reward_get");
    EXPECT_EQ(owned(kHerosGift), gifts + 1);
    EXPECT_FALSE(game.shows("first_recharge_layer") || game.shows("func_btn_4"));
    tapAndWait("func_btn_2");
    EXPECT_TRUE(game.shows("vip_layer"));
}

}  // namespace
