// The real client against the stand-in's activities, bosses, battlefield, kingdom war and bubble time.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "activity/battlefield/battle_mgr.h"
#include "activity/field_boss/field_boss_mgr.h"
#include "activity/instances/run_mgrs.h"
#include "activity/npc/activity_npc_mgr.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "guild/guild_mgr.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/missions/npc_data_mgr.h"
#include "items/records/player_item_controller.h"
#include "shop/store/store_mgr.h"
#include "social/chat/chat_mgr.h"
#include "support/standin_test.h"
#include "world/actors/monster_manager.h"
#include "world/auto/auto_operation.h"
#include "world/controllers/actor_picker.h"
#include "world/controllers/game_map_controller.h"
#include "world/controllers/net_npc_controller.h"
#include "world/player/player_property_mgr.h"
#include "world/player/player_sample.h"

using testing::UnorderedElementsAre;

namespace {

constexpr int kSiegeRequest = 9010;

// Each test starts in the world with the boss list already received. Console commands steer the
// server, and since its answers arrive while the game runs, most checks on them wait with
// runUntil.
class Activities : public StandinTest {
protected:
    void SetUp() override {
        reachWorld();
        // Reaching the world does not yet mean that the list has come, and the tests below read
        // bosses from it by number.
        game.runUntil([] { return !FieldBossMgr::inst()->bosses().empty(); });
    }
    // The numbers of the gain lines in flight, whose atlas draws the plus sign for ":".
    std::vector<std::string> gains() const {
        std::vector<std::string> numbers;
        // It is a std::function because the lambda calls itself for the children. Digits without
        // the leading ":" are passed over, and a gain of 20000 is found as ":20000". A hidden node
        // is not counted itself, but its children are still visited.
        const std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
            const auto* digits = dynamic_cast<const engine::Digits*>(&node);
            if (digits && digits->isVisible() && digits->text().starts_with(':'))
                numbers.push_back(digits->text());
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*game.find("windows"));
        return numbers;
    }
    // Waits until the game is no longer busy, then runs 0.3 seconds more, so that the next step
    // finds the window settled, whether it opened or closed.
    void tapAndWait(const harness::Target& target) {
        game.tap(target);
        game.runUntil([this] { return !game.isBusy(); });
        game.run(0.3f);
    }
};

TEST_F(Activities, EntryAnnouncesTheLiveBossesAndTheWindowCountsDown) {
    const auto& notices = ChatMgr::Inst()->GetNotice();
    EXPECT_TRUE(std::ranges::any_of(notices,
                                    [](const auto& text) { return text.find("Goblin Chief") != text.npos; }));
    tapAndWait("func_btn_5");
    game.picture("field_bosses");
    EXPECT_TRUE(game.showsText("Goblin Chief", "field_boss_layer/listview"));
    EXPECT_TRUE(game.shows("state_panel2"));
    // The Minotaur is back within a minute, and the open window asks again.
    game.runUntil([] { return FieldBossMgr::inst()->boss(2) && FieldBossMgr::inst()->boss(2)->alive; }, 60);
    tapAndWait("panel/btn");
    EXPECT_FALSE(game.shows("field_boss_layer"));
}

