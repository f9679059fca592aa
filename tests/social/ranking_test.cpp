/*
 * Runs the ranking window against a scripted server: each test opens it from the toolbar, takes
 * the page request off the queue, answers with packed records and looks at the rows. The first
 * record of page 0 is the player's own entry and goes to a separate row, so a first page shows one
 * row fewer than it has records. Further pages are asked for when a dragged list reaches its end.
 * Requests are compared as page, board and job filter, and the busy indicator must go with each
 * answer, even a short, empty or late one.
 */
#include "base/bytes.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "social/ranking/rank_mgr.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

// Rank and name are enough for most rows. The defaults stand for the fields a test does not look
// at.
struct Entry {
    int rank;
    std::string name;
    int job = 1;
    int level = 40;
    int power = 5000;
    std::string guild = "Dawnguard";
};

// 76 bytes each; the connection counts them.
std::vector<std::string> page(const std::vector<Entry>& entries) {
    std::vector<std::string> records;
    for (const Entry& entry : entries) {
        base::ByteWriter record;
        // Fixed widths without separators: 2 + 2 + 1 + 3 + 4 + 1 + 31 + 32 = 76. The zeros keep
        // the later fields at their offsets, so a changed width here shifts all that follows.
        record.u16(static_cast<uint16_t>(entry.rank)).u16(static_cast<uint16_t>(entry.level));
        record.u8(static_cast<uint8_t>(entry.job)).zeros(3).i32(entry.power).zeros(1);
        record.text(entry.name, 31).text(entry.guild, 32);
        records.push_back(record.str());
    }
    return records;
}

// Consecutive ranks with matching names: ranks(11, 10) gives Hero11 to Hero20, the second page.
std::vector<Entry> ranks(int first, int count) {
    std::vector<Entry> entries;
    for (int rank = first; rank < first + count; ++rank)
        entries.push_back({rank, "Hero" + std::to_string(rank)});
    return entries;
}

class Rankings : public WorldTest {
protected:
    void open() {
        game.tap("func_touch_rect");
        game.tap("tools_btn_6");
    }
    // The request that is waiting, as Recog, Param1 and Param2.
    std::vector<int> asked() {
        // Takes the request off the queue, so the tests also call it with the result unused, to
        // make a later check that nothing was sent meaningful.
        const auto request = server.next(5261);
        return {request.recog, request.param1, request.param2};
    }
    // The total counts the ranks on all pages, and it decides whether another page is offered. The
    // board is 1 for the first tab and 2 for the level tab.
    void answer(int pageNumber, const std::vector<Entry>& entries, int board = 1, int total = 25) {
        server.send(
            {.id = 5202, .recog = total, .param1 = pageNumber, .param2 = board, .records = page(entries)});
    }
    // Eleven records: the player's own entry, then ranks 1 to 10. Only those ten become rows of
    // the list.
    void firstPage(int ownJob = 1, int ownRank = 7) {
        std::vector<Entry> entries{{ownRank, kHeroName, ownJob}};
        for (const Entry& entry : ranks(1, 10)) entries.push_back(entry);
        answer(0, entries);
    }
    // The list of the first tab. The result is dereferenced unchecked, so the window has to be
    // open.
    engine::ListView& list() const { return *game.find<engine::ListView>("panel_0/rank_listView"); }
    // The offset of a list scrolled to its end.
    float endOffset() const { return list().innerSize().height - list().height(); }
    std::string ownRank() const { return game.textOf("rank_of_curr_player/player_ranking"); }
    bool showsNextPage() const { return game.shows("panel_0/rank_next_page"); }
    void dragToTheEnd() { game.drag("panel_0/rank_listView", {0, 2000}); }
};

