/*
 * Plays the welfare hub against a simulated server: tabs, count-downs, claims, purchases, the
 * wheel and gift codes. The hub's requests go out as 5282 with the subject in recog, and answer()
 * sends 6118 with the same kind of subject. The usual path is to open the hub at a tab, send the
 * page's data, tap, compare the request, answer it and look at the rows and red dots. Requests
 * have to be taken with next() or cleared before a check that nothing was sent. Rows are tagged
 * from 0, while requests count from 1.
 */
#include <cmath>

#include "common/kit/widget_kit.h"
#include "engine/ui/widgets.h"
#include "items/cell/goods_item.h"
#include "shop/welfare/gift_box_layer.h"
#include "shop/welfare/gift_box_mgr.h"
#include "support/host_log.h"
#include "support/scene_query.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

class Welfare : public WorldTest {
protected:
    // param1 and param2 repeat the numbers of a request, such as the tier or day taken, and for
    // subjects 18 and 21 param1 tells the steps apart.
    void answer(int subType, const std::string& body, int param1 = 0, int param2 = 0) {
        server.send({.id = 6118, .recog = subType, .param1 = param1, .param2 = param2, .body = body});
    }
    // The ten answers that the world entry asks for.
    void answerInfo(const std::string& body = "0") {
        for (const int subType : {0, 3, 4, 9, 11, 13, 16, 19}) answer(subType, body);
        answer(18, body, 1);
        answer(21, body, 1);
    }
    // Opens the hub at `tab`, with `activities` as the open states, and ends the wait of the first week.
    void open(int tab, const std::string& activities) {
        server.clear();
        hub.CreateGiftBoxLayer(tab);
        EXPECT_EQ(server.next(5282).recog, 16);
        EXPECT_EQ(server.next(5282).recog, 5);
        answer(5, activities);
        // Tab 0 also waits for the states of the days: today is day 1, and a 2 for each of the
        // seven days leaves nothing to take.
        if (tab == 0) answer(1, "1*2*2*2*2*2*2*2");
        // Drops whatever else the opening sent, so that the first next() of a test gives the
        // request that the test itself caused.
        server.clear();
    }
    // The tags of a page's rows, top down.
    std::vector<int> rowTags(const std::string& page) const {
        std::vector<int> tags;
        auto* list = game.find<engine::ListView>(page + "/list_view");
        for (int i = 0; i < list->itemCount(); ++i) {
            if (list->item(i)->tag() >= 0) tags.push_back(list->item(i)->tag());
        }
        return tags;
    }
    engine::Node& row(const std::string& page, int tag) const {
        auto* list = game.find<engine::ListView>(page + "/list_view");
        for (int i = 0; i < list->itemCount(); ++i) {
            if (list->item(i)->tag() == tag) return *list->item(i);
        }
        // ADD_FAILURE lets the test run on, so some node has to come back; the list stands in for
        // the missing row.
        ADD_FAILURE() << "no row " << tag;
        return *list;
    }
    std::vector<std::string> tabTitles() const {
        std::vector<std::string> tabs;
        auto* list = game.find<engine::ListView>("gift_box_layer/list_view");
        for (int i = 0; i < list->itemCount(); ++i) {
            tabs.push_back(std::to_string(list->item(i)->find("off")->tag()));
        }
        return tabs;
    }
    bool redDotOf(int tab) const {
        auto* list = game.find<engine::ListView>("gift_box_layer/list_view");
        for (int i = 0; i < list->itemCount(); ++i) {
            if (list->item(i)->find("off")->tag() == tab) return list->item(i)->find("red_dot")->isVisible();
        }
        // A tab that is not in the list counts as having no red dot.
        return false;
    }
    bool hudDot() const { return hasRedDot(*game.find("func_btn_0")); }
    void tapTab(int tab) {
        auto* list = game.find<engine::ListView>("gift_box_layer/list_view");
        for (int i = 0; i < list->itemCount(); ++i) {
            // Leaves at once after the tap, which may change the list being walked.
            if (list->item(i)->find("off")->tag() == tab) return game.tap("off", list->item(i));
        }
        ADD_FAILURE() << "no tab " << tab;
    }
    // `group` counts from 0, unlike the group number in requests and script messages.
    std::string progressOf(int group) const {
        auto* heads = game.find<engine::ListView>("head_list_view");
        return heads->item(group)->find<engine::Text>("txt_progress")->text();
    }

