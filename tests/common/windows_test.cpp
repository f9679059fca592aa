/*
 * Drives windows, coloured text, sliders, gestures, tabs, lists and grids with simulated touches
 * and typing, then checks what is shown and what the callbacks heard. The fixtures build a small
 * scene of named panels, which the tests tap by name or by pointer. Many callbacks append to a
 * local string or vector, so one comparison at the end proves both the order and the number of
 * events. The window tests also watch state outside the test's own objects, the UINode singleton
 * and the stage's fit policy, which must follow the windows as they open and close.
 */
#include "common/kit/paged_grid.h"
#include "common/kit/press.h"
#include "common/kit/row_list.h"
#include "common/kit/tab_strip.h"
#include "common/kit/ticked_list.h"
#include "common/kit/widget_kit.h"
#include "common/kit/window_slot.h"
#include "common/widgets/button_slider.h"
#include "common/widgets/gesture_layout.h"
#include "common/widgets/multi_line_color_text.h"
#include "common/widgets/rotate_scroll_view.h"
#include "support/game_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Half of the 1136 by 640 that the full-size panels measure, so a tap here meets whichever of them
// lies on top.
constexpr Vec2 kMiddle{568, 320};

class Widgets : public GameTest {
protected:
    // An empty area, as the marks and pages get, makes a panel without size that is there only to
    // be shown, hidden and found by name.
    Panel* addPanel(Node& parent, std::string_view name, Rect area) {
        auto* panel = parent.add<Panel>(area.size);
        panel->setName(name);
        panel->setPosition(area.origin);
        return panel;
    }
};

class WindowHost : public Widgets {
protected:
    // The ground goes in before UINode, so windows lie above it and are offered a touch first. In
    // the other order the ground would cover them.
    WindowHost() {
        addPanel(game.scene(), "ground", {0, 0, 1136, 640})->onTap([this] { ++groundTaps; });
        game.scene().addChild(UINode::Inst()->ref());
    }

    // Sends a real tap and compares the counter before and after. The tap also reaches whatever
    // covers the ground, so a call can change other counters.
    bool touchReachesGround() {
        const int before = groundTaps;
        game.tapAt(kMiddle);
        return groundTaps > before;
    }

    int groundTaps = 0;
    WindowSlot<Layer> first;
    WindowSlot<Layer> second;
};

TEST_F(WindowHost, ASecondWindowClosesTheFirstThroughItsOwnManager) {
    // Two managers share one window type.
    first.open(UILayerType::Market, [&] { first.close(); });
    EXPECT_FALSE(touchReachesGround());
    EXPECT_EQ(stage::fitPolicy(), FitPolicy::ShowAll);

    // Opening the same type again runs the first window's close callback, which empties the first
    // slot although the second one made the call.
    second.open(UILayerType::Market, [&] { second.close(); });
    EXPECT_FALSE(first);
    // The first window closes while the second opens, and that must not wipe out the type the
    // second has just set.
    EXPECT_EQ(UINode::Inst()->getCurrentUILayerType(), UILayerType::Market);
    EXPECT_FALSE(touchReachesGround());

    UINode::Inst()->CloseUILayer(UILayerType::Market, true);
    EXPECT_FALSE(second);
    EXPECT_TRUE(touchReachesGround());
    EXPECT_EQ(stage::fitPolicy(), FitPolicy::NoBorder);
}

TEST_F(WindowHost, ACachedWindowIsKeptAndCoversTheScreenEachTimeItShows) {
    Layer* bag = first.openCached(UILayerType::Bag);
    first.close();
    EXPECT_TRUE(touchReachesGround());

    EXPECT_EQ(first.openCached(UILayerType::Bag), bag);
    // A cached window is shown without becoming the current layer, so the type stays None although
    // the bag is up.
    EXPECT_EQ(UINode::Inst()->getCurrentUILayerType(), UILayerType::None);
    int bagTaps = 0;
    // The cell joins the bag only after it is shown again, and from then on counts the taps that
    // get through to the bag.
    addPanel(*bag, "cell", {0, 0, 1136, 640})->onTap([&] { ++bagTaps; });

    second.open(UILayerType::Store, [&] { second.close(); });
    EXPECT_TRUE(first.isShown());
    game.tapAt(kMiddle);
    EXPECT_EQ(bagTaps, 0);

    second.close();
    // The bag is still up after the store closes, so the policy must not fall back to NoBorder
    // yet.
    EXPECT_EQ(stage::fitPolicy(), FitPolicy::ShowAll);
    EXPECT_FALSE(touchReachesGround());
    // The one tap is the one that touchReachesGround sent in the line before, so the order of
    // these two checks matters.
    EXPECT_EQ(bagTaps, 1);
}

