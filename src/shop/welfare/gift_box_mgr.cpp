/*
 * Requests welfare data, turns the stored answers into red dots and controls when the window
 * opens. On a new connection onConnectionSet sends the requests; info answers are counted, and
 * OpenGiftBoxLayer holds the window back until ten have come. The data lives in data_ whether or
 * not a window exists, so page updates are made only while layer_ holds one. The hint checks
 * compare that data with the player's progress and end in SetHintState, which passes the result to
 * the window and the HUD. A shared timer owner runs both the wait for the answers and the activity
 * count-downs, whose end changes an activity's state.
 */
#include "shop/welfare/gift_box_mgr.h"

#include <algorithm>

#include "base/format.h"
#include "base/lifetime.h"
#include "base/text.h"
#include "common/kit/count_down.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "shop/welfare/gift_activate_layer.h"
#include "shop/welfare/gift_box_layer.h"
#include "world/player/player_property_mgr.h"

using namespace welfare;

namespace {

// Matches the counted requests of a first connection: first-week info, the six of the loop, and
// fund, day recharge and turntable, so 1 + 6 + 3 = 10. A request added to or taken from
// onConnectionSet must be matched here and in isInfoReply, or the window opens too early or keeps
// waiting.
constexpr int kNoInfoReplies = 10;

constexpr std::string_view kOpenKey = "OpenBoxLayerScheduleKey";
constexpr std::string_view kActivityKey = "ActOpenStateScheduleKey";

constexpr int kDaysString = 20830, kHoursString = 20831, kMinutesString = 20832;

int playerLevel() {
    return PlayerPropertyMgr::Inst()->GetSample()->level;
}

// The first-week state answer is not counted, though it is requested on connecting too. The
// turntable uses one sub-type for several steps, so only its info step counts.
bool isInfoReply(const netMessage& message) {
    switch (message.recog()) {
        case kFirstWeekInfo:
        case kTreasureInfo:
        case kRebateInfo:
        case kLevelUpInfo:
        case kCheapBoxInfo:
        case kWeekLoginInfo:
        case kTargetInfo:
        case kGrowUpFund:
        case kDayRechargePage:
        case kDayRechargeTake:
            return true;
        case kTurntable:
            return message.param1() == kTurnInfo;
        default:
            return false;
    }
}

// The requests that raised the busy indicator are told apart by sub-type, and the turntable's by step.
std::pair<int, int> waitKey(int subType, int param1) {
    // For the other sub-types param1 is dropped, so an answer finds its request even when the two
    // carry different values there.
    return {subType, subType == kTurntable ? param1 : 0};
}

// State 0 marks a tier that still counts. With a figure of 50, a tier that needs 30 in state 0
// gives true; one that needs 60, or one that needs 30 in state 1, does not.
template <class Tiers>
bool anyReached(const Tiers& tiers, int figure) {
    return std::ranges::any_of(tiers,
                               [figure](const TreasureData& t) { return t.need <= figure && t.state == 0; });
}

}  // namespace

GiftBoxMgr* GiftBoxMgr::Inst() {
    return base::singleton<GiftBoxMgr>();
}

GiftBoxMgr::GiftBoxMgr()
    : NetMgr({{kAnswer, &GiftBoxMgr::handleAnswer},
              {kGiftCodeResult, &GiftBoxMgr::Handle_MSG_SC_GIFT_BAG_ACTIVATE_RESPONSE}}) {
    // These tabs have no opening time: startActivityTimer skips them, and CreateGiftBoxLayer adds
    // the same three by itself. Their hint checks do not look at the activity's state.
    for (const int tab : {kFirstWeekTab, kLevelUpTab, kWeekLoginTab}) data_.activities[tab].permanent = true;
}

void GiftBoxMgr::onConnectionSet() {
    SendMsg(kRequest, kFirstWeekState);
    // Cleanup keeps these days, so a later connection does not ask for them again.
    if (data_.firstWeekDays.empty()) SendMsg(kRequest, kFirstWeekInfo);
    for (const int subType :
         {kTreasureInfo, kRebateInfo, kLevelUpInfo, kCheapBoxInfo, kWeekLoginInfo, kTargetInfo})
        SendMsg(kRequest, subType);
    SendMsg(kRequest, kGrowUpFund, kFundInfo);
    SendMsg(kRequest, kDayRechargePage);
    SendMsg(kRequest, kTurntable, kTurnInfo);
}