TEST_F(Activities, GoHuntLeadsToTheChiefWhomTheAttackButtonFellsAndTheListNoLongerHasAlive) {
    tapAndWait("func_btn_5");
    tapAndWait("panel/btn");
    ASSERT_TRUE(game.runUntil([] { return gameMapController::Inst()->currentMapCode() == "C002"; }, 30));
    const auto chiefInView = [] {
        return monsterManager::Inst()->FindMonsterInCurrViewField("Goblin Chief");
    };
    // Seeing the chief is not enough: the walk must be over too, or the tap below would aim at a
    // spot that still moves on the screen.
    ASSERT_TRUE(
        game.runUntil([&] { return !chiefInView().empty() && !MissionMgr::Inst()->isWalking(); }, 60));
    // The reference is weak because the monster may be removed after its death. It then turns
    // null, and the wait below takes null for dead just like kActionDie.
    const base::Weak<gameActorMonster> chief = chiefInView().at(0);
    game.picture("boss_reached");
    game.tapAt(chief->GetNode()->toScreen({0, 30}));
    game.run(0.3f);
    // The tap alone selects the chief for autoOperation. actorPicker is checked after the attack
    // button, and both must hold the same id.
    EXPECT_EQ(autoOperation::Inst()->selectedTarget().id, chief->GetID());
    game.tap("skill_button_4");
    game.run(1);
    EXPECT_EQ(actorPicker::Inst()->current().id, chief->GetID());
    EXPECT_TRUE(game.runUntil([&] { return !chief || chief->GetAction() == kActionDie; }, 60));
    game.picture("boss_hit");
    tapAndWait("func_btn_5");
    EXPECT_FALSE(FieldBossMgr::inst()->boss(1)->alive);
    // Neither its herd nor a return to its map brings it back before its time; once risen, it stands there
    // and the open window asks again.
    game.run(12);
    EXPECT_TRUE(chiefInView().empty());
    // A failed ASSERT_TRUE leaves only the lambda, which therefore returns nothing, and the test
    // goes on. The extra second gives the map's monsters time to appear, so that an empty view
    // means something.
    const auto reach = [&](const char* map, const char* cell) {
        standin.runCommand(fmt::format("goto {} {}", map, cell));
        ASSERT_TRUE(game.runUntil([&] { return gameMapController::Inst()->currentMapCode() == map; }, 10));
        game.run(1);
    };
    // The trip to C001 and back enters C002 afresh, where the dead chief must still be missing.
    reach("C001", "28 33");
    reach("C002", "62 61");
    EXPECT_TRUE(chiefInView().empty());
    // The command brings the chief back without waiting out its time. Once the list has it alive,
    // the monster must be in view as well.
    standin.runCommand("bosses");
    EXPECT_TRUE(game.runUntil([] { return FieldBossMgr::inst()->boss(1)->alive; }, 5));
    EXPECT_FALSE(chiefInView().empty());
}

TEST_F(Activities, TheCenterListsTabsAndRewards) {
    tapAndWait("func_btn_6");
    game.picture("activities");
    EXPECT_TRUE(game.shows("progress_listview"));
    EXPECT_TRUE(game.showsText("Done 0/3")) << "no escort yet today";
    tapAndWait("progress_listview/recive_btn");
    EXPECT_TRUE(game.find("progress_listview")->find("recive_ok")->isVisible());
    tapAndWait("time_activity_btn");
    EXPECT_TRUE(game.shows("task_info_panel"));
    // The timed tab opens on the details of a row that it lists and marks.
    const auto* list = game.find<engine::ListView>("activity_layer_ui/listview");
    ASSERT_TRUE(list);
    // A row without select_img adds 0 and a visible mark adds 1, so a sum of 1 rules out both a
    // tab with no marked row and one with two.
    int marked = 0;
    for (int index = 0; index < list->itemCount(); ++index) {
        engine::Node* mark = list->item(index)->find("select_img");
        marked += mark && mark->isVisible();
    }
    EXPECT_EQ(marked, 1);
    tapAndWait("activity_layer_ui/close_btn");
}

