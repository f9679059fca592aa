/*
 * Keeps what the server says about activities and passes it to the windows and the mission
 * tracker. Messages arrive at three handlers: script events are routed onward, activity data is
 * sorted by its recog and then by its parameters, and the arena's conditions are stored. Parsed
 * values are stored before a window is refreshed, since calls such as the one for the message box
 * hand over only an id. tracked_ remembers whether the brawl or the escort holds the tracker, so
 * that the end of one does not close the other's display.
 */
#include "activity/script/activity_mgr.h"

#include "activity/center/activity_layer.h"
#include "activity/center/activity_msg_box.h"
#include "activity/center/activity_rank_layer.h"
#include "activity/script/script_protocol.h"
#include "activity/script/script_routes.h"
#include "base/format.h"
#include "base/log.h"
#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "common/util/util.h"
#include "hud/missions/mission_mgr.h"
#include "hud/tracker/tracker_kinds.h"
#include "platform/crash_log.h"
#include "world/actors/game_actor_player.h"

namespace {

constexpr int kNoticeModule = 1300;
constexpr int kMaskedName = 51051;
constexpr int kBrawlRefusedText = 51052;
constexpr int kMsgBoxZ = 3;
constexpr size_t kMostBrawlRows = 30;
constexpr size_t kMostCampRows = 15;

// A running brawl has one number in a script's event and another in the activity's state text.
enum BrawlState { kBrawlRefused = -1, kBrawlOver = 0, kBrawlRunsInText = 1, kBrawlRunsInEvent = 2 };
enum EscortState { kEscortOver = 0, kEscorting = 1 };
enum ActivityId { kProgressRow = 0, kEscortActivity = 4, kBrawlActivity = 10 };
// `Param2` of the answers about one activity. For the progress row, 1 to 5 are its rewards instead.
enum TaskAnswer { kDescription = 0, kMessageBox = 1, kStateText = 2, kLastProgressReward = 5 };

// Its confirm button must not answer the question of an earlier box.
void showNotice(std::string_view text) {
    HintMgr::Inst()->ClenanEventListener();
    HintMgr::Inst()->ShowHint(HintKind::Box, text);
    // It asks nothing, so it only needs to be put away.
    HintMgr::Inst()->keepConfirmOnly();
}

}  // namespace

ActivityMgr* ActivityMgr::inst() {
    return base::singleton<ActivityMgr>();
}

ActivityMgr::ActivityMgr()
    : NetMgr({{activity::kData, &ActivityMgr::Handle_MSG_SC_ACTIVITY_DATA},
              {script::kEvent, &ActivityMgr::Handle_MSG_SC_ACTIVITY_SCRIPT_GENERAL},
              {activity::kArenaConditions, &ActivityMgr::Handle_MSG_DATA}}) {}

void ActivityMgr::Cleanup() {
    brawl_.ranking.clear();
    campBattle_.ranking.clear();
    tracked_ = kTrackNone;
    MissionMgr::Inst()->closeMainActivityLayer();
}

// --- Script events

int ActivityMgr::Handle_MSG_SC_ACTIVITY_SCRIPT_GENERAL(const netMessage& message) {
    const std::string trace =
        base::format("MSG_SC_ACTIVITY_SCRIPT_GENERAL: recog:%d, p1:%d", message.recog(), message.param1());
    base::logDebug(trace);
    // An event without a body is turned down before it can replace the crash note of the last one.
    if (message.body().empty()) return kNotMine;
    // Noted before the event is handled, so that a crash during the handling still leaves these
    // numbers behind.
    platform::setCrashValue("lastActivity", trace);

    if (message.recog() == kNoticeModule) {
        if (message.body().size() > script::kLongestPrompt) return kBadBody;
        showNotice(message.text());
    } else {
        routeScriptEvent(message);
    }
    return kConsumed;
}

void ActivityMgr::handleBrawlEvent(int state, int seconds) {
    // A refusal is -1, which setBrawlState() only stores: it neither starts nor ends the tracker,
    // and the box below tells the player.
    setBrawlState(state, seconds, kBrawlRunsInEvent);
    if (state == kBrawlRefused) showNotice(tr(kBrawlRefusedText));
}

// runningState is the number that means "running" for the caller's source: 2 from a script event,
// 1 from a state text. A 1 from an event is therefore stored and starts nothing. The end closes
// the tracker only while the brawl still holds it; if an escort has taken over since, its display
// stays.
void ActivityMgr::setBrawlState(int state, int seconds, int runningState) {
    brawl_.state = state;
    brawl_.seconds = seconds;
    if (state == runningState) {
        tracked_ = kTrackBrawl;
        MissionMgr::Inst()->updateMainActivityLayer(tracker::kBrawl, tracker::kStart);
    } else if (state == kBrawlOver && tracked_ == kTrackBrawl) {
        tracked_ = kTrackNone;
        MissionMgr::Inst()->closeMainActivityLayer();
    }
}

