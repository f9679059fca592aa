/*
 * Checks the activity windows in two layers. The first tests hand literal bodies to the parsers
 * and compare the records that come back. The later ones play the whole path: a scripted server
 * sends message 1011 with a kind in param1 and records in the body, the manager keeps the records
 * and opens the window of that kind, and a tap there sends a choice back as another 1011. The
 * fixtures share one game and one manager within a test, so a window, a selected row or a picked
 * npc set early in a test still counts further down.
 */
#include "activity/npc/activity_npc_mgr.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "hud/missions/npc_data_mgr.h"
#include "shop/money/money_mgr.h"
#include "support/world_test.h"

namespace {

using namespace activity_npc;

TEST(ActivityNpcNames, AreCutAtTheDigitOne) {
    // Leading ones are skipped and the next one ends the name, so 11x gives x and 1Ogre1King gives
    // Ogre instead of an empty name. A field of nothing but ones has no name left in it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"b1c", "b"}, {"11x", "x"}, {"111", ""}, {"Ogre", "Ogre"}, {"", ""}, {"1Ogre1King", "Ogre"}};
    for (const auto& [field, name] : cases) EXPECT_EQ(cutName(field), name) << field;
}

TEST(ActivityNpcData, ZmgRecordsReadEveryFieldAndCountedRewards) {
    // A dollar sign parts records, a semicolon fields, a hash rewards, and an equals sign a
    // reward's name from its count. The fields run in the order in which the checks below read
    // them: difficulty, name, two levels, animation, two scales, cost item, cost, owned, rewards,
    // label, description.
    const auto list = parseZmg(
        "Easy;Ogre1x;30;25;7;120;80;5001;2;3;Gold Coin=5#Iron Sword=1;zmg;A big ogre.$"
        "Hard;11Troll;40;35;8;100;100;5001;4;3;Gold Coin=9;zmg;A troll.");
    ASSERT_EQ(list.size(), 2u);
    const ZmgShowData& easy = list[0];
    EXPECT_EQ(easy.difficulty, "Easy");
    EXPECT_EQ(easy.bossName, "Ogre");
    EXPECT_EQ(std::tie(easy.bossLevel, easy.needLevel, easy.animation, easy.scaleX, easy.scaleY),
              std::make_tuple(30, 25, 7, 120, 80));
    // Cost 2 and owned 3 differ on purpose of the check: a parser that swapped the two
    // neighbouring fields would fail here.
    EXPECT_EQ(std::tie(easy.costItem, easy.costCount, easy.ownedCount), std::make_tuple(5001, 2, 3));
    ASSERT_EQ(easy.rewards.size(), 2u);
    EXPECT_EQ(easy.rewards[1].name, "Iron Sword");
    EXPECT_EQ(easy.rewards[0].count, 5);
    EXPECT_EQ(easy.label, "zmg");
    EXPECT_EQ(easy.description, "A big ogre.");
    EXPECT_EQ(list[1].bossName, "Troll");
}

TEST(ActivityNpcData, EmptyFieldsShiftTheRestAndMissingOnesReadEmpty) {
    // The empty third field takes no place, so the parser sees four fields: 2, Imp, 10 and 12. The
    // 10 therefore lands in the boss level and the 12 in the needed level, and from the animation
    // on nothing is left: figures read 0, texts and lists empty.
    const auto list = parseFmmj("2;Imp;;10;12");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].bossLevel, 10);  // the required level moved up
    EXPECT_EQ(list[0].needLevel, 12);
    EXPECT_EQ(list[0].animation, 0);
    EXPECT_TRUE(list[0].rewards.empty());
    EXPECT_EQ(list[0].label, "");
}

TEST(ActivityNpcData, AZeroByteEndsTheBody) {
    // The length 20 has to be given: a view built from the pointer alone would end at the zero
    // byte, and the parser would never meet it. Eight characters stand before the zero, so the
    // record of the ghost lies wholly behind it.
    const auto list = parseFmmj(std::string_view("1;Imp;20\0$2;Ghost;30", 20));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].bossLevel, 20);
    // The first record has only three fields, and nothing of the text after the zero byte may fill
    // the fourth.
    EXPECT_EQ(list[0].needLevel, 0);
}

