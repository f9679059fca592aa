/*
 * Plays missions from the server's text to the walk, talk or fight that it leads to. The text
 * fills the tracker and the quest log; a link in it or an order from the server starts a walk, and
 * the walk's target decides whether arrival ends in a talk request, the robot or nothing. The
 * tests read the outcome from isWalking, from the auto action state (0 idle, 1 walking, 2
 * fighting) and from the requests sent. They make the map changes themselves, since reaching a
 * portal's cell does not move the hero here.
 */
#include "activity/center/auto_go_to_delegate.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/teleport/transfer_mgr.h"
#include "platform/host_bridge.h"
#include "support/test_items.h"
#include "support/world_test.h"
#include "world/auto/robot_operate.h"

namespace {

// Sender of the mission texts. The fixture adds no actor with this id, yet requests for a quick
// mission have to go back to it.
constexpr int kQuestNpc = 77;
constexpr int kElder = 501;

class Missions : public WorldTest {
protected:
    // The Elder stands diagonally next to the cell (25, 32) that the text gives for him. Later
    // tests rely on these cells: a walk to (25, 32) on C001 ends in a talk, one to (31, 35) on
    // C001 or (13, 49) on C003 ends in a hunt, and (26, 33) stands in no target.
    void SetUp() override {
        WorldTest::SetUp();
        addNpc({.id = kElder, .cell = {24, 31}, .name = "Elder"});
        // Type carries the section, the quick id and the quick count. The main mission's count of
        // 0 leaves it without a quick button in the log. Its fifth target line finds no place
        // there, and the side mission has no title, so the tracker shows a bare [Side].
        say("QMission"
            "*Type|3|3|2$Title|Fire Ants$Target|<Defeat ><Ants@GotoMon,C003,13,49,Fire Ant#1002>"
            "*Type|1|1|0$Title|A New Arrival$Desc|The elder wants to see you."
            "$Target|<Odd@Dance,C001,30,35,x>\\ \\<Talk to ><Elder@GotoNpc,C001,25,32,Elder#1002>\\ \\3\\ "
            "\\4\\ \\Fifth"
            "$Item|Healing Potion:10|No Such Thing:1|Iron Sword:1"
            "*Type|2|1|1$Target|<Anything@GotoMon,C001,31,35,_GUAJI_>",
            0, kQuestNpc);
    }

    // Type 0 brings mission texts and plain talk, 2 a task to accept and 3 a task to hand in.
    void say(const std::string& text, int type = 0, int npc = kElder) {
        server.send({.id = 643, .recog = npc, .param1 = type, .body = text});
    }
    // The order gives a map and a cell but no name, so whom to meet there has to come from the
    // mission texts or from message 831.
    void autoFind(const std::string& map, int x, int y) {
        server.send({.id = 20101, .param1 = x, .param2 = y, .body = map});
    }
    void openQuestLog() { game.tap("btn_type_0_1"); }

