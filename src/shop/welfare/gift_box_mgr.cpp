#include "shop/welfare/gift_box_mgr.h"

#include <algorithm>

#include "base/format.h"
#include "base/lifetime.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "engine/time/clock.h"
#include "hud/main/main_item_mgr.h"
#include "platform/host_bridge.h"
#include "shop/welfare/gift_activate_layer.h"
#include "shop/welfare/gift_box_layer.h"
#include "world/player/player_property_mgr.h"

using namespace welfare;

namespace {

constexpr int kRefused = -1;
constexpr int kNoInfoReplies = 10;

constexpr std::string_view kOpenKey = "OpenBoxLayerScheduleKey";
constexpr std::string_view kActivityKey = "ActOpenStateScheduleKey";

constexpr int kDaysString = 20830, kHoursString = 20831, kMinutesString = 20832;
constexpr int kFirstWeekTakenString = 20822, kFirstWeekNotYetString = 20823, kTakenAlreadyString = 20824;
constexpr int kRebateTakenString = 20834, kTreasureTakenString = 20836, kLevelUpTakenString = 20838;
constexpr int kTierRefusedString = 20835;
constexpr int kTabClosedString = 20843;
constexpr int kVipTooLowString = 20847, kIngotsTooFewString = 20848, kSoldOutString = 20850,
              kBoxEndedString = 20849;
constexpr int kTargetTakenString = 20875, kTargetNotDoneString = 20876;
constexpr int kCodeUsedString = 51403, kCodeUnknownString = 51404;

enum TakeResult { kTaken = 0, kRefusedTake = 1, kAlreadyTaken = 2 };
enum BoxResult { kBought = 0, kBoxVip, kBoxIngots, kBoxSoldOut, kBoxEnded };

void announce(std::string_view text) {
    MessageMgr::Inst()->ShowSystemMsg(text);
}

int playerLevel() {
    return PlayerPropertyMgr::Inst()->GetSample()->level;
}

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
    return {subType, subType == kTurntable ? param1 : 0};
}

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
    for (const int tab : {kFirstWeekTab, kLevelUpTab, kWeekLoginTab}) data_.activities[tab].permanent = true;
}

void GiftBoxMgr::onConnectionSet() {
    SendMsg(kRequest, kFirstWeekState);
    if (data_.firstWeekDays.empty()) SendMsg(kRequest, kFirstWeekInfo);
    for (const int subType :
         {kTreasureInfo, kRebateInfo, kLevelUpInfo, kCheapBoxInfo, kWeekLoginInfo, kTargetInfo})
        SendMsg(kRequest, subType);
    SendMsg(kRequest, kGrowUpFund, kFundInfo);
    SendMsg(kRequest, kDayRechargePage);
    SendMsg(kRequest, kTurntable, kTurnInfo);
}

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
        data_.infoReplyCount = kNoInfoReplies;
        CreateGiftBoxLayer(kFirstWeekTab);
        return;
    }
    LoadingMgr::Inst()->SetLoading();
    timers_.schedule(kOpenKey, 0.5f, [this](float) { scheduleOpenBoxLayerCallBack(); });
}

void GiftBoxMgr::scheduleOpenBoxLayerCallBack() {
    if (data_.infoReplyCount < kNoInfoReplies) return;
    timers_.unschedule(kOpenKey);
    LoadingMgr::Inst()->DidLoading();
    CreateGiftBoxLayer(kFirstWeekTab);
}

