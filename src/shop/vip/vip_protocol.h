// VIP levels and recharge on the wire: message ids, and the records inside their texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/kit/reward.h"

namespace vip {

enum MessageId {
    kRequest = 3077,
    kFetchIngots = 3083,
    kAnswer = 5204,
    kTotals = 6089,
    kIngotsFetched = 6125,
};

// The Recog of kRequest and kAnswer.
enum Topic { kLevels = 1, kTiers, kRecharged, kFirstRechargeOffer, kFirstRechargeReward };

enum FirstRechargeState { kNotRecharged, kRewardReady, kRewardTaken };

struct VipInfo {
    int needIngot = 0;  // recharged in all, to reach the level
    std::string desc;   // the privileges, with colour codes
};

struct RechargeInfo {
    int money = 0;  // the price
    int ingot = 0;
    int addIngot = 0;      // the bonus of the first recharge at this tier
    bool isFirst = false;  // that bonus is still open
};

struct FirstRechargeOffer {
    static constexpr int kWithAmount = 2;

    int state = kRewardTaken;
    int type = 0;
    int amount = 0;  // to recharge; shown by the type kWithAmount only
    std::vector<Reward> rewards;
};

// Missing fields read as 0.
// "money;ingots;bonus;bonus used*..."
std::vector<RechargeInfo> parseTiers(std::string_view text);
// "state;type;amount;name:count,..."
FirstRechargeOffer parseOffer(std::string_view text);

}  // namespace vip