    static MissionMgr& missions() { return *MissionMgr::Inst(); }
    static int autoAction() { return mainItemMgr::Inst()->autoActionState(); }
};

TEST_F(Missions, TrackerListsInTextOrderAndAsksForTheQuickMission) {
    const auto texts = game.texts("view_0");
    EXPECT_THAT(texts, testing::IsSupersetOf({"[Main] A New Arrival", "[Side] "}));
    EXPECT_EQ(texts.at(0), "[Bounty] Fire Ants");
    settle();
    game.picture("mission_tracker");

    game.tapText("Fire Ants");
    const auto request = server.next(1011);
    // The request goes to the sender of the mission text and names section 3 and quick id 3 of the
    // tapped entry.
    EXPECT_EQ(request.recog, kQuestNpc);
    EXPECT_EQ(request.body, "@QuickMiss,3,3");
}

TEST_F(Missions, TrackerSlidesOutAndBackOnItsMissionTab) {
    // Keeps the node found here and reads its position anew at each call, before and after the
    // slide.
    const auto left = [tracker = game.find("main_mission")] { return tracker->screenBounds().left(); };
    game.tap("btn_type_1_0");
    EXPECT_TRUE(game.shows("mission_team_btn_1"));
    game.picture("mission_tracker_no_team");

    game.tap("btn_rect");
    // Lets the slide finish, as the position is compared with its end value.
    game.run(0.4f);
    EXPECT_FLOAT_EQ(left(), -240);
    EXPECT_FALSE(missions().GetMissionLayerVisible());
    game.tap("btn_rect");
    game.run(0.4f);
    EXPECT_FLOAT_EQ(left(), 0);
    EXPECT_EQ(game.find("button_mgr")->scale().x, 1);
    // The team tab was open when the tracker slid out, but it comes back showing the missions.
    EXPECT_TRUE(game.shows("view_0"));
}

TEST_F(Missions, BattlefieldEntryHeadsTheListAcrossNewTexts) {
    missions().AddBattleUI();
    // The new text replaces the missions in the list. The entry added before it must still stand
    // first, as view_0, to take the score.
    say("QMission*Type|1|1|0$Title|Later");
    missions().UpdateBattleItem("120", "3");
    EXPECT_EQ(game.textOf("view_0/score_value"), "120");
    game.picture("mission_tracker_battle");
    missions().DeleteBattleUI();
    EXPECT_FALSE(game.shows("score_value"));
}

TEST_F(Missions, QuestLogLinkWalksToTheNpcAndTalks) {
    openQuestLog();
    game.picture("quest_log");
    // A reward's count keeps below its icon, where it cannot cover it.
    std::optional<engine::Rect> icon, count;
    for (const auto& child : game.find("award_bg_0")->children()) {
        if (dynamic_cast<engine::Image*>(child.get())) icon = child->screenBounds();
        if (dynamic_cast<engine::Text*>(child.get())) count = child->screenBounds();
    }
    // Ends the test here if the icon or the count was not found, because the lines below read both
    // optionals.
    ASSERT_TRUE(icon && count);
    EXPECT_LE(count->top(), icon->bottom() + 2);
    EXPECT_FALSE(game.shows("mission_ui/btn_0"));
    EXPECT_FALSE(game.showsText("Fifth", "mission_ui"));
    // Dance is not a command that walks, so this link leaves the hero where he is.
    game.tapText("Odd", "mission_ui");
    EXPECT_FALSE(missions().isWalking());

    game.tapText("Elder", "mission_ui");
    EXPECT_EQ(autoAction(), 1);
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(25, 32));
    // The link gives a cell and a name; the request carries the id of the NPC with that name. The
    // talk also ends the walk, so both states fall back to idle.
    EXPECT_EQ(server.next(1010).recog, kElder);
    EXPECT_FALSE(missions().isWalking());
    EXPECT_EQ(autoAction(), 0);
}

TEST_F(Missions, QuestLogOpensOneGroupAtATime) {
    openQuestLog();
    // Opening the bounties folds up the main missions. The bounty's quick count is 2, so its page
    // has the button that the main mission lacks.
    game.tapText("Bounties");
    EXPECT_FALSE(game.showsText("A New Arrival", "mission_ui"));
    game.tap("mission_ui/btn_0");
    EXPECT_EQ(server.next(1011).body, "@QuickMiss,3,3");
    EXPECT_FALSE(game.shows("mission_ui"));
}

TEST_F(Missions, ArrivalAtMonstersStartsTheRobotAndATouchStopsIt) {
    autoFind("C001", 31, 35);
    confirmSteps();
    EXPECT_TRUE(robotOperate::Inst()->isRunning());
    EXPECT_EQ(autoAction(), 2);
    // The hunt counts as under way during the fight, so isWalking stays true until the touch ends
    // it together with the robot.
    EXPECT_TRUE(missions().isWalking());

    tapCell({30, 34});
    EXPECT_FALSE(robotOperate::Inst()->isRunning());
    EXPECT_FALSE(missions().isWalking());
    EXPECT_EQ(autoAction(), 0);
}

// The robot stays behind with the map, and so does the banner that says it fights: one tap on the auto-fight
// button starts it again, and a hunt that the map change plans anew says that it walks.
TEST_F(Missions, AMapChangeEndsAutoFightAndItsBanner) {
    game.tap("func_btn_8");
    changeMap("C002", {40, 40});
    EXPECT_FALSE(robotOperate::Inst()->isRunning());
    EXPECT_FALSE(game.shows("auto_fight_banner"));
    EXPECT_EQ(autoAction(), 0);
    // The button is a toggle: had the map change left auto-fight on, this tap would switch it off
    // instead of starting the robot.
    game.tap("func_btn_8");
    EXPECT_TRUE(robotOperate::Inst()->isRunning());

    changeMap("C001", kStart);
    autoFind("C001", 31, 35);
    confirmSteps();
    ASSERT_EQ(autoAction(), 2);
    // A change to the same map id counts as well: the robot stops, and the hunt is planned again
    // from (24, 33).
    changeMap("C001", {24, 33});
    EXPECT_FALSE(robotOperate::Inst()->isRunning());
    EXPECT_TRUE(game.shows("auto_walk_banner"));
    confirmSteps();
    EXPECT_EQ(autoAction(), 2);
}