TEST_F(Rankings, PagesComeByDraggingToTheEnd) {
    open();
    EXPECT_THAT(asked(), ElementsAre(0, 1, 1));
    EXPECT_TRUE(game.isBusy());
    firstPage();
    EXPECT_FALSE(game.isBusy());
    EXPECT_EQ(ownRank(), "7");
    EXPECT_EQ(list().itemCount(), 10);
    EXPECT_TRUE(showsNextPage());
    settle();
    game.picture("rankings");

    dragToTheEnd();
    EXPECT_THAT(asked(), ElementsAre(1, 1, 1));
    // Later pages bring no own entry, so all their records become rows: 10, then 20, then 25. At
    // 25 the total is reached, the mark for more goes, and another drag asks for nothing.
    answer(1, ranks(11, 10));
    EXPECT_EQ(list().itemCount(), 20);
    EXPECT_TRUE(showsNextPage());
    dragToTheEnd();
    EXPECT_THAT(asked(), ElementsAre(2, 1, 1));
    answer(2, ranks(21, 5));
    EXPECT_EQ(list().itemCount(), 25);
    EXPECT_FALSE(showsNextPage());
    dragToTheEnd();
    EXPECT_FALSE(server.sent(5261));
}

// The dragging mark is the rows': a drag that the list takes cancels the row's touch and leaves the mark set
// however the finger lifts, and only a touch that ends on a row clears it.
TEST_F(Rankings, AFlickThatGlidesToTheEndAfterTheFingerLiftedPages) {
    open();
    asked();
    firstPage();
    const engine::Vec2 middle = list().screenBounds().center();
    // The finger lifts while the list is still short of its end, so nothing is asked yet. The
    // request has to come from the glide that follows, once the end is reached.
    game.flick(middle, middle + engine::Vec2(0, 100));
    EXPECT_LT(list().offset().y, endOffset());
    EXPECT_FALSE(server.sent(5261));
    game.run(1);
    EXPECT_EQ(list().offset().y, endOffset());
    EXPECT_THAT(asked(), ElementsAre(1, 1, 1));
}

TEST_F(Rankings, ATouchThatEndsOnARowClearsTheMark) {
    open();
    asked();
    // The own name comes twice: the first entry fills the separate row, the second becomes item 0
    // of the list, the row that is tapped below.
    std::vector<Entry> entries{{7, kHeroName}, {1, kHeroName}};
    for (const Entry& entry : ranks(2, 9)) entries.push_back(entry);
    answer(0, entries);
    // A drag that stops short of the end sets the mark; a tap on the own row, which opens nothing, clears it.
    game.drag("panel_0/rank_listView", {0, 40});
    EXPECT_FALSE(server.sent(5261));
    list().scrollToTop();
    game.tap(list().item(0));
    EXPECT_FALSE(game.shows("action_menu"));
    // The wheel reaches the end as well, but it is no drag. With the mark cleared by the tap, no
    // page may be asked for.
    game.wheel("panel_0/rank_listView", -40);
    game.run(1);
    EXPECT_EQ(list().offset().y, endOffset());
    EXPECT_FALSE(server.sent(5261));
}

TEST_F(Rankings, TheOwnRowFollowsTheRankAndTheFilter) {
    struct Case {
        int rank, job, filter;
        std::string text;  // empty for the medal
    };
    open();
    asked();
    // Under filter 1 the rank decides: 0 gives string 2809 and 2 a medal. For a player of job 0,
    // filter 3 gives "--" in spite of rank 2, while filter 2 shows the 12.
    for (const auto& [rank, job, filter, text] :
         {Case{0, 1, 1, tr(2809)}, Case{2, 1, 1, ""}, Case{2, 0, 3, "--"}, Case{12, 0, 2, "12"}}) {
        // The first two cases keep the filter the window starts with. No request goes out for
        // them, so asked() would have nothing to take.
        if (filter != RankMgr::Inst()->profession()) {
            game.tap(numbered("profession_", filter));
            EXPECT_THAT(asked(), ElementsAre(0, 1, filter));
        }
        firstPage(job, rank);
        EXPECT_EQ(game.shows("rank_of_curr_player/player_ranking"), !text.empty()) << rank << " " << filter;
        EXPECT_EQ(game.shows("rank_of_curr_player/ranking_123"), text.empty());
        if (!text.empty()) {
            EXPECT_EQ(ownRank(), text);
        }
    }
    EXPECT_NE(game.find<engine::Text>("rank_of_curr_player/player_name")->color(),
              engine::Color(255, 228, 46));
}

