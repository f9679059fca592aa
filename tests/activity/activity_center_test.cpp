/*
 * Tests the activity window and its popups from the outside. Each test plays the server by sending
 * message bodies, taps widgets by name and then compares what is shown and which requests came
 * back. Most go through the fixture's open, which brings the window up with a known list, and
 * through sent, which empties the queue of requests. An expectation on sent therefore covers just
 * the steps since the last call, and a request left unread would turn up in the next one.
 */
#include "activity/center/activity_layer.h"
#include "activity/center/activity_mgr.h"
#include "activity/center/auto_go_to_delegate.h"
#include "activity/field_boss/field_boss_mgr.h"
#include "base/format.h"
#include "common/kit/ui_paths.h"
#include "common/tables/string_table.h"
#include "engine/io/resources.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "support/world_test.h"

namespace {

// id;tab;-;-;level;name;-;open;state;total;done;action
constexpr const char* kDaily =
    "0;0;0;0;1;Progress;0;0;-;0;0;0*4;0;0;0;10;Escort;0;1;-;3;1;1*5;0;0;0;80;Tower;0;0;-;5;0;0*"
    "6;0;0;0;5;Hunt;0;1;-;2;0;0";
// The ids arrive in rising order, so a test can tell the window's order from the server's. For a
// player of level 30, Raid (15) is out of reach with its level 90, and Castle (14) is the entry
// whose open field is 0.
constexpr const char* kTimed =
    "10;1;0;0;14;Brawl;0;1;Open now;1;0;1*14;1;0;0;20;Castle;0;0;Sun;1;0;0*15;1;0;0;90;Raid;0;1;Fri;1;0;0*"
    "16;1;0;0;12;War;0;1;Sat;1;0;0";

class ActivityCenter : public WorldTest {
protected:
    static ActivityMgr& activities() { return *ActivityMgr::inst(); }

    // The three numbers of a request that the tests care about. The defaulted comparison lets
    // whole vectors be compared, so a missing, additional or misplaced request fails as well.
    struct Sent {
        int recog, param1, param2;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> sent() {
        std::vector<Sent> all;
        for (const auto& request : server.takeAll(5187))
            all.push_back({request.recog, request.param1, request.param2});
        return all;
    }

    // Brings the window up at level 30 and answers its first request. With tab 1 and activity 10
    // the window must ask for {1, 0, 0}, the list, and {20, 10, 0}, the activity. It stays busy
    // until the list has come. Both requests are consumed here, so the test that follows starts
    // with an empty queue.
    void open(int tab = 0, int activity = 0) {
        setLevel(30);
        activities().SetFirstShowUIState(tab, activity);
        activities().createActivityLayer();
        EXPECT_TRUE(game.isBusy());
        EXPECT_EQ(sent(), (std::vector<Sent>{{tab, 0, 0}, {20, activity, 0}}));
        server.send({.id = 5187, .recog = tab, .body = tab == 0 ? kDaily : kTimed});
        EXPECT_FALSE(game.isBusy());
    }

    // Looks the row up by its tag, since its place depends on the window's sorting. An unknown id
    // is recorded as a failure and nothing is tapped.
    void tapRow(int id) {
        auto* list = game.find<engine::ListView>("activity_layer_ui/listview");
        for (int index = 0; index < list->itemCount(); ++index) {
            if (list->item(index)->tag() == id) return game.tap(list->item(index));
        }
        ADD_FAILURE() << "no row " << id;
    }

    // Collects every marked row instead of the first, so a mark left behind on an earlier row
    // shows up too.
    std::vector<int> marked() {
        std::vector<int> ids;
        auto* list = game.find<engine::ListView>("activity_layer_ui/listview");
        for (int index = 0; index < list->itemCount(); ++index) {
            if (list->item(index)->find("select_img")->isVisible()) ids.push_back(list->item(index)->tag());
        }
        return ids;
    }