// The name may come before the walk or while it is under way, and the mission texts need not know it.
TEST_F(Missions, AnActivitysErrandTalksToTheNpcThatTheServerNamed) {
    constexpr int kHerald = 503;
    addNpc({.id = kHerald, .cell = {27, 34}, .name = "Herald"});
    for (const bool namedFirst : {true, false}) {
        // The second round must start away from (26, 33), where the first one left the hero.
        tapCell(kStart);
        confirmSteps();
        // Marks the next walk as an activity's errand; the talk at its end has to clear the mark.
        AutoGoToDelegate::inst()->isSet = true;
        if (namedFirst) server.send({.id = 831, .body = "Herald"});
        autoFind("C001", 26, 33);
        if (!namedFirst) server.send({.id = 831, .body = "Herald"});
        confirmSteps();
        EXPECT_EQ(server.next(1010).recog, kHerald) << namedFirst;
        EXPECT_FALSE(AutoGoToDelegate::inst()->isSet) << namedFirst;
    }
}

// The escort's Continue and an activity's go that names nobody: once there, nothing is left to walk to, also
// after a hunt, whose monsters are not this walk's.
TEST_F(Missions, AWalkToACellThatNamesNobodyEndsThere) {
    for (const bool errand : {true, false}) {
        // The hunt comes first so that the robot is running when the next walk starts. If the
        // hunt's target survived, the robot would fight on at (26, 33).
        autoFind("C001", 31, 35);
        confirmSteps();
        ASSERT_TRUE(robotOperate::Inst()->isRunning());
        AutoGoToDelegate::inst()->isSet = errand;
        autoFind("C001", 26, 33);
        confirmSteps();
        EXPECT_EQ(heroCell(), Cell(26, 33));
        EXPECT_FALSE(missions().isWalking()) << errand;
        EXPECT_FALSE(robotOperate::Inst()->isRunning());
        EXPECT_FALSE(AutoGoToDelegate::inst()->isSet);
        EXPECT_EQ(autoAction(), 0);
        EXPECT_FALSE(server.sent(1010));

        changeMap("C002", {40, 40});
        // Drops the steps sent so far, so that the check after the pause sees just what the map
        // change set off.
        server.takeAll(3011);
        game.run(1);
        EXPECT_FALSE(server.sent(3011)) << "the map change leads back nowhere";
        // Brings the hero back to C001 for the second round.
        changeMap("C001", {24, 33});
    }
}

// A map that the walk did not lead to is where the server has put the player, into a run for one: the walk
// ends there rather than lead them straight out. The map beyond the leg's portal goes on with it, and so does
// the target's map, where a fast fly lands.
TEST_F(Missions, AWalkEndsOnAMapThatItDidNotLeadTo) {
    // A row gives the walk's target, then the map and cell where the hero turns up. C002 lies
    // beyond the first portal from C001 to C003, so a walk to C003 goes on there and on C003
    // itself. C014 ends it, and so does C003 when the target is on C001.
    struct Case {
        const char* target;
        Cell cell;
        const char* map;
        Cell at;
        bool goesOn;
    };
    for (const auto& [target, cell, map, at, goesOn] :
         std::vector<Case>{{"C001", {31, 35}, "C003", {11, 51}, false},
                           {"C003", {13, 49}, "C014", {8, 38}, false},
                           {"C003", {13, 49}, "C002", {8, 40}, true},
                           {"C003", {13, 49}, "C003", {11, 51}, true}}) {
        changeMap("C001", kStart);
        autoFind(target, cell.x, cell.y);
        // Gets the walk under way, so that the map change interrupts one that has already sent a
        // step.
        game.run(0.5f);
        ASSERT_TRUE(server.sent(3011)) << map;
        changeMap(map, at);
        server.takeAll(3011);
        game.run(1);
        EXPECT_EQ(missions().isWalking(), goesOn) << map;
        EXPECT_EQ(server.sent(3011), goesOn) << map;
        EXPECT_EQ(autoAction() != 0, goesOn) << map;
        // The last two rows leave a walk running, which would otherwise reach into whatever
        // follows.
        missions().SetAutoMission(false);
    }
}

