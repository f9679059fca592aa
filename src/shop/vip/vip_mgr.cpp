/*
 * Keeps the player's VIP state, asks the server for it and hands changes to the windows that are
 * open. When a connection is set it asks for the levels, the tiers and the offer. Their answers
 * share one message and are told apart by its recog, while the totals and the fetched ingots come
 * as messages of their own. Handlers store what came before they redraw, since the windows read it
 * back from here. An answer that ends a wait lowers the busy indicator before its body is checked,
 * so a bad body cannot leave the indicator up.
 */
#include "shop/vip/vip_mgr.h"

#include <limits>

#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "common/util/util.h"
#include "hud/main/main_item_mgr.h"
#include "login/flow/game_login_in.h"
#include "platform/crash_log.h"
#include "platform/host_bridge.h"
#include "shop/store/store_protocol.h"
#include "shop/vip/first_recharge_layer.h"
#include "shop/vip/vip_layer.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace vip;

namespace {

// Not kBadBody: only the answers that the busy indicator waits for may end it.
constexpr int kRefused = -1;
constexpr int kNothingToFetch = -1;
// Compared with the number in the server's answer: 0 grants and 1 refuses, so the order must stay.
enum ClaimResult { kClaimGranted, kClaimRefused };

constexpr int kRechargeTooSmallString = 20311;
constexpr int kClaimRefusedString = 20314;
constexpr int kClaimGrantedString = 20315;
constexpr int kFetchedString = 20317;
constexpr int kNothingToFetchString = 20318;

// Switched together wherever the offer's state changes.
constexpr int kFirstRechargeButtons[] = {mainItemMgr::kMenuFirstRecharge, mainItemMgr::kMenuFirstRecharge2};

void announce(std::string_view text) {
    MessageMgr::Inst()->ShowSystemMsg(text);
}

}  // namespace

VipMgr* VipMgr::Inst() {
    return base::singleton<VipMgr>();
}

VipMgr::VipMgr()
    : NetMgr({{kAnswer, &VipMgr::handleAnswer},
              {kTotals, &VipMgr::handle_MSG_SC_RECHAREGE_INGOT_RESPONSE},
              {kIngotsFetched, &VipMgr::handle_MSG_SC_FETCH_INGOT_RESPONSE}}) {}

void VipMgr::onConnectionSet() {
    // Hidden until an answer tells the state of the offer; SetFirstRechargeState then decides
    // whether they show.
    for (const int button : kFirstRechargeButtons) mainItemMgr::Inst()->SetTopBtnVisible(button, false);
    platform::crashLog("VipMgr", "MSG_CS_VIP_INFO_REQUEST was sent.");
    SendMsg(kRequest, kLevels);
    send_MSG_CS_RECHAREGE_INFO_REQUIRE();
    send_MSG_CS_FIRST_RECHARGE_INFO();
}

VipLayer* VipMgr::CreateVipLayer(int tab) {
    VipLayer* window = window_.open(
        UILayerType::Vip, [this] { CloseVipLayer(); }, tab);
    // Sends nothing if the tiers are already held, and so matters after Cleanup or when no answer
    // has come yet.
    send_MSG_CS_RECHAREGE_INFO_REQUIRE();
    return window;
}

FirstRechargeLayer* VipMgr::CreateFirstRechargeLayer() {
    return firstRechargeWindow_.openIn(*UINode::Inst(), 0);
}

void VipMgr::CloseFirstRechargeLayer() {
    // SetFirstRechargeState calls this for every taken reward, whether or not the window is open.
    if (!firstRechargeWindow_) return;
    firstRechargeWindow_.close();
    UINode::Inst()->CloseUILayer(UILayerType::FirstRecharge, false);
}

void VipMgr::UpdateWealth() {
    if (window_) window_->UpdateCurIngot();
}

// A level has 16 bits in the player's properties, and the windows count on from it.
void VipMgr::setVipLevel(int level) {
    // 40000 is held as 32767, so adding 1 for the next level stays far from the limit of an int.
    vipLevel_ = std::clamp<int>(level, INT16_MIN, INT16_MAX);
}

