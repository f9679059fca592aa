/*
 * Lists the wares of five shops and ties each shop to the purse it charges and the code that
 * reports a shortfall. sampleShops assembles them by shop tag, and the function made by from()
 * does the charging when it is called with a sum. The lists are copied into the shops, so a shop's
 * stock can change without touching them.
 */
#include "standin/modules/shop/catalogue.h"

#include "standin/modules/items/item_types.h"

namespace standin {
namespace {

enum ShopTag { kIngotMall = 10, kVoucherMall = 12, kBagStore = 21, kMerchant = 41, kBattleShop = 63 };
enum Shortfall { kTooFewIngots = 1, kTooLittleGold = 2, kTooLittleBattleMoney = 8, kTooFewVouchers = 9 };

enum WareId {
    kSunElixir = 18,
    kEscortPass = 22,
    kMountFodder = 43,
    kBlessingOil = 44,
    kGoldenHorn = 46,
    kCryptKey = 52,
    kGuildCharter = 53,
    kChestOfChoice = 63,
    kSkillScroll = 361,
    kHeraldsHorn = 527,
    kGreaterBlessingOil = 1095,
    kJadeShard = 1156,
    kAmberShard = 1157,
    kSturdyBelt = 2130,
    kSturdyBoots = 2131,
    kChampionBelt = 2330,
    kChampionBoots = 2331,
    kChampionMedal = 2332,
    kKingsblade = 3000,
};

// clang-format off
const std::vector<Ware> kForIngots{
    {kKingsblade, 8888, Ware::kWholeRealm, 0}, {kChestOfChoice, 288, Ware::kWholeRealm, 50},
    {kHerosGift, 188, Ware::kEachPlayer, 3},
    {kRoyalElixir, 5}, {kWhetstone, 10}, {kEvolutionStone, 80}, {kRefiningEmber, 30}, {kMountFodder, 8},
    {kBlessingOil, 40}, {kGreaterBlessingOil, 200}, {kSkillScroll, 20}, {kTomeOfInsight, 25},
    {kExperiencePearl, 90}, {kSwiftFeather, 2}, {kHeraldsHorn, 10}, {kGoldenHorn, 30}, {kCryptKey, 20},
    {kGuildCharter, 300}, {kPurseOfGold, 10}, {kAmberShard, 30},
};
// A ware in several lists has its own price in each: the Crypt Key takes 30 vouchers here and 20
// ingots in the list above.
const std::vector<Ware> kForVouchers{
    {kCryptKey, 30, Ware::kEachPlayer, 5},
    {kSunElixir, 3}, {kRoyalElixir, 8}, {kWhetstone, 15}, {kMountFodder, 12}, {kSwiftFeather, 3},
    {kEscortPass, 20}, {kJadeShard, 25},
};
const std::vector<Ware> kSupplies{
    {kHealingPotion, 40}, {kManaPotion, 40}, {kGreatHealingPotion, 180}, {kGreatManaPotion, 180},
    {kTownScroll, 100}, {kWanderingScroll, 60},
};
const std::vector<Ware> kMerchantsExtras{
    {kWhetstone, 1500, Ware::kEachPlayer, 10},
    {kSunElixir, 400}, {kMountFodder, 1200}, {kSturdyBelt, 3000}, {kSturdyBoots, 3000},
};
const std::vector<Ware> kForBattleMoney{
    {kEvolutionStone, 400, Ware::kEachPlayer, 5},
    {kChampionBelt, 1800}, {kChampionBoots, 1800}, {kChampionMedal, 2400}, {kRefiningEmber, 120},
    {kRoyalElixir, 20},
};
// clang-format on

auto from(int Stats::*purse) {
    // Captures which field of Stats to charge, so one function serves all the currencies. It
    // returns true only once the sum has been taken; on false nothing has changed and nothing was
    // sent.
    return [purse](Player& player, int64_t sum) {
        int& held = player.state<Stats>().*purse;
        // Compared in 64 bits, so a total too large for an int is refused rather than wrapped. A
        // sum that passes is no larger than held, which makes the narrowing below exact. Holding
        // just the price is enough and leaves 0.
        if (held < sum) return false;
        held -= int(sum);
        sendMoney(player);
        sendCurrencies(player);
        return true;
    };
}

}  // namespace

std::map<int, Shop> sampleShops() {
    // The merchant sells the bag store's supplies at the same prices, followed by extras of its
    // own, so a change to kSupplies reaches both shops.
    std::vector<Ware> merchantsWares = kSupplies;
    merchantsWares.insert(merchantsWares.end(), kMerchantsExtras.begin(), kMerchantsExtras.end());
    return {
        {kIngotMall, {from(&Stats::ingots), kTooFewIngots, kForIngots}},
        {kVoucherMall, {from(&Stats::coupons), kTooFewVouchers, kForVouchers}},
        {kBagStore, {from(&Stats::gold), kTooLittleGold, kSupplies}},
        {kMerchant, {from(&Stats::gold), kTooLittleGold, merchantsWares}},
        {kBattleShop, {from(&Stats::battleMoney), kTooLittleBattleMoney, kForBattleMoney}},
    };
}

}  // namespace standin