// A refused step on the way to a portal is planned again where it was refused, on a map that is neither the
// target's nor the one beyond the portal.
TEST_F(Missions, ARefusedStepOnTheWayToAPortalPlansTheLegAgain) {
    autoFind("C003", 13, 49);
    game.run(0.5f);
    ASSERT_TRUE(server.sent(3011));
    // Steps from before the refusal are dropped, so the check at the end proves that a new one was
    // sent after it.
    server.takeAll(3011);
    server.sendLine("+FAIL/0");
    // Puts the hero back on kStart, the cell from which the leg is planned again.
    server.send({.id = 28, .recog = kHeroId, .param1 = kStart.x, .param2 = kStart.y, .param3 = 2});
    game.run(1);
    EXPECT_TRUE(missions().isWalking());
    EXPECT_TRUE(server.sent(3011));
}

// An activity's go marks its own walk to the NPC that the server named: ended before it gets there, by a
// touch or by the map change to a run, or never begun, the go leaves no mark on a hunt after it.
TEST_F(Missions, AnActivitysGoEndsWithItsWalk) {
    // Stands diagonally next to the hunt's cell (31, 35), so a hunt mistaken for an errand would
    // have an NPC close by to talk to.
    addNpc({.id = 502, .cell = {30, 36}, .name = "Fire Ant"});
    // 0 ends the walk by a touch, 1 by a change to a map it did not lead to, and 2 sets the mark
    // without starting a walk.
    for (const int ending : {0, 1, 2}) {
        changeMap("C001", kStart);
        AutoGoToDelegate::inst()->isSet = true;
        if (ending != 2) {
            server.send({.id = 831, .body = "Elder"});
            autoFind("C001", 26, 33);
            game.run(0.5f);
            if (ending == 0) tapCell(kStart);
            if (ending == 1) changeMap("C003", {11, 51});
            EXPECT_FALSE(missions().isWalking()) << ending;
            EXPECT_FALSE(AutoGoToDelegate::inst()->isSet) << ending;
            changeMap("C001", kStart);
        }
        // Clears earlier talk requests, so that the check below speaks for the hunt alone.
        server.takeAll(1010);
        autoFind("C001", 31, 35);
        confirmSteps();
        EXPECT_TRUE(robotOperate::Inst()->isRunning()) << ending;
        EXPECT_EQ(autoAction(), 2) << ending;
        EXPECT_FALSE(server.sent(1010)) << ending;
        EXPECT_FALSE(AutoGoToDelegate::inst()->isSet) << ending;
        missions().SetAutoMission(false);
    }
}

TEST_F(Missions, AWalkTwoMapsAwayGoesPortalByPortal) {
    autoFind("C003", 13, 49);
    // The count is the number of maps still ahead: 2 on C001, 1 on C002, and no count on C003.
    EXPECT_THAT(game.textOf("mapCount"), testing::HasSubstr("2"));
    // The count stands on a strip of its own under the middle of the banner, so that the names of the world
    // below it cannot run into it.
    const engine::Rect banner = game.find("auto_walk_banner")->screenBounds();
    const engine::Rect strip = game.find("mapCountStrip")->screenBounds();
    const engine::Rect count = game.find("mapCount")->screenBounds();
    EXPECT_NEAR(strip.center().x, banner.center().x, 1);
    EXPECT_LE(strip.top(), banner.bottom() + 1);
    // Two opposite corners inside the strip mean that the whole count is inside.
    EXPECT_TRUE(strip.contains(count.origin) && strip.contains(count.at(1, 1)));
    settle();
    game.picture("mission_walk");
    confirmSteps();
    // This is the portal's cell on the way to C002. The walk waits here until the map changes.
    EXPECT_EQ(heroCell(), Cell(50, 36));

    changeMap("C002", {66, 15});
    EXPECT_THAT(game.textOf("mapCount"), testing::HasSubstr("1"));
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(69, 13));
    // The monsters belong to C003, so reaching the portal's cell on C002 must not start the robot.
    EXPECT_FALSE(robotOperate::Inst()->isRunning());

    changeMap("C003", {11, 51});
    EXPECT_FALSE(game.shows("mapCount"));
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(13, 49));
    EXPECT_TRUE(robotOperate::Inst()->isRunning());
}

