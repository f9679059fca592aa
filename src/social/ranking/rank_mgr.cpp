/*
 * Asks the server for ranking pages and hands each reply to the open window. The job filter lives
 * here, so every request carries the current one. A request turns the loading state on, and each
 * path through the reply handler turns it off.
 */
#include "social/ranking/rank_mgr.h"

#include <span>

#include "common/loading/loading_mgr.h"
#include "social/ranking/rank_layer.h"

using namespace ranking;

RankMgr* RankMgr::Inst() {
    return base::singleton<RankMgr>();
}

RankMgr::RankMgr() : NetMgr({{kPage, &RankMgr::handle_MSG_SC_RANK_DATA_RESPONSE}}) {}

RankLayer* RankMgr::CreateRankLayer() {
    // Reset before opening, so the window's first request isn't filtered by the last visit's job.
    profession_ = kAllJobs;
    return window_.open(UILayerType::Rankings, [this] { CloseRankLayer(); });
}

void RankMgr::CloseRankLayer() {
    window_.close();
}

void RankMgr::SetProfession(int filter) {
    profession_ = filter;
    if (window_) window_->SetLayerTag(RankLayer::kCurrentTab);
}

void RankMgr::RequirNextRankPage(int page, int board) {
    LoadingMgr::Inst()->SetLoading();
    SendMsg(kAskPage, page, board, profession_);
}

int RankMgr::handle_MSG_SC_RANK_DATA_RESPONSE(const netMessage& message) {
    const RankPage page = parseRankPage(message.body());
    if (page.records.empty()) {
        LoadingMgr::Inst()->DidLoading();
        return kNotMine;
    }
    // A window that has closed meanwhile has nothing to show.
    if (!window_) {
        LoadingMgr::Inst()->DidLoading(true);
        return kConsumed;
    }
    // Counted from 1; INT32_MIN has no board before it.
    const int board = message.param2() > 0 ? message.param2() - 1 : -1;
    const int pageNumber = message.param1();
    std::span<const RankItemData> rows = page.records;
    // Page 0 starts with the player's own record, which is not a board row: 11 records mean a page
    // size of 10.
    if (pageNumber == 0) {
        window_->RemoveAllItems(board);
        window_->SetMainPlayerRank(rows.front(), board);
        pageSize_ = static_cast<int>(rows.size()) - 1;
        rows = rows.subspan(1);
    }
    window_->AddRankItems(rows, board);
    // With pages of 10 and a total of 25, page 1 makes 20, so more follow; page 2 with 5 rows
    // makes 25 and hides the prompt. The 64-bit product can't overflow.
    const int64_t shown = std::ssize(rows) + int64_t{pageNumber} * pageSize_;
    if (shown < message.recog()) {
        window_->AddNextPageItem(board);
    } else {
        window_->RemoveNextPageItem(board);
    }
    LoadingMgr::Inst()->DidLoading(true);
    return kConsumed;
}