// The ready-made hero's 45 points reach the first two steps: each pays what its row shows once, with its
// gain lines, and stays taken when the window opens again.
TEST_F(Activities, ProgressRewardsPayWhatTheyShowOnce) {
    // This refers to the live sample: held() reads the purse anew at each call, while before is a
    // copy taken at the start.
    const PlayerSample& purse = *PlayerPropertyMgr::Inst()->GetSample();
    const auto held = [&] { return std::tuple(purse.gold, purse.liquan, purse.shuijing); };
    const auto before = held();
    tapAndWait("func_btn_6");
    const auto* list = game.find<engine::ListView>("progress_listview");
    ASSERT_TRUE(list && list->itemCount() == 4);
    const auto button = [&](int step) { return list->item(step)->find("recive_btn"); };
    tapAndWait(button(0));
    EXPECT_EQ(held(), std::tuple(std::get<0>(before) + 20000, std::get<1>(before) + 10, std::get<2>(before)));
    EXPECT_TRUE(game.showsText("Reward claimed"));
    // The lines must still be in flight, so this check follows the claim closely. Their order in
    // the tree does not matter.
    EXPECT_THAT(gains(), UnorderedElementsAre(":20000", ":10")) << "gold and coupons";
    tapAndWait(button(1));
    // Compared with the purse before both claims: the first step's 20000 and 10 are counted once,
    // and the second step adds 1 to shuijing alone.
    EXPECT_EQ(held(),
              std::tuple(std::get<0>(before) + 20000, std::get<1>(before) + 10, std::get<2>(before) + 1));
    EXPECT_FALSE(button(2)->isTouchable()) << "60 points are not reached";
    tapAndWait("activity_layer_ui/close_btn");
    tapAndWait("func_btn_6");
    // The window was closed and opened again, so the list is looked up anew instead of reusing the
    // pointer into the closed one.
    list = game.find<engine::ListView>("progress_listview");
    ASSERT_TRUE(list && list->itemCount() == 4);
    for (int step = 0; step < 2; ++step) {
        EXPECT_TRUE(list->item(step)->find("recive_ok")->isVisible()) << step;
        EXPECT_FALSE(list->item(step)->find("recive_btn")->isVisible()) << step;
    }
    EXPECT_FALSE(list->item(2)->find("recive_ok")->isVisible());
}

// The center's other goes lead to the herald, named first so that the walk ends in her talk, and she opens
// the challenges kept round the square.
TEST_F(Activities, AGoEndsInTheHeraldsTalkAndHerChallengesOpen) {
    constexpr int kHerald = 900008;
    // The guild's raid asks for a guild, which the hero has known of since it came.
    EXPECT_EQ(GuildMgr::Inst()->guildInfo().position, GuildMgr::kMaster);
    tapAndWait("func_btn_6");
    // The counts may arrive after the window opens; "Done 0/1" tells that the rows are filled
    // before the second one is tapped.
    ASSERT_TRUE(game.runUntil([this] { return game.showsText("Done 0/1"); }));
    tapAndWait(game.find<engine::ListView>("activity_layer_ui/listview")->item(1));  // the guild raid
    tapAndWait("task_info_panel/btn");
    EXPECT_FALSE(game.shows("activity_layer_ui"));
    // The go closes the center and walks the hero to the herald, hence the 30 seconds. No tap is
    // needed for the talk to open at the end.
    ASSERT_TRUE(game.runUntil([this] { return game.shows("ScrollView"); }, 30));
    EXPECT_EQ(NpcDataMgr::Inst()->currentNpcId(), kHerald);
    EXPECT_TRUE(game.showsText("Tower Trial", "ScrollView"));
    EXPECT_FALSE(MissionMgr::Inst()->isWalking());
    game.picture("herald");
    game.tapText("Tower Trial", "ScrollView");
    EXPECT_TRUE(game.runUntil([this] { return game.shows("hlsy_activity_npc_layer"); }));
}

TEST_F(Activities, SiegeOpensTheKingdomWarAndItsButtonTheTimedTab) {
    ActivityNpcMgr::inst()->SendMsg(kSiegeRequest);  // as the siege button does
    game.runUntil([this] { return game.shows("kindomwar_layer"); });
    game.picture("kingdom_war");
    EXPECT_EQ(game.textOf("hh_name"), "Ironhold");
    tapAndWait("Panel_14/button");
    EXPECT_TRUE(game.shows("activity_layer_ui"));
    EXPECT_TRUE(game.shows("task_info_panel"));
}