    GiftBoxMgr& hub = *GiftBoxMgr::Inst();
    harness::HostLog host;
};

TEST_F(Welfare, TheHudButtonWaitsForTheTenInfoAnswers) {
    game.tap("func_btn_0");
    EXPECT_TRUE(game.isBusy());
    // The ten answers count even when a body is empty or, at 4096 bytes, too long. After nine of
    // them the hub is still closed.
    for (const int subType : {0, 3, 4, 9, 11, 13, 16, 19}) answer(subType, "");
    answer(18, std::string(4096, '1'), 1);
    game.run(1);
    EXPECT_FALSE(hub.layer());
    answer(21, "", 1);
    game.run(1);
    ASSERT_TRUE(hub.layer());
    EXPECT_EQ(server.next(5282).recog, 16);
    EXPECT_EQ(server.next(5282).recog, 5);
    EXPECT_THAT(tabTitles(), ElementsAre("0", "3", "5"));
    // In the order the states come, not by tab.
    answer(5, "7;1;90061*1;1;3600*10;0;3*2;2;0");
    // A state of 1 gives an activity its tab. Activities 10 and 2 came with states 0 and 2 and get
    // none.
    EXPECT_THAT(tabTitles(), ElementsAre("0", "3", "5", "7", "1"));
    EXPECT_EQ(hub.GetCountDownTimeStr(59), "00:00:59");
    // 90061 is 86400 + 3600 + 60 + 1; from a day on, the seconds are not shown.
    EXPECT_EQ(hub.GetCountDownTimeStr(90061), "1d 01h 01m");
    server.clear();
    game.run(3.5f);
    // The ranking opened after three seconds and asked for the states again.
    EXPECT_EQ(server.next(5282).recog, 5);
    EXPECT_FALSE(server.sent(5282));
}

TEST_F(Welfare, AnActivityWithoutATimeNeverOpensByItself) {
    open(0, "1;1;100");
    game.run(5);
    EXPECT_FALSE(server.sent(5282));
    EXPECT_THAT(tabTitles(), ElementsAre("0", "3", "5", "1"));
    // The server did not name activity 2, so it keeps -1 seconds, which must not be taken for a
    // time that has run out.
    EXPECT_EQ(hub.data().activities[2].seconds, -1);
}

TEST_F(Welfare, AJumpToATabNotYetOpenWaitsForItsState) {
    hub.CreateGiftBoxLayer(2);
    EXPECT_FALSE(game.shows("gift_box_layer"));
    EXPECT_TRUE(game.isBusy());
    answer(5, "4;1;60*2;1;100");
    EXPECT_TRUE(game.shows("gift_box_layer/panel_2"));
    EXPECT_FALSE(game.isBusy());

    hub.CloseGiftBoxLayer();
    // States without activity 7, or no states at all, end the wait with a message and without a
    // hub.
    for (const std::string body : {"1;1;100", ""}) {
        hub.CreateGiftBoxLayer(7);
        answer(5, body);
        EXPECT_FALSE(hub.layer());
        EXPECT_FALSE(game.isBusy());
        EXPECT_TRUE(game.showsString(20843));
    }
}

TEST_F(Welfare, RebateTiersKeepTheTakenAtTheBottom) {
    open(1, "1;1;600");
    answer(4, "300*100;10:5;1*300;10:3,41:0;0*500;41:1;0");
    // The figure 300 just reaches the second tier, so row 1 can be taken. Row 2 needs 500, and row
    // 0 is taken already and goes to the bottom.
    EXPECT_THAT(rowTags("panel_1"), ElementsAre(1, 2, 0));
    EXPECT_TRUE(redDotOf(1) && hudDot());
    EXPECT_FALSE(row("panel_1", 2).find<engine::Widget>("btn_get")->isEnabled());
    EXPECT_EQ(game.textOf("panel_1/time"), "00:10:00");

    game.tap("btn_get", row("panel_1", 1));
    const auto take = server.next(5282);
    EXPECT_EQ(take.recog, 6);
    EXPECT_EQ(take.param1, 2);
    EXPECT_TRUE(game.isBusy());
    // Result 0 with a 2 in param1 marks the second tier as taken, and it joins row 0 at the
    // bottom: 2, 0, 1.
    answer(6, "0", 2);
    EXPECT_TRUE(game.showsString(20834));
    EXPECT_THAT(rowTags("panel_1"), ElementsAre(2, 0, 1));
    EXPECT_FALSE(redDotOf(1) || hudDot());
    EXPECT_FALSE(game.isBusy());
    game.picture("welfare_rebate");

    // The treasure tab's button leads to the treasure hunt, and the hub makes way.
    answer(5, "2;1;100");
    tapTab(2);
    game.tap("panel_2/btn_recharge");
    EXPECT_FALSE(hub.layer());
    EXPECT_TRUE(game.shows("treasure_layer"));
}