    // The skin draws the current tab pressed, its look of a tab that is not bright.
    std::vector<std::string> pressedTabs() {
        std::vector<std::string> names;
        for (const char* name : {"day_activity_btn", "time_activity_btn"}) {
            if (!game.find<engine::Widget>(name)->isBright()) names.push_back(name);
        }
        return names;
    }

    std::vector<int> shown() {
        auto* window = game.find<ActivityLayer>("");
        std::vector<int> ids;
        auto* list = game.find<engine::ListView>("activity_layer_ui/listview");
        for (int index = 0; index < list->itemCount(); ++index) ids.push_back(list->item(index)->tag());
        (void)window;
        return ids;
    }
};

TEST_F(ActivityCenter, TheDailyTabShowsProgressFirstAndLockedRowsLast) {
    open();
    EXPECT_EQ(shown(), (std::vector<int>{0, 6, 4, 5}));
    const auto* list = game.find<engine::ListView>("activity_layer_ui/listview");
    EXPECT_EQ(game.textOf(list->item(0)->find("progress_number")), "0/0");
    // A total of 0 has to give a full bar, not a division by zero.
    EXPECT_FLOAT_EQ(static_cast<engine::Bar*>(list->item(0)->find("progress_bar"))->percent(), 100);
    auto* locked = static_cast<engine::Text*>(list->item(3)->find("content"));
    EXPECT_EQ(locked->text(), tr(40002, 80));
    EXPECT_EQ(locked->color(), (engine::Color{255, 60, 50}));

    // The day's rewards: the reached one is claimed, and the claim marks it.
    server.send({.id = 5187, .recog = 20, .body = "0;1:2;0*40;3:1;0*60;4:1;1"});
    ASSERT_TRUE(game.shows("progress_listview"));
    game.tap("progress_listview/recive_btn");
    // The last number counts the rewards from 1: it is 1 for the first row, and the answer with
    // param2 = 1 marks item 0.
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 0, 1}}));
    server.send({.id = 5187, .recog = 20, .param2 = 1, .body = "1"});
    const auto* rows = game.find<engine::ListView>("progress_listview");
    EXPECT_TRUE(rows->item(0)->find("recive_ok")->isVisible());
    // This row was never claimed here; its record "60;4:1;1" arrived with the final 1 that marks
    // it as received.
    EXPECT_TRUE(rows->item(2)->find("recive_ok")->isVisible());
    EXPECT_TRUE(game.showsText(tr(40020)));
    server.send({.id = 5187, .recog = 20, .param2 = 5, .body = "1"});  // a result without its row
}

TEST_F(ActivityCenter, TabsAndRowsAskOnlyForWhatIsNotShown) {
    open();
    EXPECT_EQ(pressedTabs(), std::vector<std::string>{"day_activity_btn"});
    game.tap("day_activity_btn");
    // Tapping the tab that is already shown must not ask for its list again.
    EXPECT_TRUE(sent().empty());
    game.tap("time_activity_btn");
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 13, 50}, {1, 0, 0}, {20, 9, 0}}));
    EXPECT_EQ(pressedTabs(), std::vector<std::string>{"day_activity_btn"});  // until the list comes
    server.send({.id = 5187, .recog = 1, .body = kTimed});
    EXPECT_EQ(pressedTabs(), std::vector<std::string>{"time_activity_btn"});
    // One pass of pairwise exchanges: a locked row is only passed by an open one.
    EXPECT_EQ(shown(), (std::vector<int>{16, 10, 15, 14}));

    tapRow(14);
    // The first tap asks for the activity's details. Once the answer has filled the panel, the
    // same tap further down must send nothing.
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 14, 0}}));
    server.send(
        {.id = 5187, .recog = 20, .param1 = 14, .body = "14*Sun 19:00*20*2*Hunt the castle.*5:1*1*0*0"});
    EXPECT_EQ(game.textOf("task_info_panel/time"), "Sun 19:00");
    EXPECT_TRUE(game.find<engine::Widget>("task_info_panel/btn")->isBright());
    tapRow(14);
    EXPECT_TRUE(sent().empty());

    // The shown row, tapped while another one's answer is awaited, takes the mark from nobody.
    tapRow(16);
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 16, 0}}));
    tapRow(14);
    EXPECT_TRUE(sent().empty());
    // Row 14 is still the one in the panel, but 16 was tapped last and its answer is pending, so
    // 16 keeps the mark.
    EXPECT_EQ(marked(), std::vector<int>{16});
}

