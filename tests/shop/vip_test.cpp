/*
 * Drives the VIP page and the first recharge offer through a simulated world: a test sends server
 * messages, taps the screen and looks at the texts, bars, red dots and waits that follow. Message
 * 5204 carries its topic in recog, and the fixture sends topics 1 and 2 before a test body begins.
 * Levels are fetched later by request 3077, which the fixture answers with prices and perks of its
 * own.
 */
#include "common/kit/widget_kit.h"
#include "engine/ui/widgets.h"
#include "shop/vip/vip_mgr.h"
#include "support/host_log.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

class Vip : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        answer(1, "1;2");
        answer(2, "6;60;60;0*30;300;150;0*68;680;340;1*1;0;5;0");
    }
    void answer(int topic, const std::string& body, int param1 = 0) {
        server.send({.id = 5204, .recog = topic, .param1 = param1, .body = body});
    }
    // Level n takes 100 times n ingots.
    void answerLevels() {
        // Requests carry the level plus one: a param1 of 3 asks for level 2 and gets "200;Perks 2"
        // back under the same 3. The loop goes on because an answer may bring out a further
        // request.
        while (server.sent(3077)) {
            const int level = server.next(3077).param1 - 1;
            answer(1, std::to_string(100 * level) + ";Perks " + std::to_string(level), level + 1);
        }
        EXPECT_FALSE(game.isBusy());
    }
    void open() {
        vip.CreateVipLayer(1);
        answerLevels();
    }
    std::vector<std::string> bonuses() const {
        std::vector<std::string> percents;
        for (engine::Node* holder : game.findAll("add_num_pos")) percents.push_back(game.texts(holder).at(0));
        // Sorted as text, so "100" comes before "50" and the order on the page does not matter.
        std::ranges::sort(percents);
        return percents;
    }
    float progress() const { return game.find<engine::Bar>("progress_bar")->percent(); }

    VipMgr& vip = *VipMgr::Inst();
    harness::HostLog host;
};

TEST_F(Vip, LevelsAreFetchedAsTheyAreViewed) {
    open();
    server.send({.id = 6089, .recog = 150, .param1 = 1});
    // 150 of the 200 that level 2 needs makes 75 percent.
    EXPECT_EQ(game.textOf("txt_progress"), "150/200");
    EXPECT_EQ(progress(), 75);
    game.tap("btn_info");
    EXPECT_TRUE(game.showsText("Perks 1"));
    game.tap("btn_turn_left");
    EXPECT_TRUE(game.isBusy());
    answerLevels();
    EXPECT_TRUE(game.showsString(20316));
    EXPECT_FALSE(game.shows("btn_turn_left"));
    game.tap("btn_turn_right");
    game.tap("btn_turn_right");
    EXPECT_TRUE(game.showsText("Perks 2"));
    EXPECT_FALSE(game.shows("btn_turn_right") || server.sent(3077));

    server.send({.id = 6089, .recog = 350, .param1 = 2});
    EXPECT_TRUE(game.showsString(20301));
    EXPECT_EQ(progress(), 100);
    answer(1, "0;Free", 3);
    // With a price of 0 for level 2 the bar has to be empty, without a division by zero.
    EXPECT_EQ(progress(), 0);
}

TEST_F(Vip, BonusesGoAsTheyAreUsed) {
    open();
    // 60 of 60 makes 100 and 150 of 300 makes 50, while the last entry has 0 to divide by and
    // reads 0.
    EXPECT_THAT(bonuses(), ElementsAre("0", "100", "50"));
    answer(3, "2;1;0");
    EXPECT_TRUE(game.showsString(20311));
    answer(3, "9;1;1");
    EXPECT_THAT(bonuses(), ElementsAre("0", "100"));
    server.send({.id = 942, .recog = 1210, .body = "360*1*1*0*1*0*1*1"});
    EXPECT_THAT(bonuses(), ElementsAre("0"));
    game.tap("btn_info");
    game.tap("btn_recharge");
    EXPECT_THAT(bonuses(), ElementsAre("0", "50"));
}

TEST_F(Vip, BadAnswersEndTheWait) {
    // An empty body and one of 4096 bytes must still end the wait. For the reward that happens
    // with topic 5, not with topic 4.
    for (const std::string& body : {std::string(), std::string(4096, '0')}) {
        vip.getVipInfo(1);
        answer(1, body, 2);
        EXPECT_FALSE(game.isBusy());
        vip.send_MSG_CS_GET_FIRST_RECHARGE_REWARD();
        answer(4, body);
        EXPECT_TRUE(game.isBusy());
        answer(5, body);
        EXPECT_FALSE(game.isBusy());
    }
    EXPECT_FALSE(vip.getVipInfo(-1) || game.isBusy());
    vip.fetchIngots();
    server.send({.id = 6125, .recog = -1});
    EXPECT_TRUE(game.showsString(20318));
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(host["moneyFetched"].empty());
}

TEST_F(Vip, AScriptOpensTheOfferAndItsButtonsFollowTheState) {
    EXPECT_FALSE(game.shows("func_btn_4"));
    answer(4, "0;2;6;Whetstone:10,Town Scroll:2,Iron Sword:1");
    EXPECT_TRUE(game.shows("func_btn_4"));
    EXPECT_FALSE(hasRedDot(*game.find("func_btn_4")));
    server.send({.id = 942, .recog = 1001, .body = "1"});
    EXPECT_THAT(game.texts("img_node"), ElementsAre("6"));
    EXPECT_FALSE(game.shows("reward_get"));
    settle();
    game.picture("first_recharge_amount");

    answer(3, "1;1;1");
    EXPECT_TRUE(hasRedDot(*game.find("func_btn_4")));
    game.tap("reward_get");
    EXPECT_EQ(server.next(3077).recog, 5);
    // A result of 1 brings a message and leaves the reward there to be taken.
    answer(5, "1");
    EXPECT_TRUE(game.showsString(20314));
    EXPECT_TRUE(game.shows("reward_get"));
}

}  // namespace