const VipInfo* VipMgr::getVipInfo(int level) {
    // The pointer stays valid while other levels are added, because a map does not move its
    // elements.
    if (const VipInfo* info = findOrNull(levels_, level)) return info;
    // No answer that ends the wait would come for a level that the request cannot name.
    if (level < 0 || level == std::numeric_limits<int>::max()) return nullptr;
    // Shifted by one because 0 stands for the player's own level: level 3 is asked for as 4, and
    // the answer's param1 of 4 is stored as level 3 again.
    SendMsg(kRequest, kLevels, level + 1);
    LoadingMgr::Inst()->SetLoading();
    return nullptr;
}

void VipMgr::startRecharge(int index) const {
    // A cell keeps the index it was built with, and tiers_ may have been emptied by Cleanup since
    // then.
    if (index < 0 || index >= std::ssize(tiers_)) return;
    const auto* login = gameLoginIn::Inst();
    platform::HostBridge::Inst()->send("rechargeMoney", {{"moneyAmount", tiers_[index].money},
                                                         {"roleName", login->roleName()},
                                                         {"serverId", std::to_string(login->serverIndex())},
                                                         {"userId", login->account()}});
}

void VipMgr::fetchIngots() const {
    LoadingMgr::Inst()->SetLoading();
    SendMsg(kFetchIngots);
}

void VipMgr::send_MSG_CS_GET_FIRST_RECHARGE_REWARD() const {
    LoadingMgr::Inst()->SetLoading();
    SendMsg(kRequest, kFirstRechargeReward);
}

void VipMgr::send_MSG_CS_RECHAREGE_INFO_REQUIRE() const {
    if (tiers_.empty()) SendMsg(kRequest, kTiers);
}

void VipMgr::send_MSG_CS_FIRST_RECHARGE_INFO() const {
    SendMsg(kRequest, kFirstRechargeOffer);
}

void VipMgr::SetFirstRechargeState(int state) {
    firstRecharge_.state = state;
    // A taken reward leaves the window nothing to offer. The check on the next line covers the
    // window closed here as well as one that was never opened.
    if (state == kRewardTaken) CloseFirstRechargeLayer();
    if (firstRechargeWindow_) firstRechargeWindow_->SetFirstRechargeState(state);
    for (const int button : kFirstRechargeButtons) {
        // kRewardReady shows the buttons with a hint, kRewardTaken hides them, and any other state
        // shows them without one.
        mainItemMgr::Inst()->SetTopBtnVisible(button, state != kRewardTaken);
        mainItemMgr::Inst()->SetTopBtnHintState(button, state == kRewardReady);
    }
}

void VipMgr::setFirstBonus(int tierId, bool isFirst) {
    // Ids count from 1, so tier 3 is tiers_[2]. While no tiers are held, every id is ignored.
    if (tierId < 1 || tierId > std::ssize(tiers_)) return;
    // Stored as well as shown, since the recharge tab rebuilds its cells from tiers_.
    tiers_[tierId - 1].isFirst = isFirst;
    if (window_) window_->UpdateIsFirst(tierId, isFirst);
}

int VipMgr::handleAnswer(const netMessage& message) {
    switch (message.recog()) {
        case kLevels:
            return handle_MSG_SC_VIP_INFO_RESPONSE(message);
        case kTiers:
            return handle_MSG_SC_RECHAREGE_INFO_RESPONSE(message);
        case kRecharged:
            return handle_MSG_SC_RECHAREGE_RESULT_RESPONSE(message);
        case kFirstRechargeOffer:
            return handle_MSG_SC_FIRST_RECHARGE_INFO(message);
        case kFirstRechargeReward:
            return handle_MSG_SC_FIRST_RECHARGE_REWARD(message);
        default:
            return kNotMine;
    }
}

// Param1 0 brings the player's level and the highest one; n brings level n - 1 of the table.
int VipMgr::handle_MSG_SC_VIP_INFO_RESPONSE(const netMessage& message) {
    const bool isOneLevel = message.param1() > 0;
    // Of the level requests, only the one for a single level raises the indicator. The answer
    // about the player's own level must not end a wait that something else began.
    if (isOneLevel) LoadingMgr::Inst()->DidLoading();
    if (!isShopBody(message.body())) return kRefused;

    platform::crashLog("MSG_SC_VIP_INFO_RESPONSE", base::untilZero(message.body()));
    const base::Fields fields = util::splitNetString(message.body(), ";");
    if (message.param1() == 0) {
        // "3;10" means level 3, with 10 as the highest.
        setVipLevel(fields.number(0));
        maxVipLevel_ = fields.number(1);
    } else if (isOneLevel) {
        // The body holds the ingots needed and then the description.
        levels_[message.param1() - 1] = {fields.number(0), fields.text(1)};
        // Both parts may have been waiting for this level: the tab for the one viewed, the head
        // for the next to reach. They look it up again, so it has to be stored first.
        if (window_) {
            window_->UpdateVipInfoView();
            window_->Update();
        }
    }
    return kConsumed;
}