TEST(ActivityNpcData, AnEleventhRecordIsDropped) {
    std::string body;
    for (int index = 1; index <= 11; ++index)
        body += "Z" + std::to_string(index) + ";B;1;1;1;1;1;1;1;1=1;1;z$";
    const auto list = parseZmg(body);
    ASSERT_EQ(list.size(), 10u);
    // The first ten records are kept, Z1 to Z10, and not the last ten, which would end with Z11.
    EXPECT_EQ(list.back().difficulty, "Z10");
}

TEST(ActivityNpcData, TheTwoLayoutsOfInstancesMeanTheSame) {
    // With at(0) an empty result throws and fails the test, where an index would read past the
    // end.
    const InstanceShowData demon =
        parseFmmj("3;Imp1;30;25;9;110;90;2;Hot.;Gold Coin=4#Iron Sword=1;15;fmmj").at(0);
    // Compared with the layout above, the needed level moves up to second place, the entries left
    // move down behind the sweep figure, and rewards are parted by slashes and carry no count.
    // Both must fill the same struct, since one loop checks the two.
    const InstanceShowData team =
        parseTeamInstance("3;25;Imp1;30;9;110;90;Hot.;Gold Coin/Iron Sword;15;2;zgjd").at(0);
    for (const InstanceShowData* data : {&demon, &team}) {
        EXPECT_EQ(data->difficulty, 3);
        EXPECT_EQ(data->bossName, "Imp");
        EXPECT_EQ(std::tie(data->bossLevel, data->needLevel, data->animation, data->scaleX, data->scaleY),
                  std::make_tuple(30, 25, 9, 110, 90));
        EXPECT_EQ(data->entriesLeft, 2);
        EXPECT_EQ(data->description, "Hot.");
        EXPECT_EQ(data->sweepFigure, 15);
        ASSERT_EQ(data->rewards.size(), 2u);
        EXPECT_EQ(data->rewards[1].name, "Iron Sword");
    }
    EXPECT_EQ(demon.rewards[0].count, 4);
    // A reward without a count stands for one piece, not for none.
    EXPECT_EQ(team.rewards[0].count, 1);
    EXPECT_EQ(team.label, "zgjd");
}

TEST(ActivityNpcData, StagedChallengeKeepsThirtyFiveStages) {
    std::string stages;
    // One stage more than are kept. Only stage 2 gets state 1, so reading the state of a neighbour
    // would show.
    for (int number = 1; number <= 36; ++number)
        stages += std::to_string(number) + "#1Stage" + std::to_string(number) + "#0#4#" +
                  (number == 2 ? "1" : "2") + "$";
    // Around the stage list stand the current stage and a second figure in front, then the reset
    // figure and the flags for reset, challenge and skip, then the label. The challenge flag alone
    // is 0, so a mix-up with either neighbour fails below.
    const HlsyShowData data = parseHlsy("2;7;" + stages + ";50;1;0;1;hlsy");
    ASSERT_EQ(data.stages.size(), 35u);
    // The name field reads 1Stage2 and is cut like a boss name. Stage 12 would not do for this
    // check: its own digit one would end the name at Stage.
    EXPECT_EQ(data.stages[1].name, "Stage2");
    EXPECT_EQ(data.stages[1].state, 1);
    EXPECT_EQ(data.stages[34].number, 35);
    EXPECT_EQ(data.stages[0].icon, 4);
    EXPECT_EQ(std::tie(data.currentStage, data.secondFigure, data.resetFigure), std::make_tuple(2, 7, 50));
    EXPECT_TRUE(data.resetAllowed);
    EXPECT_FALSE(data.challengeAllowed);
    EXPECT_TRUE(data.skipAllowed);
    EXPECT_EQ(data.label, "hlsy");
}