TEST_F(Activities, ActivityNpcsSendTheirShowDataAndTheSiegeNpcTheKingdomWar) {
    ActivityNpcMgr& npcs = *ActivityNpcMgr::inst();
    // Kind 4 is left out because it opens the kingdom war window rather than filling show data; it
    // is tried at the end.
    for (const char* kind : {"1", "2", "3", "5", "6", "7"}) standin.runCommand(std::string("npc ") + kind);
    // Only bsclData is waited for, the last kind asked for. The checks below count on the other
    // answers having come before it.
    game.runUntil([&] { return !npcs.bsclData().empty(); });
    EXPECT_EQ(npcs.zmgData().size(), 3u);
    EXPECT_EQ(npcs.hlsyData().stages.size(), 13u);
    ASSERT_EQ(npcs.fmmjData().size(), 3u);
    EXPECT_EQ(npcs.fmmjData()[1].entriesLeft, 0);
    EXPECT_EQ(npcs.dreamLandData().levels.size(), 3u);
    ASSERT_NE(npcs.getZgjdShowDataVecByIdx(2), nullptr);
    EXPECT_EQ(npcs.getZgjdShowDataVecByIdx(2)->bossName, "Golem King");
    standin.runCommand("npc 4");
    EXPECT_TRUE(game.runUntil([this] { return game.shows("kindomwar_layer"); }));
}

TEST_F(Activities, EachActivityNpcOpensItsWindowOnATalk) {
    // Zmg and the staged challenge answer on the connection, the others through the script channel.
    const std::pair<int, std::string> npcs[] = {
        {900011, "zmg_activity_npc_layer"},  {900012, "hlsy_activity_npc_layer"},
        {900013, "fmmj_activity_npc_layer"}, {900014, "magic_land_activity_npc_layer"},
        {900015, "zgjd_activity_npc_layer"}, {900016, "bscl_activity_npc_layer"},
    };
    // One window is open at a time: each is closed before the next NPC is picked, and one that
    // does not come ends the test with its name in the message.
    for (const auto& [npc, window] : npcs) {
        netNpcController::Inst()->HandleNpcPicking(npc);
        ASSERT_TRUE(game.runUntil([&] { return game.shows(window); })) << window;
        EXPECT_EQ(NpcDataMgr::Inst()->currentNpcId(), npc);
        if (window == "fmmj_activity_npc_layer") {
            // The last difficulty asks for more than the hero's level, the second has no entries left.
            auto* list = game.find<engine::ListView>("fmmj_activity_npc_layer/listview");
            EXPECT_EQ(list->item(2)->get("lv")->color(), (engine::Color{255, 28, 28}));
            // The tap moves the panel to the second difficulty, index 1, and the short run lets it
            // refresh. With no entries left, its sweep button must be disabled.
            game.tap(list->item(1));
            game.run(0.1f);
            EXPECT_FALSE(game.find<engine::Widget>("panel/sweep_btn")->isEnabled());
        }
        tapAndWait(window + "/close_btn");
        EXPECT_FALSE(game.shows(window));
    }
    netNpcController::Inst()->HandleNpcPicking(900017);  // the siege marshal
    EXPECT_TRUE(game.runUntil([this] { return game.shows("kindomwar_layer"); }));
}

TEST_F(Activities, ZmgsEntryTakesHuntSealsAndSendsTheHeroToTheBoss) {
    netNpcController::Inst()->HandleNpcPicking(900011);
    game.runUntil([this] { return game.shows("zmg_activity_npc_layer"); });
    // The cost is the currency that the panel's "where to get it" link explains.
    EXPECT_EQ(game.textOf("zmg_activity_npc_layer/panel/state_panel/label2"), "Hunt Seal X1");
    EXPECT_EQ(game.textOf("zmg_activity_npc_layer/panel/state_panel2/label2"), "Hunt Seal X3");
    tapAndWait("zmg_activity_npc_layer/panel/btn");
    EXPECT_FALSE(game.shows("zmg_activity_npc_layer"));
    // The map and the bag are updated separately, so each is waited for instead of taking one as
    // proof of the other.
    EXPECT_TRUE(game.runUntil([] { return gameMapController::Inst()->currentMapCode() == "C002"; }));
    EXPECT_TRUE(game.runUntil([] { return playerItemController::Inst()->GetBagItemCountByTypeID(17) == 2; }));
}