// The manager counts each activity's time once, and the tab shows that count, also when the server tells it
// anew.
TEST_F(Welfare, ATabShowsTheOneCountOfItsActivity) {
    open(1, "1;1;600");
    game.run(10);
    EXPECT_EQ(game.textOf("panel_1/time"), "00:09:50");
    EXPECT_EQ(hub.data().activities[1].seconds, 590);
    answer(5, "1;1;300");
    EXPECT_EQ(game.textOf("panel_1/time"), "00:05:00");
    game.run(1);
    EXPECT_EQ(game.textOf("panel_1/time"), "00:04:59");
    EXPECT_EQ(hub.data().activities[1].seconds, 299);
    // When the time is up the tab shows 0, and stays there.
    answer(5, "1;1;2");
    // Three seconds go past the end of the two that were left, where a count without a floor would
    // reach -1.
    game.run(3);
    EXPECT_EQ(game.textOf("panel_1/time"), "00:00:00");
}

TEST_F(Welfare, ALevelChangeLightsTheLevelUpTab) {
    answer(9, "40;Healing Potion:2;1*60;Whetstone:1;0");
    // The tier for level 40 is taken and the next needs level 60, so the dot now depends on the
    // hero's level alone.
    EXPECT_FALSE(hudDot());
    setLevel(60);
    EXPECT_TRUE(hudDot());
    open(3, "");
    EXPECT_THAT(rowTags("panel_3"), ElementsAre(1, 0));
    EXPECT_TRUE(redDotOf(3));
    game.tap("btn_get", row("panel_3", 1));
    EXPECT_EQ(server.next(5282).recog, 10);
    answer(10, "0", 2);
    EXPECT_TRUE(game.showsString(20838));
    EXPECT_FALSE(redDotOf(3));
}

TEST_F(Welfare, TheFundIsBoughtThenTakenLevelByLevel) {
    const std::string items =
        "1;20;Healing Potion=5;Whetstone=2;Royal Elixir=1;Town Scroll=3;1&2;50;Whetstone=4;Healing Potion=5;"
        "Town Scroll=1;Royal Elixir=2;0&3;70;Whetstone=8;Healing Potion=9;Town Scroll=2;Royal Elixir=3;0";
    open(7, "7;1;7200");
    answer(18, "1|1000*5000*7200*0*3*" + items, 1);
    // Before the purchase the rows stay in the order sent, although the first is marked as
    // claimed; once the fund is bought, that row goes to the bottom.
    EXPECT_THAT(rowTags("panel_7"), ElementsAre(0, 1, 2));
    EXPECT_EQ(game.find<engine::Text>("panel_7/time")->color(), (engine::Color{255, 0, 0}));
    game.tap("panel_7/btn_recharge");
    // param1 tells the step for the fund: 1 brings its state, 2 buys it and 3 takes an item.
    EXPECT_EQ(server.next(5282).param1, 2);
    EXPECT_EQ(host["buyItemWithYB"].size(), 1u);
    EXPECT_FALSE(game.isBusy());

    answer(18, "1|1000*5000*7200*1*3*" + items, 2);
    EXPECT_THAT(rowTags("panel_7"), ElementsAre(1, 2, 0));
    EXPECT_TRUE(game.showsString(51605));
    EXPECT_TRUE(redDotOf(7));
    game.tap("btn_get", row("panel_7", 1));
    const auto take = server.next(5282);
    EXPECT_EQ(take.param1, 3);
    EXPECT_EQ(take.param2, 2);

    // A state that is not 1 leaves the fund as it was.
    answer(18, "0|9*9*9*9*9*", 3);
    EXPECT_EQ(hub.data().growUp.price, 1000);
    EXPECT_EQ(hub.data().growUp.items.size(), 3u);
    EXPECT_FALSE(game.isBusy());
}