TEST(ActivityNpcData, DreamLandKeepsNamesWholeAndAZeroStateIsEmpty) {
    // This layout nests differently: an ampersand parts the levels from the costs and the label, a
    // semicolon the levels, a colon the fields and a bar the rewards.
    const DreamLandShowData data = parseDreamLand(
        "Ogre1King:30:7:100:100:Big.:0:Gold Coin|Iron Sword;Imp:35:9:90:90:Small.:Beaten:Gold "
        "Coin&200:5&dream");
    ASSERT_EQ(data.levels.size(), 2u);
    // Other parsers would cut this name to Ogre at the digit one.
    EXPECT_EQ(data.levels[0].bossName, "Ogre1King");
    // The state field holds text, and 0 stands for having none, so it must not be shown as the
    // character 0.
    EXPECT_EQ(data.levels[0].stateText, "");
    EXPECT_EQ(data.levels[1].stateText, "Beaten");
    EXPECT_EQ(data.levels[0].rewards.size(), 2u);
    EXPECT_EQ(data.levels[0].rewards[1].count, 1);
    EXPECT_EQ(data.levels[1].description, "Small.");
    EXPECT_EQ(std::tie(data.gold, data.ingots), std::make_tuple(200, 5));
    EXPECT_EQ(data.label, "dream");
}

TEST(ActivityNpcData, ChoicesAreLabelAndFiguresCutToTheirLimit) {
    EXPECT_EQ(choice("fmmj", 3), "fmmj,3");
    // A sweep is the plain choice with a further 1 behind it, which sets it apart from entering.
    EXPECT_EQ(sweepChoice("zgjd", 2), "zgjd,2,1");
    // The limit covers the whole text, label and figure together: a label of 120 characters alone
    // already fills it.
    EXPECT_EQ(choice(std::string(120, 'x'), 1).size(), kChoiceLimit);
}

// Gives the window tests their shared steps: have the server open an activity, ask whether a
// button can be used, pick a row.
class ActivityNpcs : public WorldTest {
protected:
    static ActivityNpcMgr& npcs() { return *ActivityNpcMgr::inst(); }

    // The kind picks the window and the layout of the body. The run afterwards lets the message
    // arrive and the window be drawn, so callers can look up widgets at once.
    void show(int kind, const std::string& body) {
        server.send({.id = 1011, .param1 = kind, .body = body});
        game.run(0.2f);
    }
    // A button counts as usable when it is both enabled and drawn bright, so one that merely looks
    // right, or merely reacts, does not pass. The path must lead to a widget that exists.
    bool usable(const std::string& path) {
        auto* button = game.find<engine::Widget>(path);
        return button->isEnabled() && button->isBright();
    }
    // Rows count from 0. The list must be named listview, which the staged challenge's is not, so
    // that window has helpers of its own further down.
    void tapRow(const std::string& window, int index) {
        game.tap(game.find<engine::ListView>(window + "/listview")->item(index));
        game.run(0.1f);
    }
};

// The hero is level 50: the first difficulty needs as much and has one entry left, the second needs 60, the
// third has no entries left.
constexpr const char* kDemonRealm =
    "1;Imp;20;50;5;100;100;1;Imps swarm.;Gold Coins=3#Healing Potion=1;10;fmmj$"
    "2;Fire Demon;40;60;8;90;90;2;Flames.;Gold Coins=6;20;fmmj$"
    "3;Demon Lord;70;50;9;80;80;0;The lord.;Gold Coins=12;30;fmmj";