// Without a guild the guild's activities only say so; with one, the errand (2) goes there even when the list
// does not hold it, and the boss (9) and the guild's page (18) open the guild window.
TEST_F(ActivityCenter, GuildActivitiesNeedAGuild) {
    open();
    // Sends an activity's details unasked, which fills the panel without a row for it in the list.
    // The ids used here are not in kDaily, so tapRow could not reach them.
    const auto describe = [&](int id) {
        server.send({.id = 5187,
                     .recog = 20,
                     .param1 = id,
                     .body = base::format("%d*All day*1*1*For the guild.*5:1*1*1*-1", id)});
    };
    for (const int id : {2, 9, 18}) {
        describe(id);
        game.run(4);  // the last refusal has gone
        ASSERT_FALSE(game.showsString(3114)) << id;
        game.tap("task_info_panel/btn");
        // Besides the notice, the tap must cause neither a request for the activity nor one for
        // the guild window.
        EXPECT_TRUE(game.showsString(3114)) << id;
        EXPECT_TRUE(sent().empty()) << id;
        EXPECT_FALSE(server.sent(1035)) << id;
    }

    // From here on the player has a guild, and the same taps must lead somewhere.
    server.send({.id = 3190, .recog = 3});
    for (const int id : {9, 18}) {
        describe(id);
        game.tap("task_info_panel/btn");
        EXPECT_TRUE(server.sent(1035)) << id;
        // Empties the queue, so that the check for 18 cannot be met by the request that 9 caused.
        server.takeAll(1035);
    }
    // Guards the premise: the list holds 0, 4, 5 and 6, so the errand has to work from its details
    // alone.
    ASSERT_FALSE(activities().GetActivityListviewDataMapIndex(2));
    describe(2);
    // Cleared first, so that finding it set afterwards proves this tap did it.
    AutoGoToDelegate::inst()->isSet = false;
    game.tap("task_info_panel/btn");
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 2, 2}}));
    EXPECT_FALSE(game.shows("activity_layer_ui"));
    EXPECT_TRUE(AutoGoToDelegate::inst()->isSet);
}

// The popup shows no rows of a list from before it opened; each row's rank, name and score stand under their
// headers.
TEST_F(ActivityCenter, TheRankingPopupWaitsForItsList) {
    // Comes before the popup exists. Ann must not appear in it, which the count of 0 below checks.
    server.send({.id = 5187, .recog = 101, .body = "1/Ann/50"});
    activities().CreateActivityRankLayer(ActivityMgr::kBrawlRanking);
    auto* list = game.find<engine::ListView>("activity_rank_panel/rank_listview");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->itemCount(), 0);

    server.send({.id = 5187, .recog = 101, .body = "1/Garrick/500#2/Orla/470"});
    ASSERT_EQ(list->itemCount(), 2);
    // Headers and cells have different parents, so their centres are compared in screen
    // coordinates.
    const auto middle = [](const engine::Node& node) { return node.screenBounds().center().x; };
    const std::vector<std::vector<std::string>> rows{{"1", "Garrick", "500"}, {"2", "Orla", "470"}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float header = middle(*game.find("desc_" + std::to_string(column + 1)));
            std::vector<std::string> under;
            for (const auto& child : list->item(row)->children()) {
                auto* text = dynamic_cast<engine::Text*>(child.get());
                if (text && std::abs(middle(*text) - header) < 1) under.push_back(text->text());
            }
            // Compares the whole collection: no text under the header fails, and so do two.
            EXPECT_EQ(under, std::vector{rows[row][column]}) << row << " " << column;
        }
    }
}