TEST_F(Welfare, TheFundCountDownGoesOnAcrossTabs) {
    open(7, "7;1;7200");
    answer(18, "1|3000*5000*7200*0*3*1;20;Whetstone=1;Whetstone=1;Whetstone=1;Whetstone=1;0", 1);
    game.tap("panel_7/btn_recharge");
    // The price of 3000 is more than the hero has, while the 1000 of the test before was not. The
    // refusal comes from the client, so nothing is sent.
    EXPECT_TRUE(game.showsString(20848));
    EXPECT_FALSE(server.sent(5282));
    game.run(10);
    hub.layer()->SetLayerTag(0);
    hub.layer()->SetLayerTag(7);
    // Ten seconds off 7200 leave 7190, which is 01:59:50. A page that began again from the 7200 of
    // the fund's answer would show 02:00:00.
    EXPECT_EQ(game.textOf("panel_7/time"), "01:59:50");
}

TEST_F(Welfare, BoxesSoldOutGoDown) {
    open(4, "4;1;600");
    answer(
        11,
        "50;100;1;1;Whetstone:2;1;Box A*80;200;3;1;Royal Elixir:1;0;Box B*20;100;0;2;Town Scroll:1;0;Box C");
    hub.layer()->SetLayerTag(4);
    // Box A allows one purchase and has had one, so it goes below the other two.
    EXPECT_THAT(rowTags("panel_4"), ElementsAre(1, 2, 0));
    EXPECT_TRUE(row("panel_4", 0).find("already_get")->isVisible());
    EXPECT_TRUE(game.showsText("(VIP1", row("panel_4", 0)));
    EXPECT_TRUE(game.showsText("(VIP3", row("panel_4", 1)));
    EXPECT_TRUE(game.showsText("(2 for each player)", row("panel_4", 2)));
    // Box B asks for VIP 3. The next request seen is for the third box, so this tap sends nothing.
    game.tap("btn_get", row("panel_4", 1));
    EXPECT_TRUE(game.showsString(20847));
    game.tap("btn_get", row("panel_4", 2));
    EXPECT_EQ(server.next(5282).param1, 3);
    // The body is the result and the number bought: two of the two allowed, so Box C is sold out
    // as well.
    answer(12, "0*2", 3);
    EXPECT_THAT(rowTags("panel_4"), ElementsAre(1, 0, 2));
    ASSERT_EQ(host["buyItemWithYB"].size(), 1u);
    EXPECT_EQ(platform::textOf(host["buyItemWithYB"][0], "itemName"), "Box C");
    game.picture("welfare_boxes");

    // The VIP level that a box names is enough, and so are exactly as many ingots as it costs.
    server.send({.id = 6089, .param1 = 3});
    setMoney(hero.gold, 199);
    game.tap("btn_get", row("panel_4", 1));
    EXPECT_TRUE(game.showsString(20848));
    EXPECT_FALSE(server.sent(5282));
    setMoney(hero.gold, 200);
    game.tap("btn_get", row("panel_4", 1));
    EXPECT_EQ(server.next(5282).param1, 2);
}

TEST_F(Welfare, DailyPagesHaveArrowsAndDots) {
    open(8, "8;1;600");
    hub.layer()->SetLayerTag(8);
    EXPECT_EQ(server.next(5282).recog, 19);
    answer(19, "3*1*Whetstone:1*0;100;Healing Potion:2;1&0;300;Whetstone:1;0*30 ingots:50 ingots:1*60");
    EXPECT_FALSE(game.shows("btn_left"));
    EXPECT_TRUE(game.shows("btn_right"));
    EXPECT_FALSE(game.shows("red_dot_right"));
    // Day 3 gets something to take. It lies to the right of day 1, which is shown, so the dot
    // belongs to the right arrow.
    hub.setDayRechargeState(3, 1);
    hub.CheckDayRechargeState();
    EXPECT_TRUE(game.shows("red_dot_right"));
    EXPECT_TRUE(redDotOf(8));
    game.tap("btn_get", row("panel_8", 0));
    const auto take = server.next(5282);
    EXPECT_EQ(take.recog, 20);
    EXPECT_EQ(take.param1, 1);
    EXPECT_EQ(take.param2, 1);
    // The answer carries a whole page, here that of day 3, and the hub turns to it. As the last of
    // three days it has no right arrow.
    answer(20, "3*3*Whetstone:1*0;100;Healing Potion:2;2*30 ingots:50 ingots:2*90");
    EXPECT_FALSE(game.shows("btn_right"));
    EXPECT_TRUE(game.shows("btn_left"));
    EXPECT_TRUE(game.shows("text_fist_info_desc"));
    game.tap("btn_left");
    EXPECT_EQ(server.next(5282).param1, 2);

    // A day at either end of the numbers has no days beyond it, whatever is left to take.
    hub.setDayRechargeState(2, 1);
    // Counting one day down from -2147483648 or one up from 2147483647 would overflow an int.
    for (const auto& [day, dot] :
         {std::pair("-2147483648", "red_dot_left"), std::pair("2147483647", "red_dot_right")}) {
        answer(19,
               std::string("3*") + day + "*Whetstone:1*0;100;Healing Potion:2;1*30 ingots:50 ingots:1*60");
        EXPECT_FALSE(game.shows(dot)) << day;
    }
}