TEST_F(ActivityNpcs, DemonRealmShowsDifficultiesAndSendsEnterAndSweep) {
    // Set before the window opens, because the sweep below must carry this id in its recog.
    NpcDataMgr::Inst()->setCurrentNpcId(77);
    show(3, kDemonRealm);
    ASSERT_TRUE(game.shows("fmmj_activity_npc_layer"));
    game.picture("demon_realm");
    EXPECT_EQ(game.textOf("fmmj_activity_npc_layer/panel/boss_name"), "Imp");
    EXPECT_EQ(game.textOf("panel/state_panel/label1"), tr(50500) + "1");
    EXPECT_EQ(game.find<engine::ListView>("fmmj_activity_npc_layer/listview")->itemCount(), 3);
    EXPECT_TRUE(usable("panel/btn"));

    auto* list = game.find<engine::ListView>("fmmj_activity_npc_layer/listview");
    // The colour compares the hero's level 50 with the needed level and not with the boss's. This
    // row is red although its boss is only level 40, since it needs 60; the next is green although
    // its boss is level 70.
    EXPECT_EQ(list->item(1)->get("lv")->color(), (engine::Color{255, 28, 28}));
    EXPECT_EQ(list->item(2)->get("lv")->color(), (engine::Color{120, 255, 0}));  // level equal to the need
    tapRow("fmmj_activity_npc_layer", 1);
    EXPECT_TRUE(list->item(1)->get("select")->isVisible());
    EXPECT_FALSE(list->item(0)->get("select")->isVisible());
    // Two entries are left here, so the level alone turns both buttons off.
    EXPECT_FALSE(usable("panel/btn"));
    EXPECT_FALSE(usable("panel/sweep_btn"));
    tapRow("fmmj_activity_npc_layer", 2);
    // The reverse case: the level suffices and the missing entries turn both buttons off.
    EXPECT_EQ(game.textOf("panel/state_panel/label1"), tr(50500) + "0");
    EXPECT_FALSE(usable("panel/btn"));
    EXPECT_FALSE(usable("panel/sweep_btn"));

    // Back to the one row that can be swept; the box opened next takes its figures from the
    // selected row.
    tapRow("fmmj_activity_npc_layer", 0);
    game.tap("panel/sweep_btn");
    game.run(0.1f);
    ASSERT_TRUE(game.shows("Fmmj_activity_npc_msg_layer"));
    EXPECT_EQ(game.textOf("Fmmj_activity_npc_msg_layer/text2"), "10");
    // Confirm stands left of cancel, as in every other box.
    const auto across = [&](const char* name) {
        return game.find<engine::Widget>(std::string("Fmmj_activity_npc_msg_layer/") + name)
            ->screenBounds()
            .center()
            .x;
    };
    EXPECT_LT(across("button_yes"), across("button_no"));
    game.tap("Fmmj_activity_npc_msg_layer/button_yes");
    // The body is the label, difficulty 1 and the sweep's closing 1.
    auto sweep = server.next(1011);
    EXPECT_EQ(std::tie(sweep.recog, sweep.body), std::make_tuple(77, std::string("fmmj,1,1")));
    // Confirming only sends the request. The box stays until the server reports the start of the
    // run, which then takes down the window as well.
    EXPECT_TRUE(game.shows("Fmmj_activity_npc_msg_layer"));
    server.send({.id = 942, .recog = 100, .param1 = 1, .body = "0"});  // the run starts
    game.run(0.2f);
    EXPECT_FALSE(npcs().isSweepBoxOpen(ActivityNpcMgr::kFmmjLayer));
    EXPECT_FALSE(game.shows("fmmj_activity_npc_layer"));

    // The start of the run closed the window, so it has to be shown again. Entering, unlike
    // sweeping, closes the window without waiting for an answer.
    show(3, kDemonRealm);
    game.tap("fmmj_activity_npc_layer/panel/btn");
    EXPECT_EQ(server.next(1011).body, "fmmj,1");
    game.run(0.1f);
    EXPECT_FALSE(game.shows("fmmj_activity_npc_layer"));
}