TEST_F(Widgets, ColourTextBreaksIntoRows) {
    using Row = MultiLineColorText::Row;
    // Neither white nor the quality green, so a row in this colour can only have taken it from the
    // argument.
    constexpr Color kPlain{1, 2, 3};
    constexpr Color kGreenQuality{138, 255, 0};
    const struct {
        const char* text;
        std::vector<Row> rows;
    } cases[] = {
        {"abc", {{{"abc", kPlain}}}},
        {"a\\n\\n\nb\n", {{{"a", kPlain}}, {{"b", kPlain}}}},
        {"ab\\a1032cd\a9999e", {{{"ab", kPlain}, {"cd", kGreenQuality}, {"e", kWhite}}}},
        {"一二三四五", {{{"一二三四", kPlain}}, {{"五", kPlain}}}},
        {"\a1032WWWWWW", {{{"WWWWW", kGreenQuality}}, {{"W", kGreenQuality}}}},
        {"cut\a10", {{{"cut", kPlain}}}},
        // A full row hands the word in progress to the next, whatever its colours, and swallows a space.
        {"the quick brown fox", {{{"the quick ", kPlain}}, {{"brown fox", kPlain}}}},
        {"aaaa aa b\a1032ccc", {{{"aaaa aa ", kPlain}}, {{"b", kPlain}, {"ccc", kGreenQuality}}}},
        {"aaaa aaaa bb", {{{"aaaa aaaa", kPlain}}, {{"bb", kPlain}}}},
    };
    // Line breaks and colour marks count both as real control characters and as a written
    // backslash with a letter. Empty rows vanish, an unknown code such as 9999 gives white, and a
    // code cut short is dropped.
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(MultiLineColorText::breakIntoRows(text, 100, kPlain), rows) << text;
    EXPECT_EQ(MultiLineColorText::RemoveColorFlag("\a0012Hello \\a0003world\\n"), "Hello world\n");
}

TEST_F(Widgets, ALineCountsGapsInItsResultButNotInItsSize) {
    auto line = make<LineLayout>();
    line->addNode(make<Panel>(Size(30, 10)), 5);
    line->addNode(make<Panel>(Size(40, 20)));
    // The result is 30 + 5 + 40 = 75, while the size leaves out the gap and is 70 wide. The second
    // node starts at 30 + 5 = 35.
    EXPECT_EQ(line->updateLayout(), 75);
    EXPECT_EQ(line->size(), Size(70, 20));
    EXPECT_EQ(line->children()[1]->position(), Vec2(35, 0));
}

TEST_F(Widgets, TheCountInputStepsRepeatsAndClampsWhatIsTyped) {
    auto* slider = game.scene().add<ButtonSlider>();
    slider->setPosition(kMiddle);
    slider->setMinValue(1);
    slider->setMaxValue(10);
    std::vector<int> heard;
    slider->addEventListener([&](int value) { heard.push_back(value); });

    // The value is already at its minimum of 1, so this tap changes nothing and the listener hears
    // nothing.
    game.tap("count_minus");
    game.hold("count_plus", 0.5f);
    // Typed values are clamped, not refused: 12345 becomes 10 and 0 becomes 1, with one event for
    // each.
    for (const char* typed : {"12345", "0"}) {
        game.fill("count_field", typed);
        game.pressEnter();
    }
    EXPECT_THAT(heard, ElementsAre(2, 3, 4, 10, 1));
    EXPECT_EQ(game.textOf(slider), "- + 1");
}