TEST_F(Welfare, TheFirstWeekSelectsTheDayToTake) {
    answer(0, "Welcome;10:5*Day two;41:2*Day three;16:1,41:3");
    open(0, "");
    // Today is day 3: days 1 and 2 are taken, day 3 can be taken, and the rest are still to come.
    answer(1, "3*2*2*1*0*0*0*0");
    EXPECT_TRUE(redDotOf(0));
    // The mark of the chosen day turns round its box, clear of the day's words.
    engine::Node* box = game.find("pos_2")->children().front().get();
    engine::Node* mark = box->find("selected");
    // The screen bounds of the mark change as it turns, so its plain width is scaled by the box's
    // size on the screen instead. The factor 0.45, just under half, gives a radius a little inside
    // its edge.
    const float inside = mark->width() * box->screenBounds().size.width / box->width() * 0.45f;
    for (const char* words : {"title", "day_on"}) {
        const engine::Rect bounds = box->find(words)->screenBounds();
        // With its four corners inside the circle, the whole rectangle is inside.
        for (const engine::Vec2 corner : {bounds.at(0, 0), bounds.at(1, 0), bounds.at(0, 1), bounds.at(1, 1)})
            EXPECT_LT((corner - mark->screenBounds().center()).length(), inside) << words;
    }
    EXPECT_TRUE(game.shows("panel_0/btn_get_reward"));
    game.tap("panel_0/btn_get_reward");
    const auto take = server.next(5282);
    EXPECT_EQ(take.recog, 2);
    EXPECT_EQ(take.param1, 3);
    answer(2, "0", 3);
    EXPECT_TRUE(game.showsString(20822));
    EXPECT_TRUE(game.showsText("day 3"));
    EXPECT_FALSE(redDotOf(0));
    // The next day to come is chosen, and cannot be taken yet.
    EXPECT_FALSE(game.find<engine::Widget>("panel_0/btn_get_reward")->isEnabled());
    // Positions count from 0, so this is day 3, taken just now: its button gives way to the mark.
    game.tap("pos_2");
    EXPECT_FALSE(game.shows("panel_0/btn_get_reward"));
    EXPECT_TRUE(game.shows("panel_0/already_get"));
    EXPECT_TRUE(game.showsText("Day three"));
    game.picture("welfare_first_week");
}

class Targets : public Welfare {
protected:
    void openTargets(int seconds) {
        // After the bonus of 5 come two groups, each with a progress and its targets. The first
        // has progress 10 and thresholds of 10 and 20; the second has one target at 5 of 5 and one
        // at 1 of 8.
        answer(16, "5*10;10:0:0:10:3:4:0;20:0:0:20:1:2:0*0;0:5:5:10:2:3:0;0:8:1:10:0:0:0");
        open(6, "6;1;" + std::to_string(seconds));
        hub.layer()->SetLayerTag(6);
    }
};

TEST_F(Targets, TomorrowShowsFromADayOn) {
    // A day has 86400 seconds. One second less brings a message, and the full day lets the page
    // turn to tomorrow.
    openTargets(86399);
    game.tap("to_torrowom");
    EXPECT_TRUE(game.showsString(20878));
    hub.CloseGiftBoxLayer();
    openTargets(86400);
    game.tap("to_torrowom");
    EXPECT_TRUE(game.shows("to_today"));
    EXPECT_TRUE(game.showsString(20879));
}