TEST_F(Missions, ATapOnAnNpcTheJoystickOrATeleportEndsTheWalkUnderWay) {
    autoFind("C003", 13, 49);
    game.run(1);
    // Takes out the steps sent before the tap; there must be some, or there was no walk for the
    // tap to end.
    const auto stepped = server.takeAll(3011).size();
    tapActor(kElder);
    EXPECT_EQ(server.next(1010).recog, kElder);
    EXPECT_GT(stepped, 0U);
    EXPECT_LE(confirmSteps().size(), 1U) << "the hero stops within the step it was taking";
    EXPECT_FALSE(missions().isWalking());

    autoFind("C003", 13, 49);
    // A point on the joystick, counted from the corner of the visible area. Moving 40 units to the
    // left from there pushes the stick.
    const engine::Vec2 stick = engine::stage::visibleRect().origin + engine::Vec2(168, 158);
    game.pressAt(stick);
    game.moveTo(stick + engine::Vec2(-40, 0));
    game.run(1);
    game.release();
    confirmSteps();
    EXPECT_FALSE(missions().isWalking());
    EXPECT_EQ(autoAction(), 0);
    changeMap("C001", {24, 33});
    game.run(1);
    EXPECT_FALSE(server.sent(3011)) << "the map change leads back nowhere";

    autoFind("C003", 13, 49);
    TransferMgr::inst()->createTransferLayer();
    game.tap("destination_8/button");
    EXPECT_EQ(server.next(5186).recog, 8);
    EXPECT_FALSE(missions().isWalking());
    // C002 is the next map on the way to C003, so a walk that had survived the teleport would go
    // on here.
    changeMap("C002", {40, 40});
    server.takeAll(3011);
    game.run(1);
    EXPECT_FALSE(server.sent(3011)) << "the map change leads nowhere";
    EXPECT_EQ(autoAction(), 0);
}

TEST_F(Missions, ASecondPauseKeepsTheStoredWalk) {
    autoFind("C001", 25, 32);
    missions().MissionPause();
    // The first pause has stored the walk to the Elder. The second finds no walk under way and
    // must not store that over it.
    missions().MissionPause();
    // A hunt between pause and continue leaves the stored walk alone and must not talk to the
    // Elder on its behalf.
    autoFind("C001", 31, 35);
    confirmSteps();
    EXPECT_FALSE(server.sent(1010));

    missions().MissionContinue();
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(25, 32));
    EXPECT_EQ(server.next(1010).recog, kElder);
}

TEST_F(Missions, FastFlyNeedsAFeatherAndNamesTheWalksEnd) {
    autoFind("C003", 13, 49);
    // Without an item of type 266 in the bag, the button brings a message instead of a flight.
    game.tap("flyBtn");
    EXPECT_TRUE(game.runUntil([this] { return game.showsString(50301); }));

    harness::fillBag(server, {{.id = 9, .type = 266}, {.id = 4, .type = 266}});
    game.tap("flyBtn");
    // This touch ends the walk right after the button was tapped. One request must still go out,
    // with the target that the walk had at that tap.
    tapCell({29, 34});
    game.run(1);
    const auto requests = server.takeAll(1006);
    ASSERT_EQ(requests.size(), 1U);
    // The item with id 4 is used, although 9 comes first in the list sent to the bag.
    EXPECT_EQ(requests[0].recog, 4);
    EXPECT_EQ(requests[0].decoded(), "C003,13,49");
}