TEST_F(Rankings, RowsOpenTheMenuOnOthersOnly) {
    open();
    asked();
    const std::string longest(31, 'N');  // with no room for a terminator
    // The first entry goes to the separate row, so Seraphine is item 0, the player item 1, Torvald
    // item 2 and the long name item 3. Job 5 on the player's row is the one that has no icon.
    answer(0, {{3, kHeroName}, {1, "Seraphine", 0}, {3, kHeroName, 5}, {4, "Torvald", 2}, {5, longest}});
    // The name fills its 31 bytes to the last. Reading on to a zero would run into the guild, so
    // both fields are checked.
    EXPECT_EQ(game.textOf(list().item(3)->find("player_name")), longest);
    EXPECT_EQ(game.textOf(list().item(3)->find("player_guild")), "Dawnguard");
    EXPECT_TRUE(game.shows("panel_0/ranking_123"));
    EXPECT_EQ(game.find<engine::Text>("panel_0/player_name")->color(), engine::Color(255, 228, 46));
    // No icon for a job that does not exist.
    EXPECT_FALSE(list().item(1)->find("img_job")->isVisible());
    // The own row can be selected but opens no menu. Choosing Torvald afterwards has to move the
    // selection.
    game.tap(list().item(1)->find("player_name"));
    EXPECT_FALSE(game.shows("action_menu"));
    EXPECT_TRUE(list().item(1)->find("item_selected")->isVisible());
    game.tapText("Torvald", "panel_0/rank_listView");
    EXPECT_TRUE(game.shows("action_menu"));
    EXPECT_FALSE(list().item(1)->find("item_selected")->isVisible());
    game.tapString(1600, "action_menu");
    EXPECT_EQ(server.next(82).body, "Torvald");
}

TEST_F(Rankings, TheLevelTabAsksAgainAndEmptiesTheOther) {
    open();
    asked();
    firstPage();
    game.tap("layer_tag_1_0");
    EXPECT_THAT(asked(), ElementsAre(0, 2, 1));
    // The rule under the tabs runs between them and the job filters, through no caption.
    const engine::Rect rule = game.find("tabs_rule")->screenBounds();
    for (const char* look : {"layer_tag_0_0", "layer_tag_1_1", "profession_1"})
        EXPECT_FALSE(rule.intersects(game.find(look)->screenBounds())) << look;
    EXPECT_FALSE(game.shows("rank_layer_layout/panel_0"));
    // Four records against a total of 3: the first is taken as the own entry, three rows remain,
    // and no further page is offered.
    answer(0, ranks(1, 4), 2, 3);
    EXPECT_EQ(game.find<engine::ListView>("panel_1/rank_listView")->itemCount(), 3);
    EXPECT_FALSE(game.shows("panel_1/rank_next_page"));
    game.tap("layer_tag_0_0");
    EXPECT_THAT(asked(), ElementsAre(0, 1, 1));
    // Emptied while it was hidden.
    EXPECT_EQ(list().itemCount(), 0);
}

TEST_F(Rankings, ShortOrLateAnswersEndTheWait) {
    open();
    asked();
    // Three counted, two whole.
    auto records = page(ranks(1, 2));
    // The cut record is dropped. Of the two whole ones the first is the own entry, which leaves a
    // single row.
    records.push_back("cut short");
    server.send({.id = 5202, .recog = 25, .param2 = 1, .records = records});
    EXPECT_EQ(list().itemCount(), 1);
    EXPECT_FALSE(game.isBusy());
    // Starts a wait by hand. The reply to it has no records at all and must end the wait without
    // touching the row that is there.
    RankMgr::Inst()->RequirNextRankPage(0, 1);
    server.send({.id = 5202, .recog = 25, .param2 = 1});
    EXPECT_FALSE(game.isBusy());
    EXPECT_EQ(list().itemCount(), 1);

    game.tap("btn_close");
    // This is the request made by hand above, still in the queue. Its answer arrives after the
    // window has closed and must not bring the busy indicator back.
    asked();
    answer(0, ranks(1, 5));
    EXPECT_FALSE(game.isBusy());
}

}  // namespace