TEST_F(Activities, TheStagedChallengeSkipsAStageAndAnEntryStartsTheRun) {
    standin.runCommand("npc 2");
    game.runUntil([this] { return game.shows("hlsy_activity_npc_layer"); });
    EXPECT_EQ(game.textOf("top_text1"), tr(40070, 2));
    game.tap("hlsy_activity_npc_layer/skip_btn");
    // Skipping raises the number in the top line from 2 to 3. The change depends on the server's
    // answer, so it is waited for rather than read at once.
    EXPECT_TRUE(game.runUntil([this] { return game.textOf("top_text1") == tr(40070, 3); }));
    game.tap("hlsy_activity_npc_layer/close_btn");

    standin.runCommand("npc 3");
    game.runUntil([this] { return game.shows("fmmj_activity_npc_layer"); });
    tapAndWait("fmmj_activity_npc_layer/panel/btn");
    EXPECT_FALSE(game.shows("fmmj_activity_npc_layer"));
    EXPECT_TRUE(game.runUntil([] { return DemonMgr::Inst()->GetTimerLayer() != nullptr; }));
    EXPECT_TRUE(game.runUntil([] { return gameMapController::Inst()->currentMapCode() == "C003"; }));
}

TEST_F(Activities, TheBattlefieldRanksAndTheQuartermasterSellsForBattleMoney) {
    // The red dot is switched on first, so that the false read after the rule is opened comes from
    // opening it and not from an earlier setting.
    engine::settings::setBool("battle_red_dot_state", true);
    // On the battlefield the tracker carries its entry, and the entry opens the ranking.
    standin.runCommand("goto C014 12 32");
    game.runUntil([this] { return game.shows("battle_item"); });
    tapAndWait("battle_item");
    ASSERT_TRUE(game.shows("battle_rank_layer"));
    EXPECT_TRUE(game.showsText("Garrick", "list_view"));
    EXPECT_EQ(game.textOf("own_item/name"), PlayerPropertyMgr::Inst()->playerName());
    standin.runCommand("rank 88 300");
    game.runUntil([] { return BattleMgr::Inst()->ownRow().rank == 300; });
    game.tap("battle_rank_layer/rule");
    EXPECT_FALSE(BattleMgr::Inst()->GetBattleRedState());
    game.tapAt({20, 620});  // beside the rule
    game.tap("battle_rank_layer/close_btn");
    standin.runCommand("goto C001 32 41");
    game.runUntil([this] { return !game.find("battle_item"); });

    constexpr int kQuartermasterId = 900007;
    netNpcController::Inst()->HandleNpcPicking(kQuartermasterId);
    game.runUntil([this] { return game.shows("battle_shop_layer"); });
    game.picture("battle_shop");
    // The money is noted before buying and only a drop is asked for, so the test does not depend
    // on the price.
    const int money = BattleMgr::Inst()->battleMoney();
    tapAndWait("buy_btn");
    EXPECT_LT(BattleMgr::Inst()->battleMoney(), money);
    game.tap("battle_shop_layer/close_btn");
}

TEST_F(Activities, BubbleTimeBeginsAndEndsInTown) {
    mainItemMgr::Inst()->BubblePointBeginCallBack();
    game.runUntil([this] { return game.shows("bubble_point_layer"); });
    // Twelve seconds let the panel count up some experience. The check against "0" makes sure that
    // the last comparison is about a real gain.
    game.run(12);
    // The number is read before the tap, because the panel that shows it is gone by the time the
    // closing text repeats the amount.
    const std::string shown = game.textOf("bubble_point_layer/exp");
    EXPECT_NE(shown, "0");
    tapAndWait("bubble_point_layer/get");
    game.runUntil([this] { return !game.shows("bubble_point_layer"); });
    // The end tells the experience that the panel counted.
    EXPECT_TRUE(game.runUntil([&] { return game.showsText(tr(30610, std::stoi(shown), 0)); }));
}

}  // namespace