TEST_F(Targets, ADoneTargetIsTakenAndTheScriptMovesProgress) {
    openTargets(3600);
    EXPECT_TRUE(redDotOf(6));
    // Below its first threshold the first group leaves the dot to the second, whose own progress is exactly
    // its first requirement.
    server.send({.id = 942, .recog = 1200, .param1 = 1, .param3 = 9, .body = "1"});
    EXPECT_TRUE(redDotOf(6));
    // Script message 1200 moves progress: param1 is the group, counted from 1, and param3 the new
    // value. 10 of the last threshold, 20, makes 50 percent.
    server.send({.id = 942, .recog = 1200, .param1 = 1, .param3 = 10, .body = "1"});
    EXPECT_EQ(progressOf(0), "50%");
    game.tap(game.find<engine::ListView>("head_list_view")->item(1));
    auto* items = game.find<engine::ListView>("item_list_view");
    // The row says that a tap takes a done target; rows between are arrows.
    const auto claims = [&](int row) { return game.shows(items->item(row)->find("txt_claim")); };
    EXPECT_TRUE(claims(0));
    EXPECT_FALSE(claims(2));
    game.picture("welfare_target_to_claim");
    game.tap(items->item(0));
    const auto take = server.next(5282);
    EXPECT_EQ(take.recog, 17);
    EXPECT_EQ(take.param1, 2);
    EXPECT_EQ(take.param2, 1);
    answer(17, "0*7", 2, 1);
    EXPECT_TRUE(redDotOf(6));  // the first group's progress is exactly its first threshold
    EXPECT_EQ(hub.data().targetPointsGot, 10);
    // Looked up again, as the answer may have rebuilt the list that the old pointer names.
    items = game.find<engine::ListView>("item_list_view");
    EXPECT_FALSE(claims(0));
    EXPECT_TRUE(game.showsText("(+7"));
    game.tap(items->item(2));
    EXPECT_TRUE(game.showsString(20867));

    server.send({.id = 942, .recog = 1200, .param1 = 1, .param3 = 25, .body = "1"});
    EXPECT_EQ(progressOf(0), "100%");
    // With a param2 the value belongs to one target, and the progress of the group itself stays 0.
    server.send({.id = 942, .recog = 1200, .param1 = 2, .param2 = 2, .param3 = 4, .body = "1"});
    EXPECT_EQ(hub.data().targetHeads[1].targets[1].ownProgress, 4);
    EXPECT_EQ(hub.data().targetHeads[1].progress, 0);
    // There is no group 9, so the message must be passed over without reaching beyond the two
    // groups.
    server.send({.id = 942, .recog = 1200, .param1 = 9, .param3 = 4, .body = "1"});
    game.picture("welfare_targets");
    // Each group explains the currency of its row.
    game.tap("btn_go");
    EXPECT_TRUE(game.shows("money_explain_layer"));
}

TEST_F(Welfare, TheLoginLotteryFlipsThenStampsThePrize) {
    answer(13, "Healing Potion*2,Whetstone*1,,Royal Elixir*1,Town Scroll");
    EXPECT_EQ(server.next(5282).recog, 14);
    // The empty piece is skipped, and Town Scroll, having no count, ends the pool after three
    // prizes.
    EXPECT_EQ(hub.data().weekLoginPool.size(), 3u);
    answer(14, "2*1|Healing Potion*2");
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(hudDot());
    open(5, "");
    hub.layer()->SetLayerTag(5);
    EXPECT_EQ(server.next(5282).recog, 14);
    answer(14, "2*1|Healing Potion*2");
    // The glow of the day to draw lies on its slot.
    engine::Node* slot = game.find("item_pos_1");
    // Slots count from 0, so day 2 has item_pos_1.
    const engine::Node* glow = slot->childByTag(999);
    ASSERT_TRUE(glow);
    EXPECT_NEAR((glow->screenBounds().center() - slot->screenBounds().center()).length(), 0, 0.5f);
    game.picture("welfare_login_glow");
    game.tap("panel_5/btn_get");
    // The flip lasts about two and a half seconds, and the draw is asked for after it: nothing has
    // gone out at 2.45, and the request is there by 2.55.
    game.run(2.45f);
    EXPECT_FALSE(server.sent(5282));
    game.run(0.1f);
    EXPECT_EQ(server.next(5282).recog, 15);
    answer(15, "2*2|Healing Potion*2,Whetstone*1");
    game.run(0.5f);
    // The prize is expected as the first child of the slot, so a node laid before it would break
    // this lookup.
    auto* prize = dynamic_cast<GoodsItem*>(game.find("item_pos_1")->children().front().get());
    ASSERT_TRUE(prize);
    EXPECT_TRUE(prize->takenMark().isVisible());
    EXPECT_FALSE(hudDot());
    game.picture("welfare_login");
}

