#include "activity/center/activity_layer.h"
#include "activity/center/activity_mgr.h"
#include "activity/center/auto_go_to_delegate.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "support/world_test.h"

namespace {

// id;tab;-;-;level;name;-;open;state;total;done;action
constexpr const char* kDaily =
    "0;0;0;0;1;Progress;0;0;-;0;0;0*4;0;0;0;10;Escort;0;1;-;3;1;1*5;0;0;0;80;Tower;0;0;-;5;0;0*"
    "6;0;0;0;5;Hunt;0;1;-;2;0;0";
constexpr const char* kTimed =
    "10;1;0;0;14;Brawl;0;1;Open now;1;0;1*14;1;0;0;20;Castle;0;0;Sun;1;0;0*15;1;0;0;90;Raid;0;1;Fri;1;0;0*"
    "16;1;0;0;12;War;0;1;Sat;1;0;0";

class ActivityCenter : public WorldTest {
protected:
    static ActivityMgr& activities() { return *ActivityMgr::inst(); }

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

    void open(int tab = 0, int activity = 0) {
        setLevel(30);
        activities().SetFirstShowUIState(tab, activity);
        activities().createActivityLayer();
        EXPECT_TRUE(game.isBusy());
        EXPECT_EQ(sent(), (std::vector<Sent>{{tab, 0, 0}, {20, activity, 0}}));
        server.send({.id = 5187, .recog = tab, .body = tab == 0 ? kDaily : kTimed});
        EXPECT_FALSE(game.isBusy());
    }

    void tapRow(int id) {
        auto* list = game.find<engine::ListView>("activity_layer_ui/listview");
        for (int index = 0; index < list->itemCount(); ++index) {
            if (list->item(index)->tag() == id) return game.tap(list->item(index));
        }
        ADD_FAILURE() << "no row " << id;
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
    EXPECT_FLOAT_EQ(static_cast<engine::Bar*>(list->item(0)->find("progress_bar"))->percent(), 100);
    auto* locked = static_cast<engine::Text*>(list->item(3)->find("content"));
    EXPECT_EQ(locked->text(), tr(40002, 80));
    EXPECT_EQ(locked->color(), (engine::Color{255, 60, 50}));

    // The day's rewards: the reached one is claimed, and the claim marks it.
    server.send({.id = 5187, .recog = 20, .body = "0;1:2;0*40;3:1;0*60;4:1;1"});
    ASSERT_TRUE(game.shows("progress_listview"));
    game.tap("progress_listview/recive_btn");
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 0, 1}}));
    server.send({.id = 5187, .recog = 20, .param2 = 1, .body = "1"});
    const auto* rows = game.find<engine::ListView>("progress_listview");
    EXPECT_TRUE(rows->item(0)->find("recive_ok")->isVisible());
    EXPECT_TRUE(rows->item(2)->find("recive_ok")->isVisible());
    EXPECT_TRUE(game.showsText(tr(40020)));
    server.send({.id = 5187, .recog = 20, .param2 = 5, .body = "1"});  // a result without its row
}

TEST_F(ActivityCenter, TabsAndRowsAskOnlyForWhatIsNotShown) {
    open();
    game.tap("day_activity_btn");
    EXPECT_TRUE(sent().empty());
    game.tap("time_activity_btn");
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 13, 50}, {1, 0, 0}, {20, 9, 0}}));
    server.send({.id = 5187, .recog = 1, .body = kTimed});
    // One pass of pairwise exchanges: a locked row is only passed by an open one.
    EXPECT_EQ(shown(), (std::vector<int>{16, 10, 15, 14}));

    tapRow(14);
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 14, 0}}));
    server.send(
        {.id = 5187, .recog = 20, .param1 = 14, .body = "14*Sun 19:00*20*2*Hunt the castle.*5:1*1*0*0"});
    EXPECT_EQ(game.textOf("task_info_panel/time"), "Sun 19:00");
    EXPECT_TRUE(game.find<engine::Widget>("task_info_panel/btn")->isBright());
    tapRow(14);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ActivityCenter, AGoLeadsToTheNpcAndABoxKeepsTheWindow) {
    open(1, 10);
    server.send({.id = 5187, .recog = 20, .param1 = 10, .body = "10*20:00*14*1*Masked.*3:2*1*1*1"});
    game.tap("task_info_panel/btn");
    EXPECT_EQ(sent(), (std::vector<Sent>{{20, 10, 1}}));
    EXPECT_TRUE(game.shows("activity_layer_ui"));
    server.send({.id = 5187, .recog = 20, .param1 = 10, .param2 = 1, .body = "Join the brawl?#Masks on."});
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
    server.send({.id = 6116, .body = "x#3#21:00#2#3#20#5#2"});
    server.send({.id = 5187, .recog = 1, .body = "13;1;0;0;20;Arena;0;0;-;1;0;1"});
    server.send({.id = 5187,
                 .recog = 20,
                 .param1 = 13,
                 .param2 = 1,
                 .body = "From level %d.#Teams of %d.#100%s sure %n"});
    EXPECT_TRUE(game.showsText("From level 20."));
    EXPECT_TRUE(game.showsText("Teams of 3."));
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
    auto content = [&](int id) -> engine::Text& {
        auto* list = game.find<engine::ListView>("activity_layer_ui/listview");
        for (int index = 0; index < list->itemCount(); ++index) {
            if (list->item(index)->tag() == id)
                return *static_cast<engine::Text*>(list->item(index)->find("content"));
        }
        throw std::runtime_error("no row " + std::to_string(id));
    };
    for (const auto& [id, visible, text] : std::vector<std::tuple<int, bool, std::string>>{
             {16, true, tr(40001, 1, 3)},
             {17, false, tr(40001, 2, 4)},
             {18, false, tr(40001, 3, 5)},
             {19, false, tr(40001, 4, 6)},
             {14, true, tr(40001, 5, 7)},
             {15, true, tr(40002, 31)},
         }) {
        EXPECT_EQ(content(id).isVisible(), visible) << id;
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
        EXPECT_EQ(game.find<engine::Widget>("task_info_panel/btn")->isBright(), bright) << id;
    }
}

}  // namespace