// Changes the data alone; no page or red dot is refreshed from here. The count of info answers
// also stays, so OpenGiftBoxLayer need not wait again once ten have come.
void GiftBoxMgr::Cleanup() {
    data_.hintState.fill(false);
    data_.firstWeekStates.fill(0);
    data_.firstWeekDay = 1;
    data_.treasureNum = 0;
    data_.treasureTiers.clear();
    data_.rebateTiers.clear();
    data_.levelUpTiers.clear();
    data_.cheapBoxes.clear();
    data_.dayRecharge.tiers.clear();
    data_.dayRecharge.first.rewards.clear();
    data_.dayRecharge.first.state = 0;
    data_.weekLoginDays.clear();
    data_.dayRechargeStates.clear();
}

void GiftBoxMgr::OpenGiftBoxLayer() {
    if (data_.infoReplyCount >= kNoInfoReplies) {
        // Later answers of the same kinds keep raising the count, for example the targets asked
        // for by CreateGiftBoxLayer, so it is brought back to ten.
        data_.infoReplyCount = kNoInfoReplies;
        CreateGiftBoxLayer(kFirstWeekTab);
        return;
    }
    LoadingMgr::Inst()->SetLoading();
    // Looks at the count twice a second; the callback removes this timer itself once enough
    // answers are in.
    timers_.schedule(kOpenKey, 0.5f, [this](float) { scheduleOpenBoxLayerCallBack(); });
}

void GiftBoxMgr::scheduleOpenBoxLayerCallBack() {
    if (data_.infoReplyCount < kNoInfoReplies) return;
    timers_.unschedule(kOpenKey);
    // Ends the indicator raised by OpenGiftBoxLayer before CreateGiftBoxLayer raises one of its
    // own.
    LoadingMgr::Inst()->DidLoading();
    CreateGiftBoxLayer(kFirstWeekTab);
}

// Asks for fresh targets on every call, but an open window is returned as it is, with `tab`
// ignored. Returns null when the window cannot be opened.
GiftBoxLayer* GiftBoxMgr::CreateGiftBoxLayer(int tab) {
    SendMsg(kRequest, kTargetInfo);
    if (layer_) return layer_.get();
    LoadingMgr::Inst()->SetLoading();
    SendMsg(kRequest, kActivityOpen);
    GiftBoxLayer* window = layer_.open(UILayerType::Welfare, [this] { CloseGiftBoxLayer(); });
    if (!window) return nullptr;
    // These tabs must join before SetLayerTag, because selecting a tab that is not in the list
    // hides the window until it joins.
    for (const int open : {kFirstWeekTab, kLevelUpTab, kWeekLoginTab}) window->AddOpenActivity(open, 0);
    window->SetLayerTag(tab);
    // The new window knows none of the red dots found so far, so the stored ones are sent to it.
    UpdateHintState();
    return window;
}

GiftBoxLayer* GiftBoxMgr::layer() const {
    return layer_.get();
}

GiftActivateLayer* GiftBoxMgr::activateLayer() const {
    return activateLayer_.get();
}

void GiftBoxMgr::CloseGiftBoxLayer() {
    layer_.close();
}

void GiftBoxMgr::CreateGiftActivateLayer() {
    activateLayer_.openIn(*UINode::Inst(), 3);
}

void GiftBoxMgr::CloseGiftActivateLayer() {
    activateLayer_.close();
}

void GiftBoxMgr::Send_MSG_CS_GIFT_ACTIVATE_REQUEST(std::string_view code) const {
    SendMsg({.id = kGiftCode, .body = code});
}

// Shares its sub-type with the treasure count; param1 tells the two apart. Neither raises the busy
// indicator.
void GiftBoxMgr::Send_MSG_CS_RECHARGE_NUM_REQUEST() const {
    SendMsg(kRequest, kNumberUpdate, kRechargeTotal);
}

void GiftBoxMgr::Send_MSG_CS_TREASURE_NUM_REQUEST() const {
    SendMsg(kRequest, kNumberUpdate, kTreasureCount);
}

void GiftBoxMgr::Send_MSG_CS_Week_Login_State_REQUEST() const {
    sendWaiting(kWeekLoginState);
}

void GiftBoxMgr::Send_MSG_CS_WEEK_LOGIN_REWARD_REQUEST() const {
    sendWaiting(kWeekLoginDraw);
}

// Each call adds one to the count of its key, and takeWait removes one for each answer. Two equal
// requests therefore match two answers, and a third answer finds nothing to take.
void GiftBoxMgr::sendWaiting(int subType, int param1, int param2) const {
    LoadingMgr::Inst()->SetLoading();
    ++waits_[waitKey(subType, param1)];
    SendMsg(kRequest, subType, param1, param2);
}