// A window that lacks a widget without which it cannot work stays shut and reports it, and leaves no wait.
TEST_F(ActivityCenter, AWindowWithoutAWidgetItNeedsStaysShut) {
    struct Case {
        const char* layout;
        const char* widget;
        void (*open)();
    };
    const auto center = [] { ActivityMgr::inst()->createActivityLayer(); };
    const auto bosses = [] { FieldBossMgr::inst()->createFieldBossLayer(); };
    // The unchanged text of each layout, read once per path. The second case for activity_layer_ui
    // starts from it again; reading the file anew would also bring back the listview renamed by
    // the first case.
    std::map<std::string, std::string> baked;
    for (const auto& [layout, widget, openWindow] :
         std::vector<Case>{{"activity_layer_ui", "listview", center},
                           {"activity_layer_ui", "progress_info_tempcell", center},
                           {"field_boss_layer", "listview", bosses}}) {
        const std::string path = uiLayout(layout);
        if (!baked.contains(path)) baked[path] = engine::resources::read(path).value_or("");
        const std::string named = base::format("\"name\":\"%s\"", widget);
        std::string changed = baked[path];
        const size_t at = changed.find(named);
        // If the name were not found, nothing would be renamed and the case would test an intact
        // window.
        ASSERT_NE(at, std::string::npos) << layout << " " << widget;
        // The first of that name is the one the window needs.
        changed.replace(at, named.size(), "\"name\":\"renamed\"");
        game.writeFile(path, changed);
        // Layouts already loaded have to be dropped, or the window could be built from the text
        // before the change.
        engine::forgetLayouts();
        // Announced before the window opens, as the report is made during the opening.
        game.expectProblem(base::Problem::MissingWidget, base::format("\"%s\"", widget));
        openWindow();
        EXPECT_FALSE(game.shows(layout)) << widget;
        EXPECT_FALSE(game.isBusy()) << widget;
    }
}

// Covers both ways a go can run. Brawl (10) first sends step 1 and waits for the server's box, and
// its confirmation sends step 2. War (16) sends step 2 right away. The window closes with step 2
// in both.
TEST_F(ActivityCenter, AGoLeadsToTheNpcAndABoxKeepsTheWindow) {
    open(1, 10);
    server.send({.id = 5187, .recog = 20, .param1 = 10, .body = "10*20:00*14*1*Masked.*3:2*1*1*1"});
    game.tap("task_info_panel/btn");
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 10, 1}}));
    EXPECT_TRUE(game.shows("activity_layer_ui"));
    server.send({.id = 5187, .recog = 20, .param1 = 10, .param2 = 1, .body = "Join the brawl?#Masks on."});
    // The body is split at "#": the question comes before it and this line after it.
    EXPECT_TRUE(game.showsText("Masks on."));
    game.tap("activity_msgbox/sure_btn");
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 10, 2}}));
    EXPECT_FALSE(game.shows("activity_msgbox"));
    EXPECT_FALSE(game.shows("activity_layer_ui"));

    open(1, 16);
    server.send({.id = 5187, .recog = 20, .param1 = 16, .body = "16*Sat*12*1*War.*6:1*1*0*0"});
    AutoGoToDelegate::inst()->isSet = false;
    game.tap("task_info_panel/btn");
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 16, 2}}));
    EXPECT_FALSE(game.shows("activity_layer_ui"));
    EXPECT_TRUE(AutoGoToDelegate::inst()->isSet);
}