// A start takes the tracker over even from a brawl, while the end gives it up only if the escort
// still holds it. Unlike the brawl's end, this one also calls for the mission dialog to be moved.
void ActivityMgr::setEscortState(int state) {
    escortState_ = state;
    if (state == kEscorting) {
        tracked_ = kTrackEscort;
        MissionMgr::Inst()->updateMainActivityLayer(tracker::kEscort, tracker::kStart);
    } else if (state == kEscortOver && tracked_ == kTrackEscort) {
        tracked_ = kTrackNone;
        MissionMgr::Inst()->closeMainActivityLayer();
        MissionMgr::Inst()->MoveMissionDlg();
    }
}

void ActivityMgr::updateYbHp(float fraction) {
    // The share becomes a percentage, 0.5 to 50, and is stored even when no escort runs; only the
    // redraw depends on that.
    cartHealthPercent_ = fraction * 100;
    if (escortState_ == kEscorting)
        MissionMgr::Inst()->updateMainActivityLayer(tracker::kEscort, tracker::kStart);
}

void ActivityMgr::Handle_MSG_SC_ADD_PLAYER_TO_ACTIVITY_MAP(gameActorPlayer& player) {
    if (base::contains(player.GetName(), tr(kMaskedName))) player.SetNameHUDVisible(false);
}

// --- Activity data

int ActivityMgr::Handle_MSG_SC_ACTIVITY_DATA(const netMessage& message) {
    switch (message.recog()) {
        case activity::kBrawlStanding:
            return noteStanding(brawl_, tracker::kBrawl, message);
        case activity::kBrawlRanking:
            return noteRanking(brawl_, kMostBrawlRows, message.body());
        case activity::kCampStanding:
            return noteStanding(campBattle_, tracker::kCampBattle, message);
        case activity::kCampRanking:
            return noteRanking(campBattle_, kMostCampRows, message.body());
        case activity::kDailyList:
        case activity::kTimedList:
            return DecodeActivityListViewState(message.recog(), message.body());
        case activity::kEscort:
            base::logDebug(base::format("escort request %d answered", message.param1()));
            return kConsumed;
        case activity::kBrawl:
            // Only giving up ends here; other brawl answers leave the switch and are read as task
            // answers.
            if (message.param1() != activity::kGiveUp) break;
            tracked_ = kTrackNone;
            return kConsumed;
    }
    return handleTaskAnswer(message);
}

int ActivityMgr::noteStanding(Contest& contest, int trackerKind, const netMessage& message) {
    contest.score = message.param2();
    contest.rank = message.param3();
    MissionMgr::Inst()->updateMainActivityLayer(trackerKind, tracker::kRedraw);
    return kConsumed;
}

int ActivityMgr::noteRanking(Contest& contest, size_t mostRows, std::string_view body) {
    const auto text = activity::textOf(body);
    if (!text) return kBadBody;
    // Both lists are emptied, so that after this at most one contest has rows. It waits until the
    // body has proved readable: a bad one leaves the old rows.
    brawl_.ranking.clear();
    campBattle_.ranking.clear();
    contest.ranking = activity::parseRanking(*text, mostRows);
    if (rankingPopup_ && !contest.ranking.empty()) rankingPopup_->updateActivityRankLayer();
    return kConsumed;
}

int ActivityMgr::DecodeActivityListViewState(int tab, std::string_view body) {
    const auto text = activity::textOf(body);
    if (!text) return kBadBody;  // which ends the busy indicator too
    LoadingMgr::Inst()->DidLoading();
    // Rows are merged by id: a known one is replaced and those not in this answer stay, so the
    // daily and the timed list share one map.
    for (const auto& row : activity::parseList(*text)) activities_[row.id] = row;
    UpdataActivityListViewState(tab);
    return kConsumed;
}

int ActivityMgr::handleTaskAnswer(const netMessage& message) {
    const int id = message.param1();
    const int answer = message.param2();
    if (answer < kDescription || answer > kLastProgressReward) return kNotMine;
    const auto text = activity::textOf(message.body());
    // Answers 3 to 5 are rewards for any id, but 1 and 2 only for the progress row. Activity 4
    // with answer 2 is thus a state text, while row 0 with answer 2 is a reward and goes to the
    // window as index 1.
    const bool isRewardResult = answer > kStateText || (id == kProgressRow && answer != kDescription);

    if (isRewardResult) {
        // An unreadable result still frees the button that waits for it.
        UpdataProgressRewardState(answer - 1, text ? base::toInt(*text) : kBadBody);
    } else if (text) {
        if (id == kProgressRow) {
            DecodeProgressInfo(*text);
        } else if (answer == kDescription) {
            DecodeTaskInfo(id, *text);
        } else if (answer == kMessageBox) {
            PushMessageBox(id, *text);
        } else {
            noteStateText(id, *text);
        }
    }
    return text ? kConsumed : kBadBody;
}

