// The player's VIP level, the recharge tiers and the first-recharge offer.
//
// A recharge is paid at the host, credited by the server, fetched by the player and then reported to the
// host.
#pragma once

#include <map>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "shop/vip/vip_protocol.h"

class FirstRechargeLayer;
class VipLayer;

class VipMgr : public NetMgr {
public:
    using VipInfo = vip::VipInfo;
    using RechargeInfo = vip::RechargeInfo;
    enum Tab { kPrivilegesTab, kRechargeTab };

    static VipMgr* Inst();
    VipMgr();

    // A window that is open keeps its tab.
    VipLayer* CreateVipLayer(int tab);
    void CloseVipLayer() { window_.close(); }
    FirstRechargeLayer* CreateFirstRechargeLayer();
    void CloseFirstRechargeLayer();
    void UpdateWealth();
    void Cleanup() { tiers_.clear(); }

    int vipLevel() const { return vipLevel_; }
    void setVipLevel(int level);
    int maxVipLevel() const { return maxVipLevel_; }
    bool isMaxVipLevel() const { return vipLevel_ >= maxVipLevel_; }
    int rechargeIngot() const { return rechargeIngot_; }
    void setRechargeIngot(int ingots) { rechargeIngot_ = ingots; }
    // Null for a level that is not held yet. It is asked for, and the window is drawn again when it comes.
    const VipInfo* getVipInfo(int level);
    // The server counts them from 1.
    const std::vector<RechargeInfo>& tiers() const { return tiers_; }
    const vip::FirstRechargeOffer& firstRecharge() const { return firstRecharge_; }

    // Has the host take the payment for the tier at `index`.
    void startRecharge(int index) const;
    void fetchIngots() const;
    void send_MSG_CS_GET_FIRST_RECHARGE_REWARD() const;

    // Comes through the script channel.
    int handle_MSG_SC_FETCH_INGOT_RESULT(const netMessage& message);

private:
    void onConnectionSet() override;
    void send_MSG_CS_RECHAREGE_INFO_REQUIRE() const;
    void send_MSG_CS_FIRST_RECHARGE_INFO() const;
    void SetFirstRechargeState(int state);
    void setFirstBonus(int tierId, bool isFirst);

    int handleAnswer(const netMessage& message);
    int handle_MSG_SC_VIP_INFO_RESPONSE(const netMessage& message);
    int handle_MSG_SC_RECHAREGE_INFO_RESPONSE(const netMessage& message);
    int handle_MSG_SC_RECHAREGE_RESULT_RESPONSE(const netMessage& message);
    int handle_MSG_SC_FIRST_RECHARGE_INFO(const netMessage& message);
    int handle_MSG_SC_FIRST_RECHARGE_REWARD(const netMessage& message);
    int handle_MSG_SC_RECHAREGE_INGOT_RESPONSE(const netMessage& message);
    int handle_MSG_SC_FETCH_INGOT_RESPONSE(const netMessage& message);

    WindowSlot<VipLayer> window_;
    WindowSlot<FirstRechargeLayer> firstRechargeWindow_;
    int vipLevel_ = 0;
    int maxVipLevel_ = 0;
    int rechargeIngot_ = 0;  // in all
    std::map<int, VipInfo> levels_;
    std::vector<RechargeInfo> tiers_;
    vip::FirstRechargeOffer firstRecharge_;
};