TEST_F(ActivityCenter, ServerLinesAreNoFormatsButForTheArenasNumbers) {
    // The numbers for the placeholders come ahead of the box that uses them.
    server.send({.id = 6116, .body = "x#3#21:00#2#3#20#5#2"});
    server.send({.id = 5187, .recog = 1, .body = "13;1;0;0;20;Arena;0;0;-;1;0;1"});
    server.send({.id = 5187,
                 .recog = 20,
                 .param1 = 13,
                 .param2 = 1,
                 .body = "From level %d.#Teams of %d.#100%s sure %n"});
    EXPECT_TRUE(game.showsText("From level 20."));
    EXPECT_TRUE(game.showsText("Teams of 3."));
    // Passed through a formatter, %s and %n would ask for arguments that nobody supplies, so this
    // line must come out letter for letter.
    EXPECT_TRUE(game.showsText("100%s sure %n"));
    game.tap("activity_msgbox/canel_btn");
}

TEST_F(ActivityCenter, TeamRowsHideTheirCountsAndTheLevelNeededIsEnough) {
    open();
    // Levels around the player's 30; ids 17 to 19 keep their counts to themselves.
    server.send(
        {.id = 5187,
         .recog = 0,
         .body = "0;0;0;0;1;Progress;0;0;-;0;0;0*16;0;0;0;30;Patrol;0;1;-;3;1;0*17;0;0;0;2;Guard;0;1;-;4;2;0*"
                 "18;0;0;0;3;Rally;0;1;-;5;3;0*19;0;0;0;4;Feast;0;1;-;6;4;0*14;0;0;0;29;Forge;0;1;-;7;5;0*"
                 "15;0;0;0;31;Siege;0;1;-;8;6;0"});
    // Returns a reference and so has nothing to give back for an unknown id; the exception ends
    // the test instead.
    auto content = [&](int id) -> engine::Text& {
        auto* list = game.find<engine::ListView>("activity_layer_ui/listview");
        for (int index = 0; index < list->itemCount(); ++index) {
            if (list->item(index)->tag() == id)
                return *static_cast<engine::Text*>(list->item(index)->find("content"));
        }
        throw std::runtime_error("no row " + std::to_string(id));
    };
    // The counts read done, then total: 16 with "3;1" gives 1 of 3. Levels 29 and 30 are open to a
    // player of 30, while 31 gets the text that names the level needed.
    for (const auto& [id, visible, text] : std::vector<std::tuple<int, bool, std::string>>{
             {16, true, tr(40001, 1, 3)},
             {17, false, tr(40001, 2, 4)},
             {18, false, tr(40001, 3, 5)},
             {19, false, tr(40001, 4, 6)},
             {14, true, tr(40001, 5, 7)},
             {15, true, tr(40002, 31)},
         }) {
        EXPECT_EQ(content(id).isVisible(), visible) << id;
        // Checked for hidden rows too: 17 still holds its 2 of 4 and merely does not show it.
        EXPECT_EQ(content(id).text(), text) << id;
    }

    // The panel hides the counts of 17 and 18 only; the go button needs the level and something left to
    // spend.
    for (const auto& [id, body, counts, bright] : std::vector<std::tuple<int, std::string, bool, bool>>{
             {16, "16*All day*30*5*Patrol.*5:1*0*1*-1", true, true},
             {14, "14*All day*29*5*Forge.*5:1*0*0*-1", true, false},
             {17, "17*All day*2*5*Guard.*5:1*0*1*-1", false, true},
             {18, "18*All day*3*5*Rally.*5:1*0*1*-1", false, true},
             {19, "19*All day*4*5*Feast.*5:1*0*1*-1", true, true},
         }) {
        tapRow(id);
        EXPECT_EQ(sent(), (std::vector<Sent>{{20, id, 0}}));
        server.send({.id = 5187, .recog = 20, .param1 = id, .body = body});
        for (const char* name : {"count_label", "count", "consume_label", "consume"})
            EXPECT_EQ(game.shows(std::string("task_info_panel/") + name), counts) << id << name;
        // 16 needs level 30, exactly the player's, and is bright. 14 asks for less but stays dark,
        // as the next to last field of its body is 0 where the others have 1.
        EXPECT_EQ(game.find<engine::Widget>("task_info_panel/btn")->isBright(), bright) << id;
    }
}

}  // namespace