void GiftBoxMgr::SetRechargeNum(int total) {
    // Stored first, because both the page and the hint check read it from data_.
    data_.rechargeNum = total;
    if (layer_) layer_->UpdateTopUpRebateView();
    CheckRechargeHint();
}

void GiftBoxMgr::SetTreasureNum(int count) {
    data_.treasureNum = count;
    if (layer_) layer_->UpdateTreasureView();
    CheckTreasureHint();
}

void GiftBoxMgr::SetDayRecharge() {
    if (layer_) layer_->UpdateDayRechargeRewardView();
}

// Worked out at each call from the value received and the time it came, so no timer counts the
// fund's seconds down.
int GiftBoxMgr::growUpSecondsLeft() const {
    return secondsLeftSince(data_.growUp.seconds, growUpToldAt_);
}

void GiftBoxMgr::SetHintState(int tab, bool on) {
    if (tab < 0 || tab >= kTabCount) return;
    data_.hintState[tab] = on;
    if (layer_) layer_->SetHintState(tab, on);
    // The HUD has one dot for all tabs, so it gets the combined state: clearing one tab leaves it
    // lit while another is still on.
    mainItemMgr::Inst()->SetTopBtnHintState(mainItemMgr::kMenuWelfare, GetHintState());
}

bool GiftBoxMgr::GetHintState() const {
    return std::ranges::any_of(data_.hintState, [](bool on) { return on; });
}

// Sets each flag to the value it already has, for the sake of what SetHintState passes on.
void GiftBoxMgr::UpdateHintState() {
    for (int tab = 0; tab < kTabCount; ++tab) SetHintState(tab, data_.hintState[tab]);
}

// An activity that is not open clears its dot, whatever tiers have been reached.
void GiftBoxMgr::CheckTreasureHint() {
    SetHintState(kTreasureTab, data_.activities[kTreasureTab].state == kOpen &&
                                   anyReached(data_.treasureTiers, data_.treasureNum));
}

void GiftBoxMgr::CheckRechargeHint() {
    SetHintState(kRebateTab, data_.activities[kRebateTab].state == kOpen &&
                                 anyReached(data_.rebateTiers, data_.rechargeNum));
}

// The level is read from the player at the time of the call and not kept, so this has to run again
// after a level change.
void GiftBoxMgr::CheckLevelUpState() {
    if (layer_) layer_->UpdateLevelUpView();
    SetHintState(kLevelUpTab, anyReached(data_.levelUpTiers, playerLevel()));
}

void GiftBoxMgr::CheckWeekLoginHint() {
    if (layer_) layer_->UpdateWeekLoginView();
    SetHintState(kWeekLoginTab,
                 std::ranges::any_of(data_.weekLoginDays, [](const auto& d) { return d.state == 1; }));
}

void GiftBoxMgr::CheckFWeekTargetHint() {
    if (data_.activities[kTargetsTab].state != kOpen) return;
    bool any = false;
    for (size_t group = 0; group < data_.targetHeads.size() && !any; ++group) {
        const FWTargetHeadData& head = data_.targetHeads[group];
        any = std::ranges::any_of(head.targets, [&](const FWeekTargetData& t) {
            // State 1 rules a target out. The second group (index 1) compares each target's own
            // progress with its requirement; the other groups compare the progress shared by the
            // group with the target's threshold. A shared progress of 40 thus reaches a threshold
            // of 30 but not one of 50.
            if (t.state == 1) return false;
            return group == 1 ? t.ownProgress >= t.requirement : head.progress >= t.threshold;
        });
    }
    SetHintState(kTargetsTab, any);
}

void GiftBoxMgr::CheckGrowUpFundHint() {
    const GrowUpData& fund = data_.growUp;
    if (data_.activities[kGrowUpFundTab].state != kOpen || fund.bought != 1) return;
    const int level = playerLevel();
    // At level 30, an unclaimed item of level 25 lights the dot; one of level 35 does not.
    SetHintState(kGrowUpFundTab, std::ranges::any_of(fund.items, [level](const GrowUpItem& item) {
                     return item.level <= level && item.claimed == 0;
                 }));
}

// setDayRechargeState only stores a day's state, so this must follow it for the dot and the page
// to change.
void GiftBoxMgr::CheckDayRechargeState() {
    SetHintState(kDayRechargeTab, std::ranges::any_of(data_.dayRechargeStates,
                                                      [](const auto& entry) { return entry.second == 1; }));
    if (layer_) layer_->UpdateDayRechargeRewardView();
}

