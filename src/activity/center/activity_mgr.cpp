/*
 * Turns the server's activity messages into stored records and refreshes the window that shows
 * them, and sends the player's requests the other way. A message enters through a handler named in
 * the constructor, is bounded and parsed by the functions of the activity namespace, is stored,
 * and then reaches a window that reads it back through the getters. Storing therefore has to come
 * before redrawing or opening a window. A body that cannot be read changes no stored record and
 * returns kBadBody.
 */
#include "activity/center/activity_mgr.h"

#include "activity/center/activity_layer.h"
#include "activity/center/activity_msg_box.h"
#include "activity/center/activity_rank_layer.h"
#include "activity/script/script_protocol.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "common/loading/loading_mgr.h"
#include "common/util/lookup.h"
#include "hud/missions/mission_mgr.h"
#include "hud/tracker/tracker_kinds.h"

namespace {

constexpr int kMsgBoxZ = 3;
constexpr size_t kMostBrawlRows = 30;
constexpr size_t kMostCampRows = 15;

enum ActivityId { kProgressRow = 0 };
// `Param2` of the answers about one activity. For the progress row, 1 to 5 are its rewards instead.
enum TaskAnswer { kDescription = 0, kMessageBox = 1, kStateText = 2, kLastProgressReward = 5 };

}  // namespace

ActivityMgr* ActivityMgr::inst() {
    return base::singleton<ActivityMgr>();
}

ActivityMgr::ActivityMgr()
    : NetMgr({{activity::kData, &ActivityMgr::Handle_MSG_SC_ACTIVITY_DATA},
              {script::kEvent, &ActivityMgr::Handle_MSG_SC_ACTIVITY_SCRIPT_GENERAL},
              {activity::kArenaConditions, &ActivityMgr::Handle_MSG_DATA}}) {}

// Resets both rankings and the tracked activity; the activity records, descriptions and standings
// keep their last values.
void ActivityMgr::Cleanup() {
    brawl_.ranking.clear();
    campBattle_.ranking.clear();
    tracked_ = kTrackNone;
    MissionMgr::Inst()->closeMainActivityLayer();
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
            // The recog doubles as the tab number that ends up in ActivityLayer::initTabListView.
            return DecodeActivityListViewState(message.recog(), message.body());
        case activity::kEscort:
            base::logDebug(base::format("escort request %d answered", message.param1()));
            return kConsumed;
        case activity::kBrawl:
            // Another kBrawl message leaves the switch and is read as an answer about one
            // activity, like the recogs without a case.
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
    const auto text = base::boundedText(body, activity::kLongestBody, base::TextEnd::FirstZero);
    if (!text) return kBadBody;
    // Both lists are emptied, so afterwards one contest at most holds a ranking, the one just
    // received. An unreadable body has returned above and leaves both as they were. An answer
    // without rows still empties them but does not redraw the popup.
    brawl_.ranking.clear();
    campBattle_.ranking.clear();
    contest.ranking = activity::parseRanking(*text, mostRows);
    if (rankingPopup_ && !contest.ranking.empty()) rankingPopup_->updateActivityRankLayer();
    return kConsumed;
}

int ActivityMgr::DecodeActivityListViewState(int tab, std::string_view body) {
    const auto text = base::boundedText(body, activity::kLongestBody, base::TextEnd::FirstZero);
    if (!text) return kBadBody;  // which ends the busy indicator too
    LoadingMgr::Inst()->DidLoading();
    // Rows are merged by id: a known id is overwritten, a new one is added, and ids that the body
    // leaves out stay, so rows of the other tab survive. If an id comes twice, the later row wins.
    for (const auto& row : activity::parseList(*text)) activities_[row.id] = row;
    UpdataActivityListViewState(tab);
    return kConsumed;
}

int ActivityMgr::handleTaskAnswer(const netMessage& message) {
    const int id = message.param1();
    const int answer = message.param2();
    if (answer < kDescription || answer > kLastProgressReward) return kNotMine;
    const auto text = message.boundedText(activity::kLongestBody, base::TextEnd::FirstZero);
    // Answers 1 and 2 depend on the id: for the progress row they are results of rewards, for
    // another activity a message box and a state text. Answers 3 to 5 are reward results whatever
    // the id.
    const bool isRewardResult = answer > kStateText || (id == kProgressRow && answer != kDescription);

    // Rewards count from 1 in the message and from 0 in the window: id 0 with answer 3 updates
    // index 2.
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
    // Filed under the id inside the text, which is the key GetDescribeIndex looks for, while the
    // panel is told the id from Param1.
    descriptions_[description.id] = description;
    UpdataTaskInfoPanel(activityId);
}

void ActivityMgr::DecodeProgressInfo(std::string_view text) {
    progressRewards_ = activity::parseProgress(text);
    UpdataProgressInfoPanel();
}

void ActivityMgr::PushMessageBox(int activityId, std::string_view text) {
    msgBoxLines_ = activity::parseLines(text);
    CreateMsgBox(activityId);
}

int ActivityMgr::Handle_MSG_DATA(const netMessage& message) {
    const auto text = message.boundedText(activity::kLongestBody, base::TextEnd::FirstZero);
    if (!text) return kBadBody;
    base::logDebug(base::format("arena conditions: %s", *text));
    arenaConditions_ = activity::parseArenaConditions(*text);
    return kConsumed;
}

const ActivityListviewData* ActivityMgr::GetActivityListviewDataMapIndex(int id) const {
    // The result points into the map. Its nodes do not move when other ids are added, and a later
    // list overwrites the record in place.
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
    // The answer to an escort request is only logged, so the percentage is cleared here, without
    // waiting for it.
    cartHealthPercent_ = 0;
}

// --- Windows

ActivityLayer* ActivityMgr::createActivityLayer() {
    if (center_) return center_.get();
    // The window asks for its list, whose arrival ends the wait.
    LoadingMgr::Inst()->SetLoading();
    // If the window fails to open, no list can be counted on to end the indicator, so it is ended
    // here.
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
    if (center_) center_->updateProgressRewardState(index, result);
}

void ActivityMgr::updateBubblePushActivity() {
    if (center_.isShown()) center_->updataBubblePushPoint();
}

void ActivityMgr::CreateActivityRankLayer(RankingKind kind) {
    rankingPopup_.openIn(*UINode::Inst(), 0, kind);
}

void ActivityMgr::CreateMsgBox(int activityId) {
    // The ranking popup goes into the same node at 0, so this box lies above it.
    msgBox_.openIn(*UINode::Inst(), kMsgBoxZ, activityId);
}
