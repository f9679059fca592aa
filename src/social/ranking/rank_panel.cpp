/*
 * Shows one board's rows, the player's own row, and a prompt that doubles as the sign that more
 * pages exist. UpdatePanelView asks for page 0; after that, dragging to the bottom asks for the
 * page after page_. Replies come back from RankMgr through RankLayer, which adds the rows and
 * shows or hides the prompt. Rows of later pages are added below the earlier ones until
 * RemoveAllItems clears them.
 */
#include "social/ranking/rank_panel.h"

#include <array>

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "platform/crash_log.h"
#include "social/menu/func_btn_mgr.h"
#include "social/ranking/rank_mgr.h"

using namespace engine;
using namespace ranking;

namespace {

constexpr int kFirstTitleString = 2803;
constexpr int kTitleCount = 5;
constexpr int kNotRankedString = 2809;
constexpr int kNextPageString = 2810;
// Rows are tagged from 0 upwards, so -1 can't be mistaken for one.
constexpr int kNextPageTag = -1;
constexpr int kMedalledRanks = 3;
constexpr Color kMedalledNameColor{255, 228, 46};
constexpr const char* kLogTag = "RankPersonPanel remove items";

// Of each board, for the program's life: the first row a board shows takes the second background.
std::array<bool, 2> rowToggles{true, true};

std::string rankImage(std::string_view name) {
    return uiImage("layers_ui/rank_layer/" + std::string(name));
}

bool isMedalled(int rank) {
    // Rank 0 stands for not ranked, so the lower bound matters.
    return rank >= 1 && rank <= kMedalledRanks;
}

}  // namespace

bool RankPanel::init() {
    for (int index = 0; index < kTitleCount; ++index) {
        auto* title = layout().get<Text>(numbered("title_", index));
        title->setText(tr(kFirstTitleString + index));
        title->setVisible(true);
    }
    list_ = layout().get<ListView>("rank_listView");
    list_->onScroll([this](ScrollView::Event event) { ListViewCallBack(event); });
    Widget* model = layout().get("rank_of_sample");
    model->setVisible(false);
    // The sample's own colour is kept because fillRow has to restore it on a row that was gold
    // before.
    nameColor_ = model->get<Text>("player_name")->color();
    rows_.bind(*list_, *model, "item_selected");
    rows_.onSelect([this](int index) { itemTouchCallBack(index); });
    // The mark follows the rows, not the list: a drag that the list takes cancels the row's touch and the
    // mark stays set, so a flick that glides on to the end after the finger has lifted still pages.
    rows_.onRowTouch([this](TouchEvent event) { dragging_ = event != TouchEvent::Ended; });
    ownRow_ = layout().get("rank_of_curr_player");
    nextPage_ = layout().get("rank_next_page");
    nextPage_->setTag(kNextPageTag);
    nextPage_->get<Text>("rank_next_page_txt")->setText(tr(kNextPageString));
    nextPage_->setVisible(false);
    return true;
}

void RankPanel::UpdatePanelView() {
    // Starting over here makes the next drag ask for page 1, whatever page had been reached.
    page_ = 0;
    RankMgr::Inst()->RequirNextRankPage(page_, board_);
}

void RankPanel::showRank(Widget& row, int rank) const {
    auto* text = row.get<Text>("player_ranking");
    auto* medal = row.get<Image>("ranking_123");
    // Both widgets are set each time because the player's own row is filled again and again: going
    // from rank 3 to 4 must hide the medal and bring the number back.
    text->setVisible(!isMedalled(rank));
    medal->setVisible(isMedalled(rank));
    if (isMedalled(rank)) {
        medal->setImage(rankImage(numbered("rank_", rank)));
    } else {
        text->setText(rank == 0 ? tr(kNotRankedString) : std::to_string(rank));
    }
}