GiftBoxLayer* GiftBoxMgr::CreateGiftBoxLayer(int tab) {
    SendMsg(kRequest, kTargetInfo);
    if (layer_) return layer_.get();
    LoadingMgr::Inst()->SetLoading();
    SendMsg(kRequest, kActivityOpen);
    GiftBoxLayer* window = layer_.open(UILayerType::Welfare, [this] { CloseGiftBoxLayer(); });
    if (!window) return nullptr;
    for (const int open : {kFirstWeekTab, kLevelUpTab, kWeekLoginTab}) window->AddOpenActivity(open, 0);
    window->SetLayerTag(tab);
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

void GiftBoxMgr::sendWaiting(int subType, int param1, int param2) const {
    LoadingMgr::Inst()->SetLoading();
    ++waits_[waitKey(subType, param1)];
    SendMsg(kRequest, subType, param1, param2);
}

// Param1 2: target Param2 (from 1) of the second group makes Param3 of its own. Else group Param1 (from 1)
// has made Param3.
int GiftBoxMgr::handle_MSG_SC_FWEEK_TARGET_STATE_CHANGE(const netMessage& message) {
    auto& heads = data_.targetHeads;
    if (heads.empty()) return kRefused;
    constexpr int kOwnProgressGroup = 2;
    if (message.param1() == kOwnProgressGroup) {
        const int target = message.param2() - 1;
        if (heads.size() > 1 && target >= 0 && target < std::ssize(heads[1].targets))
            heads[1].targets[target].ownProgress = message.param3();
    } else {
        const int group = message.param1() - 1;
        if (group >= 0 && group < std::ssize(heads)) heads[group].progress = message.param3();
    }
    if (layer_) layer_->UpdateFWeekTargetView();
    CheckFWeekTargetHint();
    return kConsumed;
}

void GiftBoxMgr::SetRechargeNum(int total) {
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

int GiftBoxMgr::growUpSecondsLeft() const {
    const int64_t passed = (engine::clock::milliseconds() - growUpToldAt_) / 1000;
    return static_cast<int>(std::max<int64_t>(data_.growUp.seconds - passed, 0));
}

void GiftBoxMgr::SetHintState(int tab, bool on) {
    if (tab < 0 || tab >= kTabCount) return;
    data_.hintState[tab] = on;
    if (layer_) layer_->SetHintState(tab, on);
    mainItemMgr::Inst()->SetTopBtnHintState(mainItemMgr::kMenuWelfare, GetHintState());
}

bool GiftBoxMgr::GetHintState() const {
    return std::ranges::any_of(data_.hintState, [](bool on) { return on; });
}

void GiftBoxMgr::UpdateHintState() {
    for (int tab = 0; tab < kTabCount; ++tab) SetHintState(tab, data_.hintState[tab]);
}

void GiftBoxMgr::CheckTreasureHint() {
    SetHintState(kTreasureTab, data_.activities[kTreasureTab].state == kOpen &&
                                   anyReached(data_.treasureTiers, data_.treasureNum));
}

void GiftBoxMgr::CheckRechargeHint() {
    SetHintState(kRebateTab, data_.activities[kRebateTab].state == kOpen &&
                                 anyReached(data_.rebateTiers, data_.rechargeNum));
}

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
    SetHintState(kGrowUpFundTab, std::ranges::any_of(fund.items, [level](const GrowUpItem& item) {
                     return item.level <= level && item.claimed == 0;
                 }));
}

void GiftBoxMgr::CheckDayRechargeState() {
    SetHintState(kDayRechargeTab, std::ranges::any_of(data_.dayRechargeStates,
                                                      [](const auto& entry) { return entry.second == 1; }));
    if (layer_) layer_->UpdateDayRechargeRewardView();
}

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

std::string GiftBoxMgr::GetFirstWeekInfo(int i) const {
    return i >= 0 && i < std::ssize(data_.firstWeekDays) ? data_.firstWeekDays[i].title : std::string();
}

std::vector<GiftBoxMgr::Reward> GiftBoxMgr::GetFirstWeekReward(int i) const {
    return i >= 0 && i < std::ssize(data_.firstWeekDays) ? data_.firstWeekDays[i].rewards
                                                         : std::vector<Reward>();
}

std::string GiftBoxMgr::GetCountDownTimeStr(int seconds) {
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int rest = seconds % 86400 % 3600;
    if (days <= 0) return base::format("%02d:%02d:%02d", hours, rest / 60, rest % 60);
    return base::format("%d", days) + tr(kDaysString) + base::format("%02d", hours) + tr(kHoursString) +
           base::format("%02d", rest / 60) + tr(kMinutesString);
}

// Once a second while any activity is counted: one that opens asks for the open states again.
void GiftBoxMgr::scheduleCallBack() {
    for (Activity& activity : data_.activities) {
        if (activity.permanent || activity.seconds < 0) continue;
        if (activity.state == kNotOpen) {
            if (--activity.seconds > 0) continue;
            activity.state = kOpen;
            activity.seconds = -1;
            CheckLimitTimeActHint();
            SendMsg(kRequest, kActivityOpen);
        } else if (activity.state == kOpen) {
            if (--activity.seconds > 0) continue;
            activity.state = kEnded;
            CheckLimitTimeActHint();
        }
    }
}

void GiftBoxMgr::countInfoReply(const netMessage& message) {
    if (isInfoReply(message)) ++data_.infoReplyCount;
}

bool GiftBoxMgr::takeWait(const netMessage& message) const {
    const auto wait = waits_.find(waitKey(message.recog(), message.param1()));
    if (wait == waits_.end() || wait->second == 0) return false;
    --wait->second;
    return true;
}

int GiftBoxMgr::handleAnswer(const netMessage& message) {
    if (message.recog() < kFirstWeekInfo || message.recog() > kRechargeRank) return kNotMine;
    if (message.recog() == kTurntable && (message.param1() < kTurnInfo || message.param1() > kTurnWinners))
        return kNotMine;
    countInfoReply(message);
    const bool waited = takeWait(message);
    const auto body = readBody(message.body());
    if (!body) {
        if (message.recog() == kActivityOpen) handle_MSG_SC_ACTIVITY_OPEN_INFO_RESPONSE(message, {});
        if (message.recog() == kWeekLoginState || message.recog() == kWeekLoginDraw) CheckWeekLoginHint();
        // kBadBody ends the wait of the request that raised the busy indicator; the info requests raised
        // none.
        return waited ? kBadBody : kRefused;
    }
    switch (message.recog()) {
        case kFirstWeekInfo:
            return handle_MSG_SC_FIRST_WEEK_INFO_RESPONSE(message, *body);
        case kFirstWeekState:
            return handle_MSG_SC_FIRST_WEEK_STATE_RESPONSE(message, *body);
        case kFirstWeekTake:
            return handle_MSG_SC_FIRST_WEEK_RESULT_RESPONSE(message, *body);
        case kTreasureInfo:
            return handle_MSG_SC_TREASURE_INFO_RESPONSE(message, *body);
        case kRebateInfo:
            return handle_MSG_SC_TOP_UP_REBATE_INFO_RESPONSE(message, *body);
        case kActivityOpen:
            return handle_MSG_SC_ACTIVITY_OPEN_INFO_RESPONSE(message, *body);
        case kRebateTake:
            return handle_MSG_SC_TOP_UP_REBATE_GET_REWARD_RESPONSE(message, *body);
        case kTreasureTake:
            return handle_MSG_SC_TREASURE_GET_REWARD_RESPONSE(message, *body);
        case kLevelUpTake:
            return handle_MSG_SC_LEVEL_UP_GET_REWARD_RESPONSE(message, *body);
        case kNumberUpdate:
            return handle_MSG_SC_UPDATE_NUM_RESPONSE(message, *body);
        case kLevelUpInfo:
            return handle_MSG_SC_LEVEL_UP_INFO_RESPONSE(message, *body);
        case kCheapBoxInfo:
            return handle_MSG_SC_CHEAP_GIFT_BOX_INFO_RESPONSE(message, *body);
        case kCheapBoxBuy:
            return handle_MSG_SC_CHEAP_GIFT_BOX_BUY_RESPONSE(message, *body);
        case kWeekLoginInfo:
            return handle_MSG_SC_WEEK_LOGIN_INFO_RESPONSE(message, *body);
        case kWeekLoginState:
        case kWeekLoginDraw:
            return handle_MSG_SC_WEEK_LOGIN_STATE_RESPONSE(message, *body);
        case kTargetInfo:
            return handle_MSG_SC_FWEEK_TARGET_INFO_RESPONSE(message, *body);
        case kTargetTake:
            return handle_MSG_SC_FWEEK_TARGET_REWARD_RESPONSE(message, *body);
        case kGrowUpFund:
            return handle_MSG_GrowUp_Fund_Info_RESPONSE(message, *body);
        case kDayRechargePage:
        case kDayRechargeTake:
            return handle_MSG_SC_DAY_RECHARGE_REWARD_RESPONSE(message, *body);
        case kTurntable:
            switch (message.param1()) {
                case kTurnInfo:
                    return handle_MSG_SC_LOTTERY_TURNTABLE_INFO_RESPONSE(message, *body);
                case kTurnDraw:
                    return handle_MSG_SC_LOTTERY_TURNTABLE_LOTTERY_RESPONSE(message, *body);
                case kTurnWinners:
                    return handle_MSG_SC_LOTTERY_TURNTABLE_RECORD_RESPONSE(message, *body);
                default:
                    return handle_MSG_SC_LOTTERY_TURNTABLE_STATE_RESPONSE(message, *body);
            }
        default:
            return handle_MSG_SC_RECHARGE_RANK_RESPONSE(message, *body);
    }
}

int GiftBoxMgr::handle_MSG_SC_FIRST_WEEK_INFO_RESPONSE(const netMessage&, std::string_view body) {
    data_.firstWeekDays = parseFirstWeekDays(body);
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_FIRST_WEEK_STATE_RESPONSE(const netMessage&, std::string_view body) {
    const std::vector<int> numbers = parseFirstWeekStates(body);
    data_.firstWeekDay = numbers[0];
    std::copy(numbers.begin() + 1, numbers.end(), data_.firstWeekStates.begin());
    SetHintState(kFirstWeekTab, std::ranges::find(data_.firstWeekStates, 1) != data_.firstWeekStates.end());
    if (layer_) {
        LoadingMgr::Inst()->DidLoading();
        layer_->UpdateFirstWeek();
    }
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_FIRST_WEEK_RESULT_RESPONSE(const netMessage& message, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    const int day = message.param1();
    switch (base::toInt(body)) {
        case kTaken:
            if (day < 1 || day > std::ssize(data_.firstWeekStates)) break;
            data_.firstWeekStates[day - 1] = 2;
            if (layer_) layer_->UpdateFirstWeek();
            announce(tr(kFirstWeekTakenString, day));
            break;
        case kRefusedTake:
            announce(tr(kFirstWeekNotYetString));
            break;
        case kAlreadyTaken:
            announce(tr(kTakenAlreadyString));
            break;
    }
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_TREASURE_INFO_RESPONSE(const netMessage&, std::string_view body) {
    TierList list = parseTierList(body, true, RewardKey::Id);
    data_.treasureTiers = std::move(list.tiers);
    SetTreasureNum(list.figure);
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_TOP_UP_REBATE_INFO_RESPONSE(const netMessage&, std::string_view body) {
    TierList list = parseTierList(body, true, RewardKey::Id);
    data_.rebateTiers = std::move(list.tiers);
    SetRechargeNum(list.figure);
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}

// Tabs of time-limited activities join the open window as their records say they are open.
int GiftBoxMgr::handle_MSG_SC_ACTIVITY_OPEN_INFO_RESPONSE(const netMessage&, std::string_view body) {
    bool counted = false;
    for (const ActivityRecord& record : parseActivities(body)) {
        if (record.id < 0 || record.id >= kTabCount) continue;
        Activity& activity = data_.activities[record.id];
        activity.state = record.state;
        activity.seconds = record.seconds;
        counted = true;
        if (record.state == kOpen && layer_) layer_->AddOpenActivity(record.id, record.seconds);
    }
    if (counted) {
        timers_.unschedule(kActivityKey);
        timers_.schedule(kActivityKey, 1, [this](float) { scheduleCallBack(); });
    }
    // A tab asked for that is still not open: the hidden window would keep every touch from the world.
    if (layer_ && layer_->isWaitingForTab()) {
        CloseGiftBoxLayer();
        LoadingMgr::Inst()->DidLoading();
        announce(tr(kTabClosedString));
    }
    CheckLimitTimeActHint();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_TOP_UP_REBATE_GET_REWARD_RESPONSE(const netMessage& message,
                                                                std::string_view body) {
    return handleTierTaken(message, body);
}

int GiftBoxMgr::handle_MSG_SC_TREASURE_GET_REWARD_RESPONSE(const netMessage& message, std::string_view body) {
    return handleTierTaken(message, body);
}

int GiftBoxMgr::handle_MSG_SC_LEVEL_UP_GET_REWARD_RESPONSE(const netMessage& message, std::string_view body) {
    return handleTierTaken(message, body);
}

// The three kinds of tier differ only in their list, their message and what is counted again.
int GiftBoxMgr::handleTierTaken(const netMessage& message, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    struct Kind {
        std::vector<TreasureData>* tiers;
        int takenString;
    };
    const Kind kind = message.recog() == kRebateTake     ? Kind{&data_.rebateTiers, kRebateTakenString}
                      : message.recog() == kTreasureTake ? Kind{&data_.treasureTiers, kTreasureTakenString}
                                                         : Kind{&data_.levelUpTiers, kLevelUpTakenString};
    const int index = message.param1() - 1;
    switch (base::toInt(body)) {
        case kTaken:
            if (index < 0 || index >= std::ssize(*kind.tiers)) break;
            announce(tr(kind.takenString));
            (*kind.tiers)[index].state = 1;
            if (message.recog() == kRebateTake) {
                SetRechargeNum(data_.rechargeNum);
            } else if (message.recog() == kTreasureTake) {
                SetTreasureNum(data_.treasureNum);
            } else {
                CheckLevelUpState();
            }
            break;
        case kRefusedTake:
            announce(tr(kTierRefusedString));
            break;
        case kAlreadyTaken:
            announce(tr(kTakenAlreadyString));
            break;
    }
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_UPDATE_NUM_RESPONSE(const netMessage& message, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    if (message.param1() == kRechargeTotal) SetRechargeNum(base::toInt(body));
    if (message.param1() == kTreasureCount) SetTreasureNum(base::toInt(body));
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_LEVEL_UP_INFO_RESPONSE(const netMessage&, std::string_view body) {
    data_.levelUpTiers = parseTierList(body, false, RewardKey::Name).tiers;
    CheckLevelUpState();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_CHEAP_GIFT_BOX_INFO_RESPONSE(const netMessage&, std::string_view body) {
    data_.cheapBoxes = parseCheapBoxes(body);
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_CHEAP_GIFT_BOX_BUY_RESPONSE(const netMessage& message, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    const auto [result, bought] = parseResultPair(body);
    const int index = message.param1() - 1;
    switch (result) {
        case kBought: {
            if (index < 0 || index >= std::ssize(data_.cheapBoxes)) break;
            CheapBoxData& box = data_.cheapBoxes[index];
            box.bought = bought;
            if (layer_) layer_->UpdateCheapBoxView();
            platform::HostBridge::Inst()->send(
                "buyItemWithYB", {{"itemName", box.name}, {"itemCount", 1}, {"itemPrice", box.price}});
            break;
        }
        case kBoxVip:
            announce(tr(kVipTooLowString));
            break;
        case kBoxIngots:
            announce(tr(kIngotsTooFewString));
            break;
        case kBoxSoldOut:
            announce(tr(kSoldOutString));
            break;
        case kBoxEnded:
            announce(tr(kBoxEndedString));
            break;
    }
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_WEEK_LOGIN_INFO_RESPONSE(const netMessage&, std::string_view body) {
    constexpr int kLoginDays = 8;
    data_.weekLoginDays.assign(kLoginDays, WeekLoginData{0, {Reward{}}});
    data_.weekLoginPool = parseLoginPool(body);
    Send_MSG_CS_Week_Login_State_REQUEST();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_WEEK_LOGIN_STATE_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    LoginState state = parseLoginState(body);
    auto& days = data_.weekLoginDays;
    for (size_t i = 0; i < days.size(); ++i) {
        if (i < state.days.size() && state.days[i].state == 2) {
            days[i] = std::move(state.days[i]);
        } else {
            days[i].state = 0;
        }
    }
    if (state.headDay >= 1 && state.headDay <= std::ssize(days))
        days[state.headDay - 1].state = state.headState;
    CheckWeekLoginHint();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_FWEEK_TARGET_INFO_RESPONSE(const netMessage&, std::string_view body) {
    TargetInfo info = parseTargets(body);
    data_.targetBonus = info.bonus;
    data_.targetHeads = std::move(info.heads);
    data_.targetPointsAll = data_.targetPointsGot = 0;
    for (const FWTargetHeadData& head : data_.targetHeads) {
        for (const FWeekTargetData& target : head.targets) {
            data_.targetPointsAll += target.points;
            if (target.state == 1) data_.targetPointsGot += target.points;
        }
    }
    CheckFWeekTargetHint();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_FWEEK_TARGET_REWARD_RESPONSE(const netMessage& message, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    const auto [result, bonus] = parseResultPair(body);
    if (result == kRefusedTake) announce(tr(kTargetTakenString));
    if (result == kAlreadyTaken) announce(tr(kTargetNotDoneString));
    if (result != kTaken) return kConsumed;
    const int group = message.param1() - 1;
    const int target = message.param2() - 1;
    if (group < 0 || group >= std::ssize(data_.targetHeads)) return kConsumed;
    auto& targets = data_.targetHeads[group].targets;
    if (target < 0 || target >= std::ssize(targets)) return kConsumed;
    targets[target].state = 1;
    data_.targetPointsGot += targets[target].points;
    data_.targetBonus = bonus;
    if (layer_) layer_->UpdateFWeekTargetView();
    CheckFWeekTargetHint();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_GrowUp_Fund_Info_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    parseGrowUp(body, data_.growUp);
    if (data_.growUp.state == 1) growUpToldAt_ = engine::clock::milliseconds();
    if (layer_) layer_->UpdateGrowUpFundView();
    CheckGrowUpFundHint();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_DAY_RECHARGE_REWARD_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    data_.dayRecharge = parseDayRecharge(body);
    SetDayRecharge();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_INFO_RESPONSE(const netMessage&, std::string_view body) {
    constexpr int kSectors = 12;
    for (auto& [index, prize] : parseSectors(body)) {
        if (index >= 0 && index < kSectors) data_.turntableSectors[index] = std::move(prize);
    }
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_STATE_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    std::tie(data_.turntableState, data_.turntableValue) = parseTurntableState(body);
    if (layer_) layer_->UpdateLotteryTurntableView();
    return kConsumed;
}

// The draw answers the start button, whose wait it ends like the other turntable answers.
int GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_LOTTERY_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    std::tie(data_.turntableState, data_.turntableValue) = parseTurntableState(body);
    if (layer_) layer_->StartLotteryTurntable();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_RECORD_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    data_.lotteryRecords = parseLotteryRecords(body);
    if (layer_) layer_->UpdateLotteryRecordLayer();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_RECHARGE_RANK_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    Ranking ranking = parseRanking(body);
    data_.rankRecharge = std::move(ranking.recharge);
    data_.rankPlace = std::move(ranking.place);
    data_.ranks = std::move(ranking.rows);
    if (layer_) layer_->UpdateRechargeRankLayer();
    return kConsumed;
}

int GiftBoxMgr::Handle_MSG_SC_GIFT_BAG_ACTIVATE_RESPONSE(const netMessage& message) {
    if (message.recog() == 1) HintMgr::Inst()->ShowHint(HintKind::Line, tr(kCodeUsedString));
    if (message.recog() == -1) HintMgr::Inst()->ShowHint(HintKind::Line, tr(kCodeUnknownString));
    return kConsumed;
}
