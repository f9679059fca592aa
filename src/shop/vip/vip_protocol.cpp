/*
 * Turns the server's delimited texts into recharge tiers and the first-recharge offer, splitting
 * each list into entries and then each entry into its fields.
 */
#include "shop/vip/vip_protocol.h"

#include "common/util/util.h"

namespace vip {
namespace {

constexpr size_t kMostTiers = 100;
constexpr size_t kMostRewards = 10;

}  // namespace

std::vector<RechargeInfo> parseTiers(std::string_view text) {
    std::vector<RechargeInfo> tiers;
    for (const std::string_view tier : util::splitNetString(text, "*", kMostTiers)) {
        const base::Fields fields = util::splitNetString(tier, ";");
        // The fourth field counts as "bonus used", so 0 there makes isFirst true.
        tiers.push_back({fields.number(0), fields.number(1), fields.number(2), fields.number(3) == 0});
    }
    return tiers;
}

FirstRechargeOffer parseOffer(std::string_view text) {
    const base::Fields fields = util::splitNetString(text, ";");
    FirstRechargeOffer offer{fields.number(0), fields.number(1), fields.number(2)};
    // A fourth field of "sword:2,ring:1" gives two rewards, named sword and ring, with counts 2
    // and 1.
    for (const std::string_view reward : util::splitNetString(fields[3], ",", kMostRewards)) {
        const base::Fields parts = util::splitNetString(reward, ":");
        offer.rewards.push_back({.name = parts.text(0), .count = parts.number(1)});
    }
    return offer;
}

}  // namespace vip