void ActivityMgr::DecodeTaskInfo(int activityId, std::string_view text) {
    const DescribeBase description = activity::parseTask(text);
    // Filed under the id inside the text, while the panel is refreshed by the id from the header.
    // It is stored first, so that the refresh can find it.
    descriptions_[description.id] = description;
    UpdataTaskInfoPanel(activityId);
}

void ActivityMgr::DecodeProgressInfo(std::string_view text) {
    progressRewards_ = activity::parseProgress(text);
    UpdataProgressInfoPanel();
}

void ActivityMgr::PushMessageBox(int activityId, std::string_view text) {
    // The box is given only the id, so its lines have to be in place before it opens.
    msgBoxLines_ = activity::parseLines(text);
    CreateMsgBox(activityId);
}

// "unused,state,seconds"
void ActivityMgr::noteStateText(int activityId, std::string_view text) {
    base::logDebug(base::format("state of activity %d: %s", activityId, text));
    // The text "0,1,600" for activity 10 sets the brawl running with 600 seconds; for activity 4
    // it sets the escort going, and the seconds are not used.
    const auto fields = util::splitNetString(text, ",");
    if (activityId == kBrawlActivity) setBrawlState(fields.number(1), fields.number(2), kBrawlRunsInText);
    if (activityId == kEscortActivity) setEscortState(fields.number(1));
}

int ActivityMgr::Handle_MSG_DATA(const netMessage& message) {
    const auto text = activity::textOf(message.body());
    if (!text) return kBadBody;
    base::logDebug(base::format("arena conditions: %s", *text));
    arenaConditions_ = activity::parseArenaConditions(*text);
    return kConsumed;
}

const ActivityListviewData* ActivityMgr::GetActivityListviewDataMapIndex(int id) const {
    return findOrNull(activities_, id);
}

const DescribeBase* ActivityMgr::GetDescribeIndex(int id) const {
    return findOrNull(descriptions_, id);
}

// --- Requests

void ActivityMgr::Send_MSG_CS_ACTIVITY_FMT_REQUEST(int recog, int param1, int param2, int param3) const {
    SendMsg(activity::kData, recog, param1, param2, param3);
}

void ActivityMgr::Send_MSG_CS_ACTIVITY_YB_CONTINUE_REQUEST() const {
    SendMsg(activity::kData, activity::kEscort, activity::kEscortGoOn);
}

void ActivityMgr::Send_MSG_CS_ACTIVITY_YB_GIVEUP_REQUEST() {
    SendMsg(activity::kData, activity::kEscort, activity::kEscortGiveUp);
    // The health is cleared at once, without waiting for an answer; escortState_ is left to
    // setEscortState().
    cartHealthPercent_ = 0;
}

// --- Windows

ActivityLayer* ActivityMgr::createActivityLayer() {
    if (center_) return center_.get();
    // The window asks for its list, whose arrival ends the wait.
    LoadingMgr::Inst()->SetLoading();
    // A window that did not open will not bring the list, so the wait is ended here.
    if (!center_.open(UILayerType::Activity, [this] { CloseActivityLayer(); }))
        LoadingMgr::Inst()->DidLoading();
    return center_.get();
}

void ActivityMgr::CloseActivityLayer() {
    if (!center_) return;
    center_.close();
    MissionMgr::Inst()->updateMainActivityLayerPosition();
}

void ActivityMgr::UpdataActivityListViewState(int tab) {
    if (center_) center_->initTabListView(tab);
}

void ActivityMgr::UpdataTaskInfoPanel(int activityId) {
    if (center_) center_->updateTaskInfoPanel(activityId);
}

void ActivityMgr::UpdataProgressInfoPanel() {
    if (center_) center_->updateProgressInfoPanel();
}

void ActivityMgr::UpdataProgressRewardState(int index, int result) {
    // Unlike the lists, a reward result is not stored: with the window closed it is dropped.
    if (center_) center_->updateProgressRewardState(index, result);
}

void ActivityMgr::updateBubblePushActivity() {
    if (center_.isShown()) center_->updataBubblePushPoint();
}

void ActivityMgr::CreateActivityRankLayer(RankingKind kind) {
    rankingPopup_.openIn(*UINode::Inst(), 0, kind);
}

void ActivityMgr::CreateMsgBox(int activityId) {
    // Opens at 3 in the node where the ranking popup opens at 0, so the box lies above it.
    msgBox_.openIn(*UINode::Inst(), kMsgBoxZ, activityId);
}
