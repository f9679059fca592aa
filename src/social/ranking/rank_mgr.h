// The ranking boards: asks for their pages, and fills the ranking window with them.
#pragma once

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "social/ranking/rank_protocol.h"

class RankLayer;

class RankMgr : public NetMgr {
public:
    using RankItemData = ranking::RankItemData;

    static RankMgr* Inst();
    RankMgr();

    // Starts with every job on the first board.
    RankLayer* CreateRankLayer();
    void CloseRankLayer();

    // Reloads the open window's board from its first page.
    void SetProfession(int filter);
    int profession() const { return profession_; }
    // Pages count from 0.
    void RequirNextRankPage(int page, int board);

private:
    int handle_MSG_SC_RANK_DATA_RESPONSE(const netMessage& message);

    WindowSlot<RankLayer> window_;
    int profession_ = ranking::kAllJobs;
    // Of the last first page of either board.
    int pageSize_ = 0;
};
