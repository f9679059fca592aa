// The activity center's manager: the center's data, requests and windows. It also receives the events of the
// server's scripts and keeps what the tracker follows; that side of it lives with the script channel, in
// activity/script/activity_script_events.cpp, and knows none of the center's windows.
#pragma once

#include <map>

#include "activity/center/activity_protocol.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class ActivityLayer;
class ActivityMsgBox;
class ActivityRankLayer;
class gameActorPlayer;

class ActivityMgr : public NetMgr {
public:
    using RankInfo = activity::RankInfo;
    using SYZFShowData = activity::ArenaConditions;

    enum Tracked { kTrackNone = 0, kTrackEscort = 2, kTrackBrawl = 3 };
    enum RankingKind { kBrawlRanking = 0, kCampRanking = 1 };

    struct Tower {
        int seconds = 0;
        int monsters = 0;
        int state = 0;
    };

    // The brawl or the camp battle.
    struct Contest {
        int state = 0;
        int score = 0;
        int rank = 0;
        int seconds = 0;
        std::vector<RankInfo> ranking;
    };

    // Where the activity center opens.
    struct FirstShown {
        int tab = 0;
        int activityId = 0;
    };

    static ActivityMgr* inst();
    ActivityMgr();
    void Cleanup();

    // --- What the tracker follows

    Tracked trackedActivity() const { return tracked_; }
    // 1 while the player escorts a cart.
    int escortState() const { return escortState_; }
    float cartHealthPercent() const { return cartHealthPercent_; }
    const Tower& tower() const { return tower_; }
    const Contest& brawl() const { return brawl_; }
    const Contest& campBattle() const { return campBattle_; }

    void handleBrawlEvent(int state, int seconds);
    void setEscortState(int state);
    void updateYbHp(float fraction);
    // Hides the name of a masked contestant.
    void Handle_MSG_SC_ADD_PLAYER_TO_ACTIVITY_MAP(gameActorPlayer& player);

    // --- What the activity center shows

    const std::map<int, ActivityListviewData>& activities() const { return activities_; }
    // Null for an id that has not been received.
    const ActivityListviewData* GetActivityListviewDataMapIndex(int id) const;
    const DescribeBase* GetDescribeIndex(int id) const;
    const std::vector<Progressbase>& progressRewards() const { return progressRewards_; }
    const std::vector<std::string>& msgBoxLines() const { return msgBoxLines_; }
    const SYZFShowData& arenaConditions() const { return arenaConditions_; }
    FirstShown firstShown() const { return firstShown_; }
    void SetFirstShowUIState(int tab, int activityId) { firstShown_ = {tab, activityId}; }

    // --- Requests

    void Send_MSG_CS_ACTIVITY_FMT_REQUEST(int recog, int param1 = 0, int param2 = 0, int param3 = 0) const;
    void Send_MSG_CS_PK_SCORE_AND_RANK_REQUEST() const { SendMsg(activity::kData, activity::kBrawlStanding); }
    void Send_MSG_CS_PK_ALL_RANK_REQUEST() const { SendMsg(activity::kData, activity::kBrawlRanking); }
    void Send_MSG_CS_ZYS_SCORE_AND_RANK_REQUEST() const { SendMsg(activity::kData, activity::kCampStanding); }
    void Send_MSG_CS_ZYS_ALL_RANK_REQUEST() const { SendMsg(activity::kData, activity::kCampRanking); }
    void Send_MSG_CS_ACTIVITY_YB_CONTINUE_REQUEST() const;
    void Send_MSG_CS_ACTIVITY_YB_GIVEUP_REQUEST();

    // --- Windows

    ActivityLayer* createActivityLayer();
    void CloseActivityLayer();
    // These redraw a part of the activity center, if it is open.
    void UpdataActivityListViewState(int tab);
    void UpdataTaskInfoPanel(int activityId);
    void UpdataProgressInfoPanel();
    void UpdataProgressRewardState(int index, int result);
    void updateBubblePushActivity();
    void CreateActivityRankLayer(RankingKind kind);
    void CloseActivityRankLayer() { rankingPopup_.close(); }
    void CreateMsgBox(int activityId);
    void CloseMsgBox() { msgBox_.close(); }

private:
    // The script channel's side.
    int Handle_MSG_SC_ACTIVITY_SCRIPT_GENERAL(const netMessage& message);
    void noteStateText(int activityId, std::string_view text);
    void setBrawlState(int state, int seconds, int runningState);

    int Handle_MSG_SC_ACTIVITY_DATA(const netMessage& message);
    int Handle_MSG_DATA(const netMessage& message);

    int noteStanding(Contest& contest, int trackerKind, const netMessage& message);
    int noteRanking(Contest& contest, size_t mostRows, std::string_view body);
    int DecodeActivityListViewState(int tab, std::string_view body);
    int handleTaskAnswer(const netMessage& message);
    void DecodeTaskInfo(int activityId, std::string_view text);
    void DecodeProgressInfo(std::string_view text);
    void PushMessageBox(int activityId, std::string_view text);

    Tracked tracked_ = kTrackNone;
    int escortState_ = 0;
    float cartHealthPercent_ = 0;
    Tower tower_;
    Contest brawl_;
    Contest campBattle_;

    std::map<int, ActivityListviewData> activities_;
    std::map<int, DescribeBase> descriptions_;
    std::vector<Progressbase> progressRewards_;
    std::vector<std::string> msgBoxLines_;
    SYZFShowData arenaConditions_;
    FirstShown firstShown_;

    WindowSlot<ActivityLayer> center_;
    WindowSlot<ActivityRankLayer> rankingPopup_;
    WindowSlot<ActivityMsgBox> msgBox_;
};
