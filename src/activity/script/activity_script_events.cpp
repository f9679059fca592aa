// The activity manager's side of the script channel: the events of message 942 that it shows or hands on,
// and the states of the tracked activities that those events and the activities' state texts set.
#include "activity/center/activity_mgr.h"
#include "activity/script/script_protocol.h"
#include "activity/script/script_routes.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/util.h"
#include "hud/missions/mission_mgr.h"
#include "hud/tracker/tracker_kinds.h"
#include "platform/crash_log.h"
#include "world/actors/game_actor_player.h"

namespace {

constexpr int kNoticeModule = 1300;
constexpr int kMaskedName = 51051;
constexpr int kBrawlRefusedText = 51052;

// A running brawl has one number in a script's event and another in the activity's state text.
enum BrawlState { kBrawlRefused = -1, kBrawlOver = 0, kBrawlRunsInText = 1, kBrawlRunsInEvent = 2 };
enum EscortState { kEscortOver = 0, kEscorting = 1 };
enum ActivityId { kEscortActivity = 4, kBrawlActivity = 10 };

// Its confirm button must not answer the question of an earlier box.
void showNotice(std::string_view text) {
    HintMgr::Inst()->ClenanEventListener();
    HintMgr::Inst()->ShowHint(HintKind::Box, text);
    // It asks nothing, so it only needs to be put away.
    HintMgr::Inst()->keepConfirmOnly();
}

}  // namespace

int ActivityMgr::Handle_MSG_SC_ACTIVITY_SCRIPT_GENERAL(const netMessage& message) {
    const std::string trace =
        base::format("MSG_SC_ACTIVITY_SCRIPT_GENERAL: recog:%d, p1:%d", message.recog(), message.param1());
    base::logDebug(trace);
    if (!message.boundedText(script::kLongestEvent, base::TextEnd::BodyEnd)) return kNotMine;
    platform::setCrashValue("lastActivity", trace);

    if (message.recog() == kNoticeModule) {
        const auto text =
            message.boundedText(script::kLongestPrompt, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
        if (!text) return kBadBody;
        showNotice(*text);
    } else {
        routeScriptEvent(message);
    }
    return kConsumed;
}

void ActivityMgr::handleBrawlEvent(int state, int seconds) {
    setBrawlState(state, seconds, kBrawlRunsInEvent);
    if (state == kBrawlRefused) showNotice(tr(kBrawlRefusedText));
}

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
    cartHealthPercent_ = fraction * 100;
    if (escortState_ == kEscorting)
        MissionMgr::Inst()->updateMainActivityLayer(tracker::kEscort, tracker::kStart);
}

void ActivityMgr::Handle_MSG_SC_ADD_PLAYER_TO_ACTIVITY_MAP(gameActorPlayer& player) {
    if (base::contains(player.GetName(), tr(kMaskedName))) player.SetNameHUDVisible(false);
}

// "unused,state,seconds"
void ActivityMgr::noteStateText(int activityId, std::string_view text) {
    base::logDebug(base::format("state of activity %d: %s", activityId, text));
    const auto fields = util::splitNetString(text, ",");
    if (activityId == kBrawlActivity) setBrawlState(fields.number(1), fields.number(2), kBrawlRunsInText);
    if (activityId == kEscortActivity) setEscortState(fields.number(1));
}