TEST_F(Welfare, AnEmptyPoolStillDraws) {
    // The word has no count, so the pool stays empty and the flip has no prizes to go through. The
    // draw must be asked for all the same.
    answer(13, "Nothing");
    answer(14, "1*1|0");
    open(5, "");
    answer(14, "1*1|0");
    game.tap("panel_5/btn_get");
    game.run(2.6f);
    EXPECT_EQ(server.next(5282).recog, 15);
}

TEST_F(Welfare, TheWheelSpinsOntoTheSectorWon) {
    answer(21, "1:Healing Potion:2,2:Whetstone:1,3:Royal Elixir:1,13:Whetstone:9", 1);
    open(0, "9;1;0");
    hub.layer()->SetLayerTag(9);
    // param1 tells the step on the wheel: 1 brings the sectors, 2 the state, 3 the draw, 4 the
    // prize and 5 the winners.
    EXPECT_EQ(server.next(5282).param1, 2);
    answer(21, "1:1", 2);
    game.tap("btn_start");
    EXPECT_EQ(server.next(5282).param1, 3);
    answer(21, "1:1", 3);
    EXPECT_FALSE(game.isBusy());
    game.run(6);
    // Twelve sectors take 30 degrees each, so the middle of sector 1 is at 15. fmod takes off the
    // whole turns of the spin.
    EXPECT_FLOAT_EQ(std::fmod(game.find("img_pointer")->rotation(), 360.f), 15);
    EXPECT_TRUE(game.shows("btn_reward"));
    game.tap("btn_reward");
    EXPECT_EQ(server.next(5282).param1, 4);
    answer(21, "2:2", 4);
    EXPECT_TRUE(game.shows("btn_start"));
    // A second draw from sector 1 to 3 ends in its middle.
    game.tap("btn_start");
    answer(21, "3:3", 3);
    game.run(6);
    // 3 * 30 - 15 is 75. The 15 degrees left from the first draw must not be added to it.
    EXPECT_FLOAT_EQ(std::fmod(game.find("img_pointer")->rotation(), 360.f), 75);
    answer(21, "4:0", 2);
    EXPECT_FALSE(game.find<engine::Widget>("btn_start")->isEnabled());
    EXPECT_FALSE(game.shows("btn_reward"));
}

TEST_F(Welfare, ASectorBeyondTheWheelStopsAtItsLast) {
    answer(21, "1:Healing Potion:2,12:Whetstone:1", 1);
    open(0, "9;1;0");
    hub.layer()->SetLayerTag(9);
    server.next(5282);
    answer(21, "1:1", 2);
    game.tap("btn_start");
    server.next(5282);
    answer(21, "1:2147483647", 3);
    game.run(6);
    // The sector is held at 12, and 12 * 30 - 15 is 345. The number as sent, times 30, would
    // overflow an int.
    EXPECT_FLOAT_EQ(std::fmod(game.find("img_pointer")->rotation(), 360.f), 345);
    EXPECT_TRUE(game.shows("btn_reward"));
}

TEST_F(Welfare, OneWinnersListGoesWithTheHub) {
    open(0, "9;1;0");
    hub.layer()->SetLayerTag(9);
    answer(21, "0:50", 2);
    game.tap("btn_record");
    // An empty list of winners is an answer too and has to end the wait.
    answer(21, "", 5);
    EXPECT_FALSE(game.isBusy());
    hub.CloseGiftBoxLayer();
    EXPECT_FALSE(game.shows("lottery_record_layer"));

    open(0, "9;1;0");
    hub.layer()->SetLayerTag(9);
    answer(21, "0:50", 2);
    game.tap("btn_record");
    answer(21, "Aldric,Whetstone,3#Brom,Unknown Thing,1", 5);
    EXPECT_TRUE(game.showsText("Whetstone*3"));
    EXPECT_TRUE(game.showsText("Unknown Thing*1"));
    game.picture("welfare_winners");
    game.tap("lottery_record_layer/close");
    EXPECT_FALSE(game.shows("lottery_record_layer"));
}