TEST_F(ActivityNpcs, TheSweepBoxOutlivesItsWindow) {
    show(7, "2;10;Witch;20;5;100;100;Cold.;Gold Coins;15;2;bscl");
    game.tap("bscl_activity_npc_layer/panel/sweep_btn");
    game.run(0.1f);
    // Closes the window by a direct call while its box is open. The box must neither vanish with
    // it nor need it: the answer still names difficulty 2.
    npcs().closeActivityNpcLayer(ActivityNpcMgr::kBsclLayer);
    game.run(0.1f);
    EXPECT_FALSE(game.shows("bscl_activity_npc_layer"));
    ASSERT_TRUE(game.shows("bscl_activity_npc_msg_layer"));
    game.tap("bscl_activity_npc_msg_layer/button_yes");
    EXPECT_EQ(server.next(1011).body, "bscl,2,1");
}

TEST_F(ActivityNpcs, ASweepWhoseRecordWentAwaySendsNothing) {
    show(3, kDemonRealm);
    tapRow("fmmj_activity_npc_layer", 1);
    // The sweep button is off for this row, as it needs level 60, so the box is opened by calling
    // the manager.
    npcs().createFmmjActivityNpcMsgLayer();
    game.run(0.1f);
    show(3, std::string(kBodyLimit, 'x'));  // refused: the records are gone, the box stays
    game.tap("Fmmj_activity_npc_msg_layer/button_yes");
    game.run(0.2f);
    // With the records emptied the selected index points at nothing, so confirming must find no
    // record and send no request.
    EXPECT_FALSE(server.sent(1011));
    // Cancelling needs no record and still closes the box.
    game.tap("Fmmj_activity_npc_msg_layer/button_no");
    game.run(0.1f);
    EXPECT_FALSE(npcs().isSweepBoxOpen(ActivityNpcMgr::kFmmjLayer));
}

TEST_F(ActivityNpcs, TheRunsStartClosesWindowAndBox) {
    struct Case {
        // The kind goes into param1 of message 1011, the tag names the layer in the manager, and
        // run is the recog of message 942 that reports the start.
        int kind, tag, run;
        std::string window;
    };
    for (const auto& [kind, tag, run, window] : {Case{6, ActivityNpcMgr::kZgjdLayer, 1600, "zgjd"},
                                                 Case{7, ActivityNpcMgr::kBsclLayer, 1700, "bscl"}}) {
        // Both kinds use the same record layout and differ in label and window name only, so one
        // body serves the two.
        show(kind, "1;10;Golem;20;5;100;100;Stone.;Gold Coins/Iron Sword;15;2;" + window);
        game.tap(window + "_activity_npc_layer/panel/sweep_btn");
        game.run(0.1f);
        ASSERT_TRUE(npcs().isSweepBoxOpen(tag)) << window;
        server.send({.id = 942, .recog = run, .body = "0"});
        game.run(0.2f);
        EXPECT_FALSE(npcs().isSweepBoxOpen(tag)) << window;
        EXPECT_FALSE(npcs().isLayerOpen(tag)) << window;
    }
}

