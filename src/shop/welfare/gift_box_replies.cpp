// The server's welfare messages: what GiftBoxMgr makes of each answer, and what it announces.
#include <algorithm>
#include <map>

#include "base/format.h"
#include "base/saturate.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "engine/time/clock.h"
#include "platform/host_bridge.h"
#include "shop/welfare/gift_box_layer.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace welfare;

namespace {

// The server's points may be anything.
void addPoints(int& sum, int points) {
    // The addition is done in 64 bits because a signed int overflow is undefined. A sum of
    // 2147483640 and 10 points reaches saturated() as 2147483650, which no int can hold.
    sum = base::saturated(int64_t{sum} + points);
}

// Returned for a target change that comes before the target lists, and for an answer without a
// usable text that no request was waiting for.
constexpr int kRefused = -1;

// Keeps the sector in step with the value it is derived from: a value of 5 gives sector 5, and 15
// gives 12. Both the state answer and the draw answer go through here, so neither can store one
// without the other.
void takeTurntableState(GiftBoxMgr::Data& data, std::string_view body) {
    std::tie(data.turntableState, data.turntableValue) = parseTurntableState(body);
    data.turntableSector = wheelSector(data.turntableValue);
}

// String-table ids for tr(). In these handlers only kFirstWeekTakenString is given an argument,
// the day that was taken.
constexpr int kFirstWeekTakenString = 20822, kFirstWeekNotYetString = 20823, kTakenAlreadyString = 20824;
constexpr int kRebateTakenString = 20834, kTreasureTakenString = 20836, kLevelUpTakenString = 20838;
constexpr int kTierRefusedString = 20835;
constexpr int kTabClosedString = 20843;
constexpr int kVipTooLowString = 20847, kIngotsTooFewString = 20848, kSoldOutString = 20850,
              kBoxEndedString = 20849;
constexpr int kTargetTakenString = 20875, kTargetNotDoneString = 20876;
constexpr int kCodeUsedString = 51403, kCodeUnknownString = 51404;

// The number that the take answers carry as their text, or as the first half of a result pair. A
// value outside the list changes nothing and announces nothing.
enum TakeResult { kTaken = 0, kRefusedTake = 1, kAlreadyTaken = 2 };
// The first half of the purchase answer's pair, counted on from 0 to 4, so the order of the names
// is part of the protocol.
enum BoxResult { kBought = 0, kBoxVip, kBoxIngots, kBoxSoldOut, kBoxEnded };

void announce(std::string_view text) {
    MessageMgr::Inst()->ShowSystemMsg(text);
}

}  // namespace

// Param1 2: target Param2 (from 1) of the second group makes Param3 of its own. Else group Param1 (from 1)
// has made Param3.
int GiftBoxMgr::handle_MSG_SC_FWEEK_TARGET_STATE_CHANGE(const netMessage& message) {
    // The lists arrive with the target info answer. Until then there is nothing to apply the
    // change to.
    auto& heads = data_.targetHeads;
    if (heads.empty()) return kRefused;
    constexpr int kOwnProgressGroup = 2;
    if (message.param1() == kOwnProgressGroup) {
        // Widened before the subtraction, so that even the lowest int does not overflow. With
        // Param1 2, Param2 3 and Param3 40, heads[1].targets[2].ownProgress becomes 40.
        const int64_t target = int64_t{message.param2()} - 1;
        if (heads.size() > 1 && target >= 0 && target < std::ssize(heads[1].targets))
            heads[1].targets[target].ownProgress = message.param3();
    } else {
        const int64_t group = int64_t{message.param1()} - 1;
        // With Param1 1 and Param3 5, heads[0].progress becomes 5. A group beyond the list is
        // ignored, though the view and the hint are still refreshed.
        if (group >= 0 && group < std::ssize(heads)) heads[group].progress = message.param3();
    }
    // layer_ is null while no window is open. The handlers keep their data either way and touch
    // the layer only behind this check.
    if (layer_) layer_->UpdateFWeekTargetView();
    CheckFWeekTargetHint();
    return kConsumed;
}