TEST_F(Welfare, TheRankingShowsBands) {
    open(0, "10;1;5");
    hub.layer()->SetLayerTag(10);
    EXPECT_EQ(server.next(5282).recog, 22);
    answer(22,
           "900|0|1;1;1;Whetstone:2;Aldric;900&2;2;2;Whetstone:1;Brom;0&3;3;3;Whetstone:1;Cara;50&"
           "4;4;10;Healing Potion:1;Dirk;70");
    // The second part of the body is the hero's own place, and a 0 there brings this text in its
    // stead.
    EXPECT_TRUE(game.showsString(20895));
    EXPECT_TRUE(game.showsText("Aldric") && game.showsText("Cara"));
    // Brom has an amount of 0 and Dirk stands in a band of several places, so neither name
    // appears.
    EXPECT_FALSE(game.showsText("Brom") || game.showsText("Dirk"));
    EXPECT_TRUE(game.showsText("4 to 10"));
    EXPECT_FALSE(game.isBusy());
    game.run(7);
    EXPECT_EQ(game.textOf("panel_10/time"), "00:00:00");
    game.picture("welfare_ranking");
}

TEST_F(Welfare, AGiftCodeShowsWhileItIsTypedAndStaysInItsBox) {
    hub.CreateGiftActivateLayer();
    game.tap("code_box");
    game.type("GIFT🐉€");
    EXPECT_TRUE(game.showsText("GIFT🐉€", "gift_activate_layer"));
    game.type(std::string(100, 'x'));
    game.pressEnter();

    engine::Node& notice = *game.find("gift_activate_layer/notice");
    // Of the 100 letters typed, 84 are kept. With the six characters before them that makes 90, or
    // 95 bytes in UTF-8, where the dragon takes 4 bytes and the euro sign 3.
    EXPECT_EQ(game.textOf(notice), "GIFT🐉€" + std::string(84, 'x'));
    const engine::Rect room = game.find("gift_activate_layer/code_room")->screenBounds();
    const auto shown = harness::query::visibleBox(notice);
    ASSERT_TRUE(shown);
    // The test takes the part that is visible, since the text itself may be longer than the room
    // and be clipped.
    EXPECT_TRUE(room.contains(shown->origin) && room.contains(shown->at(1, 1)));
    EXPECT_GE(notice.screenBounds().left(), room.left()) << "a long code shows from its start";
    game.picture("gift_code_long");

    // A second editing begins with the code kept, so it has no room for more.
    game.tap("code_box");
    game.type(std::string(100, 'z'));
    EXPECT_TRUE(game.showsString(51));
    game.pressEnter();
    EXPECT_EQ(game.textOf(notice), "GIFT🐉€" + std::string(84, 'x'));
}

TEST_F(Welfare, GiftCodesOfFourToTwentyBytesGoOut) {
    // Both limits are tried from either side, with 3 and 4 bytes and with 20 and 21. The last code
    // has a fitting length and is refused for its exclamation mark.
    for (const auto& [code, sent] : std::vector<std::pair<std::string, bool>>{{"abc", false},
                                                                              {std::string(21, 'x'), false},
                                                                              {"abcd", true},
                                                                              {std::string(20, 'y'), true},
                                                                              {"ab!cd", false}}) {
        hub.CreateGiftActivateLayer();
        game.fill("code_box", code);
        game.tap("gift_activate_layer/btn_save");
        EXPECT_EQ(server.sent(3082), sent) << code;
        if (sent) {
            // next() also takes the message away, so that sent() does not find it again in the
            // following round.
            EXPECT_EQ(server.next(3082).body, code);
            EXPECT_FALSE(game.shows("gift_activate_layer"));
        } else {
            EXPECT_TRUE(game.showsString(51402));
            // A refused code leaves the layer open, so it is left by its button before the next
            // round creates another.
            game.tap("gift_activate_layer/btn_return");
        }
    }
    game.run(5);
    server.send({.id = 6127, .recog = 1});
    EXPECT_TRUE(game.showsString(51403));
    server.send({.id = 6127, .recog = -1});
    EXPECT_TRUE(game.showsString(51404));
}

}  // namespace