TEST_F(ActivityNpcs, ZmgEntersWhenTheCostIsOwnedAndNotForAnUnknownItem) {
    // The hero is level 50 and owns 3 of the cost item in each row. Costs are 1, 3, 5 and 1 and
    // needed levels 25, 50, 45 and 45, so the third row can fail only by its cost, and the fourth
    // only because item 99999 is unknown.
    show(1,
         "Easy;Ogre;30;25;5;100;100;10;1;3;Gold Coins=5;zmg;An ogre.$"
         "Normal;Troll;40;50;8;90;90;10;3;3;Gold Coins=9;zmg;A troll.$"
         "Hard;Wyvern;60;45;9;80;80;10;5;3;Gold Coins=20;zmg;A wyvern.$"
         "Odd;Ghost;60;45;9;80;80;99999;1;3;Gold Coins=20;zmg;A ghost.");
    ASSERT_TRUE(game.shows("zmg_activity_npc_layer"));
    game.picture("demon_hunt");
    game.tap("zmg_activity_npc_layer/panel/money_way");
    game.run(0.1f);
    EXPECT_EQ(game.textOf("money_explain_layer/name"), "Hunt seals");
    game.picture("demon_hunt_seals");
    MoneyMgr::Inst()->closeMoneyExplainLayer();
    EXPECT_EQ(game.textOf("panel/state_panel/label2"), "Healing Potion X1");
    EXPECT_EQ(game.textOf("panel/state_panel2/label2"), "Healing Potion X3");
    tapRow("zmg_activity_npc_layer", 2);
    EXPECT_FALSE(usable("panel/btn"));  // owns 3 of 5
    tapRow("zmg_activity_npc_layer", 1);
    EXPECT_TRUE(usable("panel/btn"));  // owns as many as it costs, at the level it needs
    tapRow("zmg_activity_npc_layer", 3);
    EXPECT_EQ(game.textOf("zmg_activity_npc_layer/panel/boss_name"), "Ghost");
    EXPECT_FALSE(usable("panel/btn"));
    // Tapping the button while it is off must not reach the server.
    game.tap("zmg_activity_npc_layer/panel/btn");
    game.run(0.1f);
    EXPECT_FALSE(server.sent(1011));
    tapRow("zmg_activity_npc_layer", 1);
    game.tap("zmg_activity_npc_layer/panel/btn");
    // The choice is the row counted from 1, so row 1 sends 2; the difficulty in this layout is a
    // word and could not serve as the figure.
    EXPECT_EQ(server.next(1011).body, "zmg,2");
    game.run(0.1f);
    EXPECT_FALSE(game.shows("zmg_activity_npc_layer"));
}

TEST_F(ActivityNpcs, DreamLandShowsItsCostAndStatesAndEntersByRow) {
    show(5,
         "Ogre1King:30:5:100:100:Big.:0:Gold Coins|Healing Potion;Imp:35:8:90:90:Small.:0:Gold Coins;"
         "Mare:40:9:90:90:Dark.:Beaten:Gold Coins&20000:50&dream");
    ASSERT_TRUE(game.shows("magic_land_activity_npc_layer"));
    game.picture("dream_land_entry");
    game.tap("magic_land_activity_npc_layer/ruleBtn");
    game.run(0.1f);
    EXPECT_TRUE(game.shows("hint_layer_rule_panel"));
    HintMgr::Inst()->CloseRuleHintLayer();
    EXPECT_EQ(game.textOf("costPanel/jinbi"), "20000");
    EXPECT_EQ(game.textOf("costPanel/yuanbao"), "50");
    EXPECT_EQ(game.textOf("magic_land_activity_npc_layer/panel/boss_name"), "Ogre1King");
    // The first level shows state_panel2 in place of state_panel. The next row has the same state
    // 0 and yet shows state_panel, with an empty text, so the state does not decide which panel is
    // seen.
    EXPECT_TRUE(game.shows("panel/state_panel2"));
    EXPECT_FALSE(game.shows("panel/state_panel"));
    tapRow("magic_land_activity_npc_layer", 1);
    EXPECT_TRUE(game.shows("panel/state_panel"));
    EXPECT_EQ(game.textOf("panel/state_panel/label2"), "");
    tapRow("magic_land_activity_npc_layer", 2);
    EXPECT_EQ(game.textOf("panel/state_panel/label2"), "Beaten");
    game.tap("magic_land_activity_npc_layer/panel/btn");
    // Row 2 sends 3, and a level marked as beaten can still be entered.
    EXPECT_EQ(server.next(1011).body, "dream,3");
}

TEST_F(ActivityNpcs, ShowDataComesByEitherRoadAndABadLengthEmptiesIt) {
    server.send({.id = 1011, .param1 = 7, .body = "1;20;Golem;30;9;100;100;Cold.;Gold Coin;10;3;bscl"});
    // Waits for the records themselves and not for a window, as the test is about the stored data.
    game.runUntil([] { return !npcs().bsclData().empty(); });
    ASSERT_NE(npcs().getBsclShowDataVecByIdx(0), nullptr);
    EXPECT_EQ(npcs().getBsclShowDataVecByIdx(0)->bossName, "Golem");
    // An index past the end and a negative one both give null, so callers have to test the
    // pointer.
    EXPECT_EQ(npcs().getBsclShowDataVecByIdx(1), nullptr);
    EXPECT_EQ(npcs().getBsclShowDataVecByIdx(-1), nullptr);

    // The second road is message 942 with recog 1000, the kind again in param1. A body as long as
    // kBodyLimit is too long; the old records are dropped and not kept.
    server.send({.id = 942, .recog = 1000, .param1 = 7, .body = std::string(kBodyLimit, 'x')});
    game.runUntil([] { return npcs().bsclData().empty(); });
    EXPECT_EQ(npcs().getBsclShowDataVecByIdx(0), nullptr);
}