int GiftBoxMgr::handleAnswer(const netMessage& message) {
    // Foreign sub-types are turned away before anything is counted or any wait is taken, so they
    // leave the manager as it was.
    if (message.recog() < kFirstWeekInfo || message.recog() > kRechargeRank) return kNotMine;
    if (message.recog() == kTurntable && (message.param1() < kTurnInfo || message.param1() > kTurnWinners))
        return kNotMine;
    // The reply is counted and its wait taken before the text is looked at, so an answer with an
    // unusable text still settles its request.
    countInfoReply(message);
    const bool waited = takeWait(message);
    const auto body = message.boundedText(kLongestAnswer, base::TextEnd::FirstZero);
    if (!body) {
        // Handled as an empty list, so that a window still waiting for its tab is closed instead
        // of staying hidden.
        if (message.recog() == kActivityOpen) handle_MSG_SC_ACTIVITY_OPEN_INFO_RESPONSE(message, {});
        if (message.recog() == kWeekLoginState || message.recog() == kWeekLoginDraw) CheckWeekLoginHint();
        // kBadBody ends the wait of the request that raised the busy indicator; the info requests raised
        // none.
        return waited ? kBadBody : kRefused;
    }
    using Handler = int (GiftBoxMgr::*)(const netMessage&, std::string_view);
    // The turntable's answers go by Param1 as well; its state comes back to every other step.
    static const std::map<int, Handler> turntableRoutes{
        {kTurnInfo, &GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_INFO_RESPONSE},
        {kTurnDraw, &GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_LOTTERY_RESPONSE},
        {kTurnWinners, &GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_RECORD_RESPONSE},
    };
    // Built on the first call and shared by later ones. A new sub-type needs an entry here and, if
    // it lies beyond kRechargeRank, a wider range check at the top.
    static const std::map<int, Handler> routes{
        {kFirstWeekInfo, &GiftBoxMgr::handle_MSG_SC_FIRST_WEEK_INFO_RESPONSE},
        {kFirstWeekState, &GiftBoxMgr::handle_MSG_SC_FIRST_WEEK_STATE_RESPONSE},
        {kFirstWeekTake, &GiftBoxMgr::handle_MSG_SC_FIRST_WEEK_RESULT_RESPONSE},
        {kTreasureInfo, &GiftBoxMgr::handle_MSG_SC_TREASURE_INFO_RESPONSE},
        {kRebateInfo, &GiftBoxMgr::handle_MSG_SC_TOP_UP_REBATE_INFO_RESPONSE},
        {kActivityOpen, &GiftBoxMgr::handle_MSG_SC_ACTIVITY_OPEN_INFO_RESPONSE},
        {kRebateTake, &GiftBoxMgr::handle_MSG_SC_TOP_UP_REBATE_GET_REWARD_RESPONSE},
        {kTreasureTake, &GiftBoxMgr::handle_MSG_SC_TREASURE_GET_REWARD_RESPONSE},
        {kLevelUpTake, &GiftBoxMgr::handle_MSG_SC_LEVEL_UP_GET_REWARD_RESPONSE},
        {kNumberUpdate, &GiftBoxMgr::handle_MSG_SC_UPDATE_NUM_RESPONSE},
        {kLevelUpInfo, &GiftBoxMgr::handle_MSG_SC_LEVEL_UP_INFO_RESPONSE},
        {kCheapBoxInfo, &GiftBoxMgr::handle_MSG_SC_CHEAP_GIFT_BOX_INFO_RESPONSE},
        {kCheapBoxBuy, &GiftBoxMgr::handle_MSG_SC_CHEAP_GIFT_BOX_BUY_RESPONSE},
        {kWeekLoginInfo, &GiftBoxMgr::handle_MSG_SC_WEEK_LOGIN_INFO_RESPONSE},
        {kWeekLoginState, &GiftBoxMgr::handle_MSG_SC_WEEK_LOGIN_STATE_RESPONSE},
        {kWeekLoginDraw, &GiftBoxMgr::handle_MSG_SC_WEEK_LOGIN_STATE_RESPONSE},
        {kTargetInfo, &GiftBoxMgr::handle_MSG_SC_FWEEK_TARGET_INFO_RESPONSE},
        {kTargetTake, &GiftBoxMgr::handle_MSG_SC_FWEEK_TARGET_REWARD_RESPONSE},
        {kGrowUpFund, &GiftBoxMgr::handle_MSG_GrowUp_Fund_Info_RESPONSE},
        {kDayRechargePage, &GiftBoxMgr::handle_MSG_SC_DAY_RECHARGE_REWARD_RESPONSE},
        {kDayRechargeTake, &GiftBoxMgr::handle_MSG_SC_DAY_RECHARGE_REWARD_RESPONSE},
        {kRechargeRank, &GiftBoxMgr::handle_MSG_SC_RECHARGE_RANK_RESPONSE},
    };
    // The default for the turntable steps without a route of their own, kTurnState and kTurnTake.
    // Other sub-types replace it or leave below.
    Handler handler = &GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_STATE_RESPONSE;
    if (message.recog() != kTurntable) {
        const Handler* route = findOrNull(routes, message.recog());
        // Every sub-type in the accepted range except kTurntable has a route, so this catches one
        // added to the enum but not to the map.
        if (!route) return kNotMine;
        handler = *route;
    } else if (const Handler* step = findOrNull(turntableRoutes, message.param1())) {
        handler = *step;
    }
    return (this->*handler)(message, *body);
}