// Groups the checks that depend on whether an activity is open, for use when a count-down changes
// that.
void GiftBoxMgr::CheckLimitTimeActHint() {
    CheckTreasureHint();
    CheckRechargeHint();
    CheckFWeekTargetHint();
    CheckGrowUpFundHint();
}

void GiftBoxMgr::SetLotteryTurntableState(bool open) {
    SetHintState(kTurntableTab, open);
    if (layer_) layer_->UpdateLotteryTurntableView();
}

void GiftBoxMgr::CloseLotteryRecordLayer() {
    if (layer_) layer_->CloseLotteryRecordLayer();
}

int GiftBoxMgr::GetFirstWeekState(int i) const {
    return i >= 0 && i < std::ssize(data_.firstWeekStates) ? data_.firstWeekStates[i] : 0;
}

// Gives an empty string until the days have arrived, as well as for an index out of range.
std::string GiftBoxMgr::GetFirstWeekInfo(int i) const {
    return i >= 0 && i < std::ssize(data_.firstWeekDays) ? data_.firstWeekDays[i].title : std::string();
}

std::vector<GiftBoxMgr::Reward> GiftBoxMgr::GetFirstWeekReward(int i) const {
    return i >= 0 && i < std::ssize(data_.firstWeekDays) ? data_.firstWeekDays[i].rewards
                                                         : std::vector<Reward>();
}

// 93784 seconds are 26 hours, 3 minutes and 4 seconds, shown as 1 day, 02 hours and 03 minutes;
// the seconds are dropped from a day on.
std::string GiftBoxMgr::GetCountDownTimeStr(int seconds) {
    const ClockParts clock = splitSeconds(seconds);
    const int64_t days = clock.hours / 24;
    const int64_t hours = clock.hours % 24;
    if (days <= 0) return base::format("%02d:%02d:%02d", hours, clock.minutes, clock.seconds);
    return base::format("%d", days) + tr(kDaysString) + base::format("%02d", hours) + tr(kHoursString) +
           base::format("%02d", clock.minutes) + tr(kMinutesString);
}

// Every second, each activity that is not yet open or is open, and has a time, counts it down; one that
// opens asks for the open states again. This is the one count of the activities' times: the open window's
// tabs show it.
void GiftBoxMgr::startActivityTimer() {
    // The two lists run in parallel: the count-down knows only rows, and tabs[row] leads back to
    // the activity. With tabs 2 and 5 counted, row 1 is tab 5. Both callbacks hold their own copy
    // of the list, as this one ends with the call.
    std::vector<int> tabs;
    std::vector<int> seconds;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const Activity& activity = data_.activities[tab];
        if (activity.permanent || activity.seconds < 0) continue;
        if (activity.state != kNotOpen && activity.state != kOpen) continue;
        tabs.push_back(tab);
        seconds.push_back(activity.seconds);
    }
    startCountDowns(
        timers_, kActivityKey, std::move(seconds),
        [this, tabs](std::size_t row, int left) {
            data_.activities[tabs[row]].seconds = left;
            if (layer_) layer_->showActivityTime(tabs[row], left);
        },
        [this, tabs](std::size_t row) { activityTimeUp(tabs[row]); }, {.callNow = false});
}

void GiftBoxMgr::activityTimeUp(int tab) {
    Activity& activity = data_.activities[tab];
    activity.seconds = 0;
    if (activity.state == kNotOpen) {
        activity.state = kOpen;
        // The time until it ends is not known yet; -1 keeps it out of a restarted count until the
        // server's answer gives one.
        activity.seconds = -1;
        CheckLimitTimeActHint();
        SendMsg(kRequest, kActivityOpen);
    } else {
        // An ended activity is no longer picked up by startActivityTimer.
        activity.state = kEnded;
        if (layer_) layer_->showActivityTime(tab, 0);
        CheckLimitTimeActHint();
    }
}

void GiftBoxMgr::countInfoReply(const netMessage& message) {
    if (isInfoReply(message)) ++data_.infoReplyCount;
}

// Builds the same key as sendWaiting, so a turntable answer must carry the step of its request in
// param1. False means that no counted request is waiting for this answer.
bool GiftBoxMgr::takeWait(const netMessage& message) const {
    const auto wait = waits_.find(waitKey(message.recog(), message.param1()));
    if (wait == waits_.end() || wait->second == 0) return false;
    --wait->second;
    return true;
}