TEST_F(ActivityNpcs, AnotherActivityTakesTheScreenAndClosingLeavesNoWindowCurrent) {
    show(3, kDemonRealm);
    show(1, "Easy;Ogre;30;25;5;100;100;10;1;3;Gold Coins=5;zmg;An ogre.");
    // Opening one activity closes the one before it, so two of these windows never stand open
    // together in this sequence.
    EXPECT_FALSE(npcs().isLayerOpen(ActivityNpcMgr::kFmmjLayer));
    ASSERT_TRUE(game.shows("zmg_activity_npc_layer"));
    show(2, "3;1;1#Rat#0#5#1$;50;1;1;1;hlsy");
    EXPECT_FALSE(npcs().isLayerOpen(ActivityNpcMgr::kZmgLayer));
    game.tap("hlsy_activity_npc_layer/close_btn");
    game.run(0.1f);
    EXPECT_FALSE(npcs().isLayerOpen(ActivityNpcMgr::kHlsyLayer));
    // Closing must also reset the current layer type, or the interface would go on naming a window
    // that is gone.
    EXPECT_EQ(UINode::Inst()->getCurrentUILayerType(), UILayerType::None);

    show(5, "Imp:35:8:90:90:Small.:0:Gold Coins&20000:50&dream");
    game.tap("magic_land_activity_npc_layer/close_btn");
    game.run(0.1f);
    EXPECT_FALSE(game.shows("magic_land_activity_npc_layer"));
    EXPECT_EQ(UINode::Inst()->getCurrentUILayerType(), UILayerType::None);
}

TEST_F(ActivityNpcs, TheSiegeNpcAsksOnceForTheKingdomWar) {
    // This kind carries no body and opens no window here; the client answers with the empty
    // request 9010.
    server.send({.id = 1011, .param1 = 4});
    const auto request = server.next(9010);
    EXPECT_EQ(std::tie(request.recog, request.param1, request.body), std::make_tuple(0, 0, std::string()));
    // Half a second more shows that the request is not repeated.
    game.run(0.5f);
    EXPECT_FALSE(server.sent(9010));
}

TEST_F(ActivityNpcs, AChoiceGoesToTheNpcLastPicked) {
    NpcDataMgr::Inst()->setCurrentNpcId(4321);
    // No window is open: the npc id comes from NpcDataMgr at the moment of sending.
    npcs().sendChoice(choice("fmmj", 2));
    const auto request = server.next(1011);
    EXPECT_EQ(request.recog, 4321);
    EXPECT_EQ(request.body, "fmmj,2");
}

}  // namespace