int VipMgr::handle_MSG_SC_RECHAREGE_INFO_RESPONSE(const netMessage& message) {
    if (!isShopBody(message.body())) return kRefused;
    tiers_ = parseTiers(message.body());
    return kConsumed;
}

// "tier;bonus used;first-recharge state"
int VipMgr::handle_MSG_SC_RECHAREGE_RESULT_RESPONSE(const netMessage& message) {
    // Sent before the body is checked, so it goes out even when the answer is refused.
    GiftBoxMgr::Inst()->Send_MSG_CS_RECHARGE_NUM_REQUEST();
    LoadingMgr::Inst()->DidLoading();
    if (!isShopBody(message.body())) return kRefused;

    const base::Fields fields = util::splitNetString(message.body(), ";");
    SetFirstRechargeState(fields.number(2));
    // Reads the state just stored: if it is still kNotRecharged after a recharge, the player is
    // told why.
    if (firstRecharge_.state == kNotRecharged) announce(tr(kRechargeTooSmallString));
    // A body that starts with "2;1" marks the bonus of tier 2 as used, so its isFirst becomes
    // false.
    setFirstBonus(fields.number(0), fields.number(1) == 0);
    return kConsumed;
}

int VipMgr::handle_MSG_SC_FIRST_RECHARGE_INFO(const netMessage& message) {
    if (!isShopBody(message.body())) return kRefused;
    firstRecharge_ = parseOffer(message.body());
    // The state is already stored by now; the call brings the open window and the main buttons
    // into line with it.
    SetFirstRechargeState(firstRecharge_.state);
    return kConsumed;
}

int VipMgr::handle_MSG_SC_FIRST_RECHARGE_REWARD(const netMessage& message) {
    LoadingMgr::Inst()->DidLoading();
    if (!isShopBody(message.body())) return kRefused;

    // A number other than these two changes nothing and shows no message.
    const int result = base::toInt(message.body());
    if (result == kClaimGranted) {
        SetFirstRechargeState(kRewardTaken);
        announce(tr(kClaimGrantedString));
    } else if (result == kClaimRefused) {
        announce(tr(kClaimRefusedString));
    }
    return kConsumed;
}

int VipMgr::handle_MSG_SC_RECHAREGE_INGOT_RESPONSE(const netMessage& message) {
    // Here recog carries the ingots recharged in all and param1 the level. Both are set before
    // Update reads them.
    setRechargeIngot(message.recog());
    setVipLevel(message.param1());
    if (window_) window_->Update();
    return kConsumed;
}

// "recharged in all*first-recharge state*bonus of tier 1 used*..."
int VipMgr::handle_MSG_SC_FETCH_INGOT_RESULT(const netMessage& message) {
    if (!isShopBody(message.body())) return kRefused;
    const base::Fields fields = util::splitNetString(message.body(), "*");
    GiftBoxMgr::Inst()->SetRechargeNum(fields.number(0));
    SetFirstRechargeState(fields.number(1));
    // "500*1*0*1" has four fields, so the loop handles tiers 1 and 2 from fields 2 and 3: the
    // first bonus is still open and the second is used. With two fields or fewer it does not run.
    for (int tier = 1; tier + 1 < std::ssize(fields); ++tier)
        setFirstBonus(tier, fields.number(tier + 1) == 0);
    return kConsumed;
}

int VipMgr::handle_MSG_SC_FETCH_INGOT_RESPONSE(const netMessage& message) {
    LoadingMgr::Inst()->DidLoading();
    // Here recog is the result of the fetch. With nothing to fetch, the host gets no report.
    if (message.recog() == kNothingToFetch) {
        announce(tr(kNothingToFetchString));
        return kRefused;
    }
    announce(tr(kFetchedString, message.param1(), message.param2()));
    if (window_) window_->Update();
    // The host knows the key by this spelling.
    platform::HostBridge::Inst()->send("moneyFetched",
                                       {{"roleName", gameLoginIn::Inst()->roleName()},
                                        {"orederData", std::string(base::untilZero(message.body()))}});
    return kConsumed;
}