TEST_F(Widgets, ASwipeIsReportedByItsDirectionWhileItsTargetLives) {
    using Swipe = GestureLayout::Swipe;
    std::vector<Swipe> swipes;
    // Held by pointer so that it can be destroyed in mid-test, after which the callback must stay
    // silent.
    auto target = std::make_unique<base::Watchable>();
    game.scene().add<GestureLayout>(Size(1136, 640))->SetCallBack(*target, [&](Swipe s) {
        swipes.push_back(s);
    });

    // The longer axis decides and its sign gives the direction: (30, -20) goes right, (10, -40)
    // goes down, and (9, 9) is too short to count.
    for (const Vec2 movement : {Vec2(30, -20), Vec2(9, 9), Vec2(10, -40)})
        game.drag(kMiddle, kMiddle + movement);
    target.reset();
    game.drag(kMiddle, kMiddle + Vec2(50, 0));
    EXPECT_THAT(swipes, ElementsAre(Swipe::RightOrUp, Swipe::LeftOrDown));
}

TEST_F(Widgets, TheCarouselFollowsTheFingerAndRestsOnAStep) {
    auto* carousel = game.scene().add<RotateScrollView>(8, 22.5f, kBottom, kCenter);
    carousel->setSize({1136, 640});

    game.drag(Vec2(568, 300), Vec2(268, 300));
    EXPECT_NEAR(carousel->wheel().rotation(), -45, 1);
    game.drag(Vec2(568, 300), Vec2(400, 300));
    game.run(1);
    // The first 300 pixels gave about 45 degrees, so 168 more would lead to about -70. At rest it
    // has settled on the step at 3 * -22.5 = -67.5.
    EXPECT_NEAR(carousel->wheel().rotation(), -67.5f, 0.01f);
}

TEST_F(Widgets, APressIsATapOrAHoldButNeverBoth) {
    Panel* cell = addPanel(game.scene(), "cell", {500, 250, 140, 140});
    std::string heard;
    onTapOrHold(*cell,
                {.slack = kPressSlack, .onTap = [&] { heard += 't'; }, .onHold = [&] { heard += 'h'; }});

    game.hold(cell, 0.3f);
    game.hold(cell, 0.9f);
    // 25 pixels is more than the slack allows, so this press ends as neither a tap nor a hold.
    game.drag(cell, {25, 0});
    game.tap(cell);
    EXPECT_EQ(heard, "tht");
}

// A still press ends at the first move, even one that comes back, and a late release is no tap either.
TEST_F(Widgets, AStillPressEndsAtTheFirstMoveAndHearsEveryEvent) {
    Panel* cell = addPanel(game.scene(), "cell", {500, 250, 140, 140});
    std::string heard;
    onTapOrHold(*cell,
                {.onTap = [&] { heard += 't'; },
                 .stillOnly = true,
                 .onEvent = [&](TouchEvent event) { heard += event == TouchEvent::Moved ? "m" : ""; }});
    game.hold(cell, 0.3f);
    game.hold(cell, 0.9f);
    const Vec2 start = *game.press(cell);
    game.moveTo(start + Vec2{3, 0});
    game.moveTo(start);
    game.release();
    EXPECT_EQ(heard, "tmm");
}

TEST_F(Widgets, TabsRowsAndPagesShowOneChoiceEach) {
    Node& scene = game.scene();
    TabStrip tabs;
    for (int i = 0; i < 2; ++i) {
        // Both looks of a tab must be in the scene before addPair, which is given only the name
        // prefix and the page. Look _1 is the chosen one and _0 the other.
        for (const char* look : {"_0", "_1"})
            addPanel(scene, numbered("tab_", i, look), {100 * i, 580, 90, 50});
        tabs.addPair(scene, "tab_", addPanel(scene, numbered("page_", i), {}));
    }
    tabs.select(0);
    game.tap("tab_1_0");
    EXPECT_TRUE(game.shows("tab_0_0") && game.shows("tab_1_1") && game.shows("page_1"));
    EXPECT_FALSE(game.shows("tab_0_1") || game.shows("page_0"));

    RowList rows;
    Panel* model = addPanel(scene, "row", {0, 0, 200, 50});
    addPanel(*model, "mark", {});
    rows.bind(*scene.add<ListView>(Size(200, 300)), *model, "mark");
    for (int i = 0; i < 3; ++i) rows.addRow();
    game.tap(rows.row(0));
    game.tap(rows.row(2));
    // A single result proves that row 0 lost its mark and that the model's own mark does not show.
    EXPECT_THAT(game.findAll("mark"), ElementsAre(rows.row(2)->find("mark")));

    PagedGrid grid;
    auto* view = scene.add<PageView>(Size(300, 200));
    // Two pages of 3 by 2 hold places 0 to 11, so 12 is refused. Place 11 is number 5 on page 1,
    // in column 2 of row 1: x = 50 + 2 * 100 and y = 150 - 100.
    grid.build(*view, {.columns = 3, .rows = 2, .firstCenter = {50, 150}, .step = {100, 100}}, 2);
    const auto cell = make<Node>();
    EXPECT_FALSE(grid.place(cell, 12));
    EXPECT_TRUE(grid.place(cell, 11));
    EXPECT_EQ(cell->parent(), view->page(1));
    EXPECT_EQ(cell->position(), Vec2(250, 50));
}