// Only stores the titles and rewards. Drawing the tab and ending the wait are left to the state
// answer.
int GiftBoxMgr::handle_MSG_SC_FIRST_WEEK_INFO_RESPONSE(const netMessage&, std::string_view body) {
    data_.firstWeekDays = parseFirstWeekDays(body);
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_FIRST_WEEK_STATE_RESPONSE(const netMessage&, std::string_view body) {
    const std::vector<int> numbers = parseFirstWeekStates(body);
    // The first number is the current day and the rest are the states from day 1 on. The parser
    // has to return at least the day, and no more states than firstWeekStates has room for.
    data_.firstWeekDay = numbers[0];
    std::copy(numbers.begin() + 1, numbers.end(), data_.firstWeekStates.begin());
    // One day in state 1 is enough to light the red dot. For "3*2*2*1*0*0*0*0" the current day is
    // 3, days 1 and 2 are taken, and day 3 lights it.
    SetHintState(kFirstWeekTab, std::ranges::find(data_.firstWeekStates, 1) != data_.firstWeekStates.end());
    if (layer_) {
        LoadingMgr::Inst()->DidLoading();
        layer_->UpdateFirstWeek();
    }
    return kConsumed;
}

// The day comes in Param1, counted from 1, and the text holds only the result. Success is recorded
// locally as state 2, without asking for the states again.
int GiftBoxMgr::handle_MSG_SC_FIRST_WEEK_RESULT_RESPONSE(const netMessage& message, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    const int day = message.param1();
    switch (base::toInt(body)) {
        case kTaken:
            // A day outside the list ends here without a message, and the answer still counts as
            // consumed.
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
    // The tiers go in before the figure is set, so that whatever SetTreasureNum works out rests on
    // the new list. Moving the tiers leaves list.figure intact.
    data_.treasureTiers = std::move(list.tiers);
    SetTreasureNum(list.figure);
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_TOP_UP_REBATE_INFO_RESPONSE(const netMessage&, std::string_view body) {
    TierList list = parseTierList(body, true, RewardKey::Id);
    data_.rebateTiers = std::move(list.tiers);
    // Set after the tiers for the same reason as the treasure count.
    SetRechargeNum(list.figure);
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}

// Tabs of time-limited activities join the open window as their records say they are open.
int GiftBoxMgr::handle_MSG_SC_ACTIVITY_OPEN_INFO_RESPONSE(const netMessage&, std::string_view body) {
    // Becomes true once a record with a known id is stored. The timer is not started for a list
    // that is empty or names only unknown activities.
    bool counted = false;
    for (const ActivityRecord& record : parseActivities(body)) {
        // The id indexes the activities and must be a tab number, 0 to kTabCount - 1. Activities
        // that the text does not mention keep their former state.
        if (record.id < 0 || record.id >= kTabCount) continue;
        Activity& activity = data_.activities[record.id];
        activity.state = record.state;
        activity.seconds = record.seconds;
        counted = true;
        // The stored time stays as sent while the tab gets the clamped one: "2;1;-5" stores -5 for
        // kTreasureTab and opens it with 0 seconds.
        if (record.state == kOpen && layer_) layer_->AddOpenActivity(record.id, record.secondsLeft());
    }
    if (counted) startActivityTimer();
    // A tab asked for that is still not open: the hidden window would keep every touch from the world.
    if (layer_ && layer_->isWaitingForTab()) {
        // Decided only after the whole list has been read, since a later record may still open the
        // tab that was asked for.
        CloseGiftBoxLayer();
        LoadingMgr::Inst()->DidLoading();
        announce(tr(kTabClosedString));
    }
    CheckLimitTimeActHint();
    return kConsumed;
}

// The whole message is passed on, because handleTierTaken picks the list by its sub-type and the
// tier by its Param1.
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
    // Any sub-type other than the two named falls to the level-up tiers, so a fourth kind of tier
    // needs its own branch here and in the recount below.
    const Kind kind = message.recog() == kRebateTake     ? Kind{&data_.rebateTiers, kRebateTakenString}
                      : message.recog() == kTreasureTake ? Kind{&data_.treasureTiers, kTreasureTakenString}
                                                         : Kind{&data_.levelUpTiers, kLevelUpTakenString};
    // Param1 counts tiers from 1: a 3 marks tiers[2]. A 0 becomes -1 and is dropped by the range
    // check.
    const int64_t index = int64_t{message.param1()} - 1;
    switch (base::toInt(body)) {
        case kTaken:
            if (index < 0 || index >= std::ssize(*kind.tiers)) break;
            announce(tr(kind.takenString));
            (*kind.tiers)[index].state = 1;
            // The total itself has not changed. It is set again, after the tier is marked, so that
            // what depends on both is worked out with the tier taken.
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

// Param1 says which total the text holds: 1 with "300" sets the recharge total to 300. Any other
// kind only ends the wait.
int GiftBoxMgr::handle_MSG_SC_UPDATE_NUM_RESPONSE(const netMessage& message, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    if (message.param1() == kRechargeTotal) SetRechargeNum(base::toInt(body));
    if (message.param1() == kTreasureCount) SetTreasureNum(base::toInt(body));
    return kConsumed;
}

// These tiers come without a leading figure, so there is no total to set and the state is checked
// directly.
int GiftBoxMgr::handle_MSG_SC_LEVEL_UP_INFO_RESPONSE(const netMessage&, std::string_view body) {
    data_.levelUpTiers = parseTierList(body, false, RewardKey::Name).tiers;
    CheckLevelUpState();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_CHEAP_GIFT_BOX_INFO_RESPONSE(const netMessage&, std::string_view body) {
    // Replaces the whole list in the order sent. The purchase answer names a box by its place in
    // that order, so the list must not be sorted or filtered.
    data_.cheapBoxes = parseCheapBoxes(body);
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_CHEAP_GIFT_BOX_BUY_RESPONSE(const netMessage& message, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    // For "0*3" the purchase succeeded and the box now counts 3 bought. The count is taken from
    // the server and not added up here.
    const auto [result, bought] = parseResultPair(body);
    const int64_t index = int64_t{message.param1()} - 1;
    switch (result) {
        case kBought: {
            if (index < 0 || index >= std::ssize(data_.cheapBoxes)) break;
            CheapBoxData& box = data_.cheapBoxes[index];
            box.bought = bought;
            if (layer_) layer_->UpdateCheapBoxView();
            // The host hears of a purchase only on success and after the index check, as the name
            // and price come from the stored box.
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
    // Every day starts in state 0 with one default Reward in its place. The state answer fills
    // only days that exist here, so the list has to be set up before the states are asked for.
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
        // Only drawn days take over the server's entry with its rewards. The others are put back
        // to state 0 and keep the rewards they had.
        if (i < state.days.size() && state.days[i].state == 2) {
            days[i] = std::move(state.days[i]);
        } else {
            days[i].state = 0;
        }
    }
    // Has to follow the loop, which would reset it. With days 1 and 2 drawn, head day 3 and head
    // state 1, days 1 and 2 hold 2, day 3 holds 1 and the rest 0.
    if (state.headDay >= 1 && state.headDay <= std::ssize(days))
        days[state.headDay - 1].state = state.headState;
    CheckWeekLoginHint();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_FWEEK_TARGET_INFO_RESPONSE(const netMessage&, std::string_view body) {
    TargetInfo info = parseTargets(body);
    data_.targetBonus = info.bonus;
    data_.targetHeads = std::move(info.heads);
    // Both totals start again from 0, so a repeated info answer does not count points twice.
    // Targets worth 10 and 20 with the second taken give 30 in all and 20 got.
    data_.targetPointsAll = data_.targetPointsGot = 0;
    for (const FWTargetHeadData& head : data_.targetHeads) {
        for (const FWeekTargetData& target : head.targets) {
            addPoints(data_.targetPointsAll, target.points);
            if (target.state == 1) addPoints(data_.targetPointsGot, target.points);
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
    // The bonus of a refused take is ignored; only a success may change the data below.
    if (result != kTaken) return kConsumed;
    const int64_t group = int64_t{message.param1()} - 1;
    const int64_t target = int64_t{message.param2()} - 1;
    // Param1 names the group and Param2 the target in it, both from 1. The group is checked first
    // because the target's limit depends on it.
    if (group < 0 || group >= std::ssize(data_.targetHeads)) return kConsumed;
    auto& targets = data_.targetHeads[group].targets;
    if (target < 0 || target >= std::ssize(targets)) return kConsumed;
    targets[target].state = 1;
    // Keeps the total got in line with the new state without adding up all groups again. The
    // bonus, in contrast, is replaced by the server's figure.
    addPoints(data_.targetPointsGot, targets[target].points);
    data_.targetBonus = bonus;
    if (layer_) layer_->UpdateFWeekTargetView();
    CheckFWeekTargetHint();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_GrowUp_Fund_Info_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    // Parsed into the existing record, because a state other than 1 leaves the price, times and
    // items as they were.
    parseGrowUp(body, data_.growUp);
    // Stamped only when the seconds were read anew. A new stamp on old seconds would make the
    // remaining time start over.
    if (data_.growUp.state == 1) growUpToldAt_ = engine::clock::milliseconds();
    if (layer_) layer_->UpdateGrowUpFundView();
    CheckGrowUpFundHint();
    return kConsumed;
}

// Serves the page request and the take request alike: both answers carry the complete page, so
// nothing is patched by hand after a take.
int GiftBoxMgr::handle_MSG_SC_DAY_RECHARGE_REWARD_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    data_.dayRecharge = parseDayRecharge(body);
    SetDayRecharge();
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_INFO_RESPONSE(const netMessage&, std::string_view body) {
    for (auto& [index, prize] : parseSectors(body)) {
        // The prizes are moved out of the parser's temporary map, which lives until the loop ends.
        // Sectors that the text leaves out keep their former prize.
        if (index >= 0 && index < kWheelSectors) data_.turntableSectors[index] = std::move(prize);
    }
    return kConsumed;
}

int GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_STATE_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    takeTurntableState(data_, body);
    if (layer_) layer_->UpdateLotteryTurntableView();
    return kConsumed;
}

// The draw answers the start button, whose wait it ends like the other turntable answers.
int GiftBoxMgr::handle_MSG_SC_LOTTERY_TURNTABLE_LOTTERY_RESPONSE(const netMessage&, std::string_view body) {
    LoadingMgr::Inst()->DidLoading();
    takeTurntableState(data_, body);
    // The wheel starts only once the new sector is stored. Unlike the state answer, this one does
    // not redraw the view but sets it turning.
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
    // All three parts are replaced together, so the player's own figures and the rows come from
    // the same answer.
    data_.rankRecharge = std::move(ranking.recharge);
    data_.rankPlace = std::move(ranking.place);
    data_.ranks = std::move(ranking.rows);
    if (layer_) layer_->UpdateRechargeRankLayer();
    return kConsumed;
}

// The result is in Recog and no text is read: 1 and -1 each show a hint, and any other value
// passes silently.
int GiftBoxMgr::Handle_MSG_SC_GIFT_BAG_ACTIVATE_RESPONSE(const netMessage& message) {
    if (message.recog() == 1) HintMgr::Inst()->ShowHint(HintKind::Line, tr(kCodeUsedString));
    if (message.recog() == -1) HintMgr::Inst()->ShowHint(HintKind::Line, tr(kCodeUnknownString));
    return kConsumed;
}
