/*
 * Plays the side panels that take the place of the mission tracker: those of the timed runs, and
 * the arena's waiting and fight rooms. Messages open and update a panel, game time moves its
 * clock, and the tests read texts, bars and layers back from the screen. Clocks and party bars
 * change on whole seconds, so a check made right after a message sees the state before the first
 * tick. The panels belong to shared managers, so the fixture closes them after each test.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "activity/instances/run_mgrs.h"
#include "activity/pvp/pvp_mgr.h"
#include "activity/pvp/pvp_room_panels.h"
#include "common/tables/string_table.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "support/world_test.h"
#include "world/animation/actor_sequence_frame_anim.h"

namespace {

using engine::Bar;
using engine::ListView;
using engine::Text;

// A member record of the team list: name, job, sex, level, guild, leader flag, worn items, map.
std::string member(std::string_view name, int job, int level, int leader) {
    // Each field ends with a slash, the last one too, so records can be joined by plain
    // concatenation. Torvald at job 1 and level 42 becomes Torvald/1/0/42/Dawnguard/0/0/0/C001/0/.
    return fmt::format("{}/{}/0/{}/Dawnguard/{}/0/0/C001/0/", name, job, level, leader);
}

class SidePanels : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The tracker comes with the first missions; the panels stand in its place.
        server.send({.id = 643, .body = "QMission*Type|1|1|0$Title|A New Arrival"});
        ASSERT_TRUE(game.shows("main_mission"));
    }
    void TearDown() override {
        for (instances::RunMgr* run : {static_cast<instances::RunMgr*>(DemonMgr::Inst()),
                                       static_cast<instances::RunMgr*>(TownMgr::Inst()),
                                       static_cast<instances::RunMgr*>(ZgjdMgr::Inst())}) {
            run->ClosePromptLayer();
            run->CloseTimerLayer();
        }
        arena().ClosePromptLayer();
        arena().CloseTeamInfoLayer();
        arena().CloseTeamInfoAndAttackLayer();
        // The base goes last, so that the layers are closed while its fixture is still up.
        WorldTest::TearDown();
    }

    static PvpMgr& arena() { return *PvpMgr::Inst(); }

    void joinParty() {
        // The message carries the whole team: a later 667 with fewer records drops the others.
        server.send({.id = 667, .body = member(kHeroName, 0, 50, 1) + member("Torvald", 1, 42, 0)});
    }
    void startDemonRun(const std::string& body) {
        // Param1 is 1 for the demon run, and param2 gives the kind of news: 0 starts the run, 1
        // updates the count, 2 ends it, 4 sets the exit pulsing. In a start body such as 0#2#10#90
        // the last three fields are the count, the goal and the seconds.
        server.send({.id = 942, .recog = 100, .param1 = 1, .param2 = 0, .body = body});
    }

    // The row of a member in the list of the panel's party page.
    engine::Node* rowOf(const std::string& list, const std::string& name) const {
        // A missing list and an absent member both come back as null. The row belongs to the list,
        // so look it up again once the list may have been rebuilt.
        auto* rows = game.find<ListView>(list);
        for (int index = 0; rows && index < rows->itemCount(); ++index) {
            if (nameLabel(rows->item(index), name)) return rows->item(index);
        }
        return nullptr;
    }
    static Text* nameLabel(engine::Node* row, const std::string& name) {
        for (const auto& child : row->children()) {
            auto* text = dynamic_cast<Text*>(child.get());
            if (text && text->text() == name) return text;
        }
        return nullptr;
    }
    static float health(engine::Node* row) { return row->find<Bar>("team_hp_bar")->percent(); }
    static bool greyed(engine::Node* row) { return row->find<Bar>("team_hp_bar_none")->isVisible(); }
};

TEST_F(SidePanels, ARunShowsItsGoalCountAndClockInPlaceOfTheTracker) {
    startDemonRun("0#2#10#90");
    EXPECT_FALSE(game.shows("main_mission"));
    EXPECT_TRUE(game.showsString(31004, "demon_timer_ui"));
    EXPECT_EQ(game.textOf("demon_timer_ui/number"), "2/10");
    // Each second shows what was left before it.
    game.run(1);
    EXPECT_EQ(game.textOf("demon_timer_ui/timer"), tr(31002, 1, 30));
    game.run(1);
    EXPECT_EQ(game.textOf("demon_timer_ui/timer"), tr(31002, 1, 29));
    server.send({.id = 942, .recog = 100, .param1 = 1, .param2 = 1, .body = "7"});
    // The update carries the count alone; the goal of 10 is kept from the start.
    EXPECT_EQ(game.textOf("demon_timer_ui/number"), "7/10");
    game.picture("demon_run_panel");

    // The last thirty seconds are told in hint lines.
    startDemonRun("0#7#10#31");
    // Starting at 31 puts the first tick just above the limit and the second one on it, so both
    // sides are seen.
    game.run(1);
    EXPECT_EQ(game.textOf("demon_timer_ui/timer"), tr(31002, 0, 31));
    EXPECT_FALSE(game.showsText(tr(31007, 30)));
    game.run(1);
    EXPECT_TRUE(game.showsText(tr(31007, 30)));
    EXPECT_EQ(game.textOf("demon_timer_ui/timer"), tr(31002, 0, 30));

    // A count-down of nothing leaves the clock as it was.
    startDemonRun("0#7#10#0");
    game.run(2);
    EXPECT_EQ(game.textOf("demon_timer_ui/timer"), tr(31002, 0, 30));

    server.send({.id = 942, .recog = 100, .param1 = 1, .param2 = 2, .body = "0"});
    EXPECT_FALSE(game.shows("demon_timer_ui"));
    EXPECT_TRUE(game.shows("main_mission"));
}

TEST_F(SidePanels, EachRunNamesItsGoalFromItsOwnTexts) {
    server.send({.id = 942, .recog = 1600, .param1 = 0, .param2 = 0, .body = "1#4#60"});
    EXPECT_TRUE(game.showsString(60001, "zgjd_timer_ui"));
    EXPECT_EQ(game.textOf("zgjd_timer_ui/number"), "4");
    server.send({.id = 942, .recog = 1600, .param1 = 0, .param2 = 1, .body = "5"});
    EXPECT_EQ(game.textOf("zgjd_timer_ui/number"), "5");
    server.send({.id = 942, .recog = 1600, .param1 = 0, .param2 = 2, .body = "0"});

    // The town run counts nothing, so its body holds two fields and the number stays hidden; its
    // 120 seconds show as 2 and 0.
    server.send({.id = 942, .recog = 100, .param1 = 2, .param2 = 0, .body = "2#120"});
    EXPECT_TRUE(game.showsString(31102, "town_timer_ui"));
    EXPECT_FALSE(game.shows("town_timer_ui/number"));
    game.run(1);
    EXPECT_EQ(game.textOf("town_timer_ui/timer"), tr(31002, 2, 0));
    game.picture("town_run_panel");
}

TEST_F(SidePanels, ARunPanelSlidesByItsWidthAsksToLeaveAndPulsesOnceRewarded) {
    startDemonRun("0#2#10#90");
    // The reference is used to the end of the test, so nothing in between may close the run.
    RunTimerLayer& panel = *DemonMgr::Inst()->GetTimerLayer();
    const float home = panel.position().x;
    game.tap("demon_timer_ui/tab_l");
    game.run(0.5f);
    EXPECT_FLOAT_EQ(panel.position().x, home - panel.GetSize().width);
    // Without this, a panel of width 0 would pass the check above by not moving at all.
    EXPECT_GT(panel.GetSize().width, 0);
    // Only the tab stands out over the edge of the screen.
    EXPECT_FALSE(game.shows("demon_timer_ui"));
    game.tap("tab_r");
    game.run(0.5f);
    EXPECT_FLOAT_EQ(panel.position().x, home);

    game.tap("demon_timer_ui/close");
    EXPECT_NE(DemonMgr::Inst()->GetPromptLayer(), nullptr);
    DemonMgr::Inst()->ClosePromptLayer();

    EXPECT_EQ(panel.exitAnim(), nullptr);
    server.send({.id = 942, .recog = 100, .param1 = 1, .param2 = 4, .body = "0"});
    ASSERT_NE(panel.exitAnim(), nullptr);
    EXPECT_TRUE(panel.exitAnim()->isPlaying());
    game.tap("image_no");
    game.run(0.3f);
    game.picture("demon_run_exit_pulse");
}

TEST_F(SidePanels, ThePartyPageFollowsHealthAndOpensTheMenuOnOthers) {
    joinParty();
    addPlayer({.id = 2001, .cell = {30, 33}, .name = "Torvald", .hp = 50, .maxHp = 200});
    startDemonRun("0#2#10#90");
    game.tap("demon_timer_ui/team_");
    EXPECT_FALSE(game.shows("demon_timer_ui/info"));
    game.run(1);
    engine::Node* own = rowOf("demon_timer_ui/team/team", kHeroName);
    engine::Node* other = rowOf("demon_timer_ui/team/team", "Torvald");
    ASSERT_TRUE(own && other);
    EXPECT_FLOAT_EQ(health(own), 80);
    EXPECT_FLOAT_EQ(health(other), 25);
    game.picture("demon_run_party");

    game.tap(own);
    EXPECT_FALSE(game.shows("action_menu"));
    game.tap(other);
    EXPECT_TRUE(game.shows("action_menu"));
    EXPECT_TRUE(DemonMgr::Inst()->GetTimerLayer()->party().isSelected("Torvald"));
    EXPECT_FALSE(DemonMgr::Inst()->GetTimerLayer()->party().isSelected(kHeroName));

    // Out of view the row greys; the member chosen last may leave the team before the next choice.
    removeActor(2001);
    game.run(1);
    other = rowOf("demon_timer_ui/team/team", "Torvald");
    EXPECT_TRUE(greyed(other));
    EXPECT_EQ(nameLabel(other, "Torvald")->opacity(), 100);
    // Torvald is still the chosen member when he leaves, so the tap on the hero's row has to
    // replace a choice whose row is gone.
    server.send({.id = 667, .body = member(kHeroName, 0, 50, 1)});
    game.tap("demon_timer_ui/image_no");
    game.tap("demon_timer_ui/team_");
    EXPECT_EQ(rowOf("demon_timer_ui/team/team", "Torvald"), nullptr);
    game.tap(rowOf("demon_timer_ui/team/team", kHeroName));
    EXPECT_TRUE(DemonMgr::Inst()->GetTimerLayer()->party().isSelected(kHeroName));
}

TEST_F(SidePanels, AHealthOfNoMaximumShowsAnEmptyBar) {
    hero.maxHp = 0;
    sendProperties();
    joinParty();
    server.send({.id = 6110, .recog = 3, .param1 = 2, .param2 = 5, .param3 = 90});
    game.tap("pvp_wait_ui/team_");
    // The bar is empty before the first tick anyway; this second makes the panel work the value
    // out with a maximum of 0. Plain division would not give 0 here, and a NaN fails the
    // comparison.
    game.run(1);
    EXPECT_FLOAT_EQ(health(rowOf("pvp_wait_ui/team_list", kHeroName)), 0);
}

TEST_F(SidePanels, TheWaitingRoomCountsToTheNextFightAndKeepsRowsOutOfView) {
    joinParty();
    server.send({.id = 6110, .recog = 3, .param1 = 2, .param2 = 5, .param3 = 90});
    EXPECT_FALSE(game.shows("main_mission"));
    EXPECT_EQ(game.textOf("pvp_wait_ui/win_number"), "3");
    EXPECT_EQ(game.textOf("pvp_wait_ui/number"), "2/5");
    // The clock and the bars wait for the first second: the clock shows nothing, the party's bars are empty.
    EXPECT_EQ(game.textOf("pvp_wait_ui/timer"), "");
    game.tap("pvp_wait_ui/team_");
    engine::Node* own = rowOf("pvp_wait_ui/team_list", kHeroName);
    ASSERT_NE(own, nullptr);
    EXPECT_FLOAT_EQ(health(own), 0);
    game.run(1);
    EXPECT_FLOAT_EQ(health(own), 80);
    game.tap("pvp_wait_ui/image_no");
    // Unlike the demon run's clock, this one has already taken the second off: 90 reads 1:29 after
    // one tick.
    EXPECT_EQ(game.textOf("pvp_wait_ui/timer"), "1:29");
    game.picture("pvp_waiting_room");

    // The party was built with the panel; a member out of view keeps what the row showed.
    game.tap("pvp_wait_ui/team_");
    engine::Node* other = rowOf("pvp_wait_ui/team_list", "Torvald");
    ASSERT_NE(other, nullptr);
    game.run(1);
    // Torvald is in the team, but no actor was added for him. The demon run's page greys such a
    // row and sets the name to opacity 100; here the name stays at 255.
    EXPECT_FALSE(greyed(other));
    EXPECT_EQ(nameLabel(other, "Torvald")->opacity(), 255);
    game.picture("pvp_waiting_room_party");

    game.tap("pvp_wait_ui/image_no");
    // With the two single seconds above this makes 91, one more than the 90 sent, so the clock
    // must stop at zero.
    game.run(89);
    EXPECT_EQ(game.textOf("pvp_wait_ui/timer"), "0:00");

    // The fight room takes its place, and a new waiting room the fight room's.
    server.send({.id = 6111, .recog = 7, .param1 = 30});
    EXPECT_EQ(arena().GetTeamInfoLayer(), nullptr);
    ASSERT_NE(arena().GetAttackLayer(), nullptr);
    server.send({.id = 6110, .recog = 4, .param1 = 3, .param2 = 5, .param3 = 60});
    EXPECT_EQ(arena().GetAttackLayer(), nullptr);
    EXPECT_EQ(game.textOf("pvp_wait_ui/win_number"), "4");
    server.send({.id = 6114});
    EXPECT_EQ(arena().GetTeamInfoLayer(), nullptr);
    EXPECT_TRUE(game.shows("main_mission"));
}

TEST_F(SidePanels, AFallenPlayerHearsTheRevivesOnceAndThenHowTheFightEnds) {
    struct Case {
        bool party;
        int text;
    };
    for (const Case& c : {Case{true, 40201}, Case{false, 40203}}) {
        if (c.party) joinParty();
        server.send({.id = 6111, .recog = 7, .param1 = 30});
        EXPECT_EQ(game.textOf("pvp_attack_ui/pop_number"), "7");
        EXPECT_TRUE(game.showsString(40200, "pvp_attack_ui"));
        EXPECT_EQ(game.textOf("pvp_attack_ui/timer"), "");
        // Alive, the hero hears no revives and the line keeps telling of the fight.
        game.run(8);
        // Eight seconds are more than the seven revives would take if they were counted for a
        // living hero.
        EXPECT_EQ(game.textOf("pvp_attack_ui/timer"), "0:22");
        for (int revives = 6; revives >= 0; --revives)
            EXPECT_FALSE(game.showsText(tr(30816, revives))) << revives;
        EXPECT_TRUE(game.showsString(40200, "pvp_attack_ui/tishi"));
        setHp(0, 0);
        // The revives are counted on the clock's seconds, not on the room's news.
        server.send({.id = 6111, .recog = 7, .param1 = 30});
        EXPECT_FALSE(game.showsText(tr(30816, 6)));
        // The 7 of the message is first told as 6, one tick after the death, and 0 comes on the
        // seventh tick, together with the closing text.
        for (int revives = 6; revives >= 0; --revives) {
            game.run(1);
            EXPECT_TRUE(game.showsText(tr(30816, revives))) << revives;
        }
        EXPECT_TRUE(game.showsString(c.text, "pvp_attack_ui/tishi"));
        game.picture(c.party ? "pvp_fight_room_out" : "pvp_fight_room_alone");
        game.run(3);
        EXPECT_FALSE(game.showsText(tr(30816, 5)));
        // Puts back what the next round starts from: no room, no team, a living hero, and six
        // seconds for the old hints to go, because that round first checks that none of them
        // shows.
        arena().CloseTeamInfoAndAttackLayer();
        server.send({.id = 667, .body = ""});
        setHp(800, 300);
        game.run(6);
    }
}

TEST_F(SidePanels, AResultBeforeTheLastReviveKeepsItsText) {
    joinParty();
    server.send({.id = 6111, .recog = 7, .param1 = 30});
    setHp(0, 0);
    game.run(2);
    server.send({.id = 6112, .recog = 2, .param1 = 5});
    EXPECT_TRUE(game.showsString(40202, "pvp_attack_ui/tishi"));
    EXPECT_TRUE(arena().resultReceived());
    // Two ticks before and five here make seven, the tick on which the revives run out and the
    // closing text would come; the result's text has to hold against it. The same five seconds,
    // sent in param1, clear the result's mark.
    game.run(5);
    EXPECT_FALSE(arena().resultReceived());
    EXPECT_TRUE(game.showsString(40202, "pvp_attack_ui/tishi"));

    server.send({.id = 6112, .recog = 4, .param1 = 5});
    EXPECT_EQ(game.textOf("pvp_attack_ui/tishi"), tr(0));
}

TEST_F(SidePanels, ASecondDeathDoesNotLengthenTheNotice) {
    server.send({.id = 6111, .recog = 7, .param1 = 30, .param2 = 1});
    EXPECT_TRUE(game.shows("pvp_dead_ui"));
    game.picture("pvp_death_notice");
    game.run(1);
    server.send({.id = 6111, .recog = 7, .param1 = 29, .param2 = 1});
    // This adds up to 2.05 seconds since the first death. Had the second message started the
    // notice over, just 1.05 of them would count and it would still be up.
    game.run(1.05f);
    EXPECT_FALSE(game.shows("pvp_dead_ui"));
    EXPECT_EQ(arena().GetDeadLayer(), nullptr);
}

TEST_F(SidePanels, LeavingTheArenaAsksFirstAndThenClosesBothRooms) {
    server.send({.id = 6111, .recog = 7, .param1 = 30});
    game.tap("pvp_attack_ui/close");
    ASSERT_TRUE(game.shows("pvp_prompt_ui"));
    const engine::Rect box = game.find<engine::Widget>("pvp_prompt_ui/Panel")->screenBounds();
    const engine::Rect screen = engine::stage::visibleRect();
    // The offsets are a fifth and a fourth of the visible area, counted from its origin, so the
    // check also holds where that origin is not 0.
    EXPECT_FLOAT_EQ(box.origin.x, screen.origin.x + screen.size.width / 5);
    EXPECT_FLOAT_EQ(box.origin.y, screen.origin.y + screen.size.height / 4);
    game.picture("pvp_leave_box");
    game.tap("pvp_prompt_ui/button_no");
    EXPECT_FALSE(game.shows("pvp_prompt_ui"));
    game.tap("pvp_attack_ui/close");
    game.tap("pvp_prompt_ui/close");
    EXPECT_FALSE(game.shows("pvp_prompt_ui"));
    // Neither the no button nor the close button may send the leave request.
    EXPECT_FALSE(server.sent(5281));

    game.tap("pvp_attack_ui/close");
    game.tap("pvp_prompt_ui/button_yes");
    EXPECT_EQ(server.next(5281).recog, 0);
    // The server sends nothing in between: the yes button itself closes both the room and the box.
    EXPECT_EQ(arena().GetAttackLayer(), nullptr);
    EXPECT_EQ(arena().GetPromptLayer(), nullptr);
    EXPECT_TRUE(game.shows("main_mission"));
}

}  // namespace