// Rows that the window builds, of any shape, select as the model's copies do.
TEST_F(Widgets, RowsBuiltByTheWindowShowOneChoice) {
    Node& scene = game.scene();
    RowList rows;
    std::vector<int> heard;
    rows.bind(*scene.add<ListView>(Size(200, 300)), "mark");
    rows.onSelect([&](int index) { heard.push_back(index); });
    for (const float height : {50.0f, 80.0f, 50.0f}) {
        auto row = make<Panel>(Size(200, height));
        row->setTag(static_cast<int>(height));
        addPanel(*row, "mark", {});
        rows.addRow(row);
    }
    EXPECT_EQ(rows.rowWithTag(80), 1);
    EXPECT_EQ(rows.rowWithTag(50), 0);  // the first of two
    EXPECT_EQ(rows.rowWithTag(60), -1);
    // Adding rows chooses none of them, so no mark shows until the first tap.
    EXPECT_TRUE(game.findAll("mark").empty());
    game.tap(rows.row(1));
    game.tap(rows.row(2));
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_THAT(game.findAll("mark"), ElementsAre(rows.row(2)->find("mark")));
    // An index past the last row clears the choice instead of keeping the old one.
    rows.select(3);
    EXPECT_EQ(rows.selected(), -1);
    EXPECT_TRUE(game.findAll("mark").empty());
    rows.select(1);
    rows.clear();
    EXPECT_EQ(std::pair(rows.count(), rows.selected()), std::pair(0, -1));
}

TEST_F(Widgets, TickedRowsAndTheSelectAllBoxFollowEachOther) {
    for (const auto reticks : {TickedList::Reticks::Yes, TickedList::Reticks::No}) {
        Node& scene = game.scene();
        // The second pass uses the same names again, so what the first pass built has to go.
        scene.removeAllChildren();
        Panel* model = addPanel(scene, "row", {0, 0, 200, 50});
        auto* tick = model->add<CheckBox>();
        tick->setName("tick");
        tick->setSize({40, 40});
        auto* all = scene.add<CheckBox>();
        all->setName("all");
        all->setSize({40, 40});
        all->setPosition({300, 500});
        TickedList rows;
        std::vector<std::pair<int, bool>> heard;
        rows.bind(*scene.add<ListView>(Size(200, 300)), *model, "tick", *all, reticks);
        rows.onChange([&](int index, bool ticked) { heard.emplace_back(index, ticked); });
        for (int i = 0; i < 3; ++i) rows.addRow();
        // Ticking from code is not reported: the first event heard is the later tap on row 1.
        rows.tickAll(true);

        game.tap(rows.row(1)->find("tick"));
        EXPECT_THAT(rows.ticked(), ElementsAre(0, 2));
        EXPECT_FALSE(rows.allBoxTicked());
        game.tap(rows.row(1)->find("tick"));
        // With all three rows ticked again by hand, the box ticks itself only under Reticks::Yes.
        EXPECT_EQ(rows.allBoxTicked(), reticks == TickedList::Reticks::Yes);

        // The tap flips the box from where each mode left it: Yes goes from ticked to none, No
        // from unticked to all three.
        game.tap(all);
        EXPECT_EQ(rows.allBoxTicked(), reticks == TickedList::Reticks::No);
        EXPECT_EQ(rows.ticked().size(), rows.allBoxTicked() ? 3u : 0u);
        EXPECT_EQ(heard.front(), std::pair(1, false));
        // A tap on the box is reported with index -1, which stands for all rows.
        EXPECT_EQ(heard.back().first, -1);
        rows.clear();
        EXPECT_EQ(rows.count(), 0);
        EXPECT_FALSE(rows.isTicked(0));
    }
}

}  // namespace