namespace {

// Builds stage records for the tests below. Stages 1 and 2 get state 2, stage 6 gets state 1 and
// the others 0, so a list of eight holds each state.
std::string stages(int count) {
    std::string list;
    for (int number = 1; number <= count; ++number) {
        const int state = number == 6 ? 1 : number <= 2 ? 2 : 0;
        list +=
            std::to_string(number) + "#Boss" + std::to_string(number) + "#0#5#" + std::to_string(state) + "$";
    }
    return list;
}

class StagedChallenge : public ActivityNpcs {
protected:
    int rows() { return game.find<engine::ListView>("hlsy_activity_npc_layer/ListView")->itemCount(); }
    // Positions count from 0 across rows of six: position 7 is child 1 of row 1. The row must
    // exist.
    engine::Node* stage(int position) {
        auto* list = game.find<engine::ListView>("hlsy_activity_npc_layer/ListView");
        return list->item(position / 6)->children()[static_cast<size_t>(position % 6)].get();
    }
};

TEST_F(StagedChallenge, RowsHoldSixStagesAndAMultipleOfSixEndsWithAnEmptyRow) {
    // The number of rows is count / 6 + 1 in whole numbers: 7 stages give 2 rows, and 6 give 2 as
    // well, the second being empty. No stages still give one row.
    for (const auto& [count, rowCount] : std::vector<std::pair<int, int>>{{0, 1}, {6, 2}, {7, 2}, {13, 3}}) {
        show(2, "3;1;" + stages(count) + ";50;1;1;1;hlsy");
        ASSERT_TRUE(game.shows("hlsy_activity_npc_layer"));
        EXPECT_EQ(rows(), rowCount) << count;
    }
    game.picture("staged_challenge");
    EXPECT_EQ(game.textOf("top_text1"), "Stage reached: 3");
    EXPECT_EQ(game.textOf("reset_text"), "Resets: 50");
}

TEST_F(StagedChallenge, StagesAreMarkedByTheCurrentStageAndTheirState) {
    show(2, "3;1;" + stages(8) + ";50;1;0;1;hlsy");
    // Stages 0 to 2 reached, 0 and 1 finished; stage 5 selected though not reached.
    EXPECT_TRUE(stage(0)->get("state")->isVisible());
    // The third stage is the current one: reached, hence coloured, but not finished, hence without
    // the mark.
    EXPECT_FALSE(stage(2)->get("state")->isVisible());
    EXPECT_EQ(stage(2)->get("name_text")->color(), (engine::Color{78, 255, 0}));
    EXPECT_TRUE(stage(5)->get("state")->isVisible());
    EXPECT_EQ(stage(5)->get("Level_text")->color(), (engine::Color{255, 241, 150}));
    EXPECT_FALSE(stage(5)->get("icon")->isGrey());
    // Beyond the current stage with state 0. Positions 6 and 7 lie in the second row, so both rows
    // are covered.
    for (const int grey : {3, 4, 6, 7}) {
        EXPECT_TRUE(stage(grey)->get("icon")->isGrey()) << grey;
        EXPECT_EQ(stage(grey)->get("name_text")->color(), (engine::Color{166, 166, 166})) << grey;
    }
    EXPECT_EQ(game.textOf(stage(7)->get("Level_text")), "Stage 8");
}

TEST_F(StagedChallenge, ButtonsFollowTheFlagsAndSendTheirChoice) {
    NpcDataMgr::Inst()->setCurrentNpcId(55);
    // The three flags after the 50 are reset, challenge and skip, so only the challenge is off.
    show(2, "3;1;" + stages(8) + ";50;1;0;1;hlsy");
    EXPECT_FALSE(usable("challenge_btn"));
    game.tap("hlsy_activity_npc_layer/skip_btn");
    // Challenge, skip and reset send 1, 2 and 3. Skip and reset leave the window open for the
    // server's answer, while the challenge closes it.
    EXPECT_EQ(server.next(1011).body, "hlsy,2");
    game.tap("hlsy_activity_npc_layer/reset_btn");
    const auto reset = server.next(1011);
    EXPECT_EQ(std::tie(reset.recog, reset.body), std::make_tuple(55, std::string("hlsy,3")));
    EXPECT_TRUE(game.shows("hlsy_activity_npc_layer"));

    show(2, "4;1;" + stages(8) + ";50;0;1;0;hlsy");  // the answer redraws the open window
    EXPECT_EQ(game.textOf("top_text1"), "Stage reached: 4");
    EXPECT_FALSE(usable("reset_btn"));
    game.tap("hlsy_activity_npc_layer/challenge_btn");
    EXPECT_EQ(server.next(1011).body, "hlsy,1");
    game.run(0.1f);
    EXPECT_FALSE(game.shows("hlsy_activity_npc_layer"));
}

}  // namespace