TEST_F(Missions, TaskWindowAcceptsAndHandsIn) {
    std::vector<int64_t> reported;
    // Collects both ids of a quest message, the ended quest first. Opening the task yields -1, as
    // none came before it, and then 7 from its $Nid field.
    platform::HostBridge::Inst()->setObserver([&](const platform::HostMessage& message) {
        if (message.name != "onQuestIDChanged") return;
        for (const char* key : {"quest_id_end", "quest_id_begin"})
            reported.push_back(*platform::numberOf(message.values, key));
    });
    tapActor(kElder);
    // The first part holds the name, then the target and its rewards. Nothing is not a known item,
    // so reward_2 stays away while the sword keeps its number as reward_3. The text after $Nid
    // does not reach the window.
    const std::string task =
        "Elder/Defeat Goblin x 3|Gold Coins:200|Nothing:1|Iron Sword:1$Txt|Goblins are raiding the "
        "meadow.$Nid|7$Txt|Unread";
    say(task, 2);
    say("Other$Txt|Ignored while a task is open");
    EXPECT_EQ(game.textOf("npc_describe"), "     Goblins are raiding the meadow.");
    EXPECT_EQ(game.textOf("npc_target"), "Defeat Goblin x 3");
    EXPECT_TRUE(game.shows("reward_3"));
    EXPECT_FALSE(game.shows("reward_2"));
    // A count of several digits keeps below its icon, inside its cell.
    const engine::Rect coins = game.find("reward_1")->screenBounds();
    const engine::Rect count = game.find("reward_1/num")->screenBounds();
    EXPECT_LE(count.top(), coins.bottom() + 2);
    EXPECT_TRUE(game.find("bg_image_1")->screenBounds().contains(count.at(1, 0)));
    EXPECT_THAT(reported, testing::ElementsAre(-1, 7));
    // The observer writes to a local vector, so it has to leave the shared bridge before the test
    // returns.
    platform::HostBridge::Inst()->setObserver({});
    game.tap("appect");
    const auto request = server.next(1011);
    EXPECT_EQ(request.recog, kElder);
    EXPECT_EQ(request.body, "@ActMiss,1");

    // A task that arrives while the dialogs are hidden is kept, and its window appears once they
    // are shown again. Handing in answers @ActMiss,2 where accepting answers @ActMiss,1.
    missions().SetTalkDlgVisible(false);
    say(task, 3);
    EXPECT_FALSE(game.shows("appect"));
    missions().SetTalkDlgVisible(true);
    game.tapString(30526);
    EXPECT_EQ(server.next(1011).body, "@ActMiss,2");
    EXPECT_FALSE(game.shows("appect"));
}

TEST_F(Missions, DialogueLaysOptionsOutInTwoColumnsAndReachesThemAll) {
    // Eight tags carry a command and become options; the question has none and stays text.
    say("Elder/items$Txt|<Where to?><North@n><East@e><South@s>$Txt|<1@a><2@b><3@c><4@d><Last@last>");
    const auto options = game.findAll("ScrollView/point");
    ASSERT_EQ(options.size(), 8U);
    // Columns lie 235 apart and rows 50, with y growing upward: the third option is to the right
    // of the second and directly below the first.
    EXPECT_EQ(options[2]->position() - options[1]->position(), engine::Vec2(235, 0));
    EXPECT_EQ(options[2]->position() - options[0]->position(), engine::Vec2(0, -50));
    EXPECT_TRUE(game.showsText("Where to?", "npc_dialogur"));
    game.tapText("Last");
    EXPECT_EQ(server.next(1011).body, "@last");
    EXPECT_FALSE(game.shows("npc_dialogur"));
}

TEST_F(Missions, AnNpcsWindowsCloseWhenTheMapChangesUnderThem) {
    say("Elder$Txt|<Enter@enter>");
    // Moves the hero within C001, the map he is already on.
    server.send({.id = 634, .param1 = 30, .param2 = 34, .body = "C001"});
    game.run(0.1f);
    EXPECT_TRUE(game.shows("npc_dialogur")) << "a move within the map keeps it";
    changeMap("C002", {40, 40});
    EXPECT_FALSE(game.shows("npc_dialogur"));

    changeMap("C001", kStart);
    say("Elder/Defeat Goblin x 3|Gold Coins:200$Txt|Goblins.", 2);
    EXPECT_TRUE(game.shows("appect"));
    changeMap("C002", {40, 40});
    EXPECT_FALSE(game.shows("appect"));
    // A task window still held as open would swallow this text, as TaskWindowAcceptsAndHandsIn
    // shows.
    say("Elder$Txt|Hello");
    EXPECT_TRUE(game.shows("npc_dialogur")) << "the windows are forgotten, not only hidden";
}

TEST_F(Missions, ATextThatTheParserRefusesOpensNothing) {
    // Leaves an accepted talk behind, so that a refused text would have old content to open again
    // by mistake.
    say("Elder$Txt|Hello");
    game.tap("Panel/close");
    say("No lines");
    // The second refusal is for length: the form is right, but the text runs past 2048 characters.
    say("Elder$Txt|" + std::string(2048, 'a'));
    EXPECT_FALSE(game.shows("npc_dialogur"));
}

}  // namespace