void RankPanel::fillRow(Widget& row, const RankItemData& record) const {
    auto* name = row.get<Text>("player_name");
    name->setText(record.name);
    name->setColor(isMedalled(record.rank) ? kMedalledNameColor : nameColor_);
    row.get<Text>("player_level")->setText(std::to_string(record.level));
    auto* job = row.get<Image>("img_job");
    // Only the three jobs have an icon.
    const bool knownJob = record.job >= 0 && record.job < 3;
    job->setVisible(knownJob);
    if (knownJob) job->setImage(uiImage(numbered("public_ui/p_job_icon_", record.job)));
    row.get<Text>("player_guild")->setText(record.guildName);
    row.get<Text>("player_fight_power")->setText(std::to_string(record.fightPower));
}

void RankPanel::AddRankItem(const RankItemData& record) {
    // Needs board_ to be kPersonBoard or the number after it, as there are two toggles. The toggle
    // outlives the rows: after three rows with backgrounds 1, 0, 1, the first row of a reload
    // takes 0.
    bool& toggle = rowToggles[board_ - kPersonBoard];
    toggle = !toggle;
    // The cast holds only as long as the sample row in the layout is an Image.
    auto* row = static_cast<Image*>(&rows_.addRow());
    row->setVisible(true);
    row->setTouchable(true);
    // Tags run on across reloads, so they are not list positions; itemTouchCallBack goes by the
    // index that rows_ gives it.
    row->setTag(rowNumber_++);
    row->setImage(rankImage(toggle ? "rank_item_bg_0" : "rank_item_bg_1"));
    showRank(*row, record.rank);
    fillRow(*row, record);
}

void RankPanel::SetMainPlayerRank(const RankItemData& record) {
    const int filter = RankMgr::Inst()->profession();
    // Job 0 belongs to filter kFirstJobFilter, job 1 to the next. Under another job's filter the
    // player isn't on the board, so the rank shows as "--".
    if (filter == kAllJobs || filter == record.job + kFirstJobFilter) {
        showRank(*ownRow_, record.rank);
    } else {
        auto* text = ownRow_->get<Text>("player_ranking");
        text->setText("--");
        // An earlier medal rank may have hidden the text and left the medal on, so both are set
        // here too.
        text->setVisible(true);
        ownRow_->get<Image>("ranking_123")->setVisible(false);
    }
    // Lets itemTouchCallBack recognise the player's own entry among the rows.
    ownName_ = record.name;
    fillRow(*ownRow_, record);
}

void RankPanel::RemoveAllItems() {
    // Only the person board writes a log line after each step, so the last one tells how far the
    // removal got.
    const bool logs = board_ == kPersonBoard;
    if (logs) platform::crashLog(kLogTag, "begin");
    list_->scrollToTop();
    if (logs) platform::crashLog(kLogTag, "jumpToTop");
    rows_.clear();
    if (logs) platform::crashLog(kLogTag, "removeAllItems");
    if (logs) platform::crashLog(kLogTag, "end");
}

void RankPanel::AddNextPageItem() {
    nextPage_->setVisible(true);
}

void RankPanel::RemoveNextPageItem() {
    nextPage_->setVisible(false);
}

void RankPanel::itemTouchCallBack(int index) {
    Widget* row = rows_.row(index);
    if (!row) return;
    const std::string name = row->get<Text>("player_name")->text();
    // The menu is for other players, so a tap on one's own row opens nothing.
    if (name != ownName_)
        FuncBtnMgr::Inst()->SetFuncLayerType(-1, name, FuncBtnMgr::kRankingMenu, row->touch().start);
}

void RankPanel::ListViewCallBack(ScrollView::Event event) {
    // RankMgr hides the prompt after the last page, which also stops further requests here.
    // Without the drag mark, reaching the bottom by other means would load a page too.
    if (event == ScrollView::Event::ReachedBottom && dragging_ && nextPage_->isVisible()) askForNextPage();
}

void RankPanel::askForNextPage() {
    // One request a drag.
    dragging_ = false;
    // Page 0 came from UpdatePanelView, so the count goes up before asking: the first drag
    // requests page 1.
    ++page_;
    RankMgr::Inst()->RequirNextRankPage(page_, board_);
}
