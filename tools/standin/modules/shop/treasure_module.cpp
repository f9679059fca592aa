/*
 * Draws prizes from a ring into a prize bag that is separate from the inventory, and keeps a short
 * list of rare finds for the ticker. Each role's score, bag, free draw and random state live in
 * TreasureHunt, while the list of finds is shared by the realm. A draw checks for room, takes
 * payment, adds prizes and score, then sends the result and the bag. The constructor also adds a
 * shop to StoreModule whose charge function spends that score.
 */
#include "standin/modules/shop/treasure_module.h"

#include <fmt/format.h>

#include <array>

#include "standin/modules/items/inventory.h"
#include "standin/modules/shop/store_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum RequestId { kBagRequest = 5112, kEmptyBag = 5115, kLottery = 5269, kTickerRequest = 5284 };
enum MessageId { kBag = 859, kLotteryAnswer = 6101, kTickerEntry = 5211, kTicker = 5212 };
enum Topic { kRingTopic = 0, kSingle = 1, kTen = 2, kCosts = 3 };
enum DrawCode { kDrawn = 0, kCannotPay = 1, kBagFull = 2 };
enum CostKind { kFree = 0, kIngotCost = 1, kCrystalCost = 2, kUnaffordable = 3 };
enum ShopTag { kPointsStore = 52 };
constexpr int kTooFewPoints = 5;  // the store's refusal code

constexpr int kBagPlaces = 144;
// A bag can hold more than this; prizes past the hundredth are listed once earlier ones have left.
constexpr int kMostListed = 100;  // of the prize bag, in one answer
constexpr int kScorePerPrize = 10;
constexpr int kSinglePrice = 20, kTenPrice = 180;
constexpr size_t kTickerLength = 20;

// Slot 0 first, clockwise. The last three are told to everybody when won.
constexpr std::array<int, 18> kRing{10,  11, 12,  13,  16,   18,   20, 41,   42,
                                    266, 60, 355, 361, 1156, 1157, 40, 1158, 2100};
// The last three of 18 slots are indices 15 to 17, which the constructor's first lucky finds use
// too.
constexpr int kRareSlots = 3;

constexpr std::pair<int, int> kVeteransPrizes[] = {{41, 5}, {16, 2}, {355, 1}};

// clang-format off
const std::vector<Ware> kForPoints{
    {40, 300}, {1157, 120}, {1158, 200}, {355, 150}, {41, 15}, {42, 40}, {16, 10}, {18, 6}, {266, 5},
    {20, 4},
};
// clang-format on

void sendBag(Player& player, bool withList = true) {
    // An entry is name, count and bound flag, the flag written as 0 or 1.
    const TreasureHunt& hunt = player.state<TreasureHunt>();
    const Inventory inventory(player);
    std::vector<std::string> entries;
    for (const auto& prize : hunt.bag) {
        if (std::ssize(entries) == kMostListed) break;
        entries.push_back(
            fmt::format("{}*{}*{:d}", inventory.types().find(prize.type)->name, prize.count, prize.bound));
    }
    player.send({.id = kBag,
                 .recog = withList ? 1 : 0,
                 .param1 = hunt.score,
                 .body = fmt::to_string(fmt::join(entries, "/"))});
}

// Ingots go before crystals, and the two are never combined: 15 ingots and 10 crystals cannot pay
// a price of 20.
int costKind(const Player& player, int price) {
    const Stats& stats = player.state<Stats>();
    if (stats.ingots >= price) return kIngotCost;
    return stats.crystals >= price ? kCrystalCost : kUnaffordable;
}

// The free draw changes the kind and not the number. With 100 ingots, no crystals and the free
// draw left, this gives "0:20;3:180".
std::string costs(const Player& player) {
    const bool free = player.state<TreasureHunt>().freeDrawLeft;
    return fmt::format("{}:{};{}:{}", free ? kFree : costKind(player, kSinglePrice), kSinglePrice,
                       costKind(player, kTenPrice), kTenPrice);
}

bool pay(Player& player, int price) {
    Stats& stats = player.state<Stats>();
    // The same choice that costs shows to the client, so the currency announced is the one
    // charged.
    const int kind = costKind(player, price);
    if (kind == kUnaffordable) return false;
    (kind == kIngotCost ? stats.ingots : stats.crystals) -= price;
    sendMoney(player);
    sendCurrencies(player);
    return true;
}

void answer(Player& player, int topic, std::string body) {
    player.send({.id = kLotteryAnswer, .recog = topic, .body = std::move(body)});
}

void moveIntoBag(Player& player, const Request&) {
    TreasureHunt& hunt = player.state<TreasureHunt>();
    Inventory inventory(player);
    // The predicate does the moving: it runs once for each prize, and a prize leaves the prize bag
    // only if give reports success. The others stay for a later request.
    std::erase_if(hunt.bag, [&](const TreasureHunt::Prize& prize) {
        return inventory.give(prize.type, prize.count, prize.bound);
    });
    sendBag(player);
}

void fillBag(Player& player, const base::Fields& words) {
    TreasureHunt& hunt = player.state<TreasureHunt>();
    const int wanted = std::clamp(words.number(0), 0, kBagPlaces);
    hunt.bag.clear();
    // Replaces the bag by walking round the ring. A count of 3 gives one of item 10, two of item
    // 11 and three of item 12, the first and third bound.
    for (int i = 0; i < wanted; ++i) hunt.bag.push_back({kRing[i % kRing.size()], 1 + i % 5, i % 2 == 0});
    sendBag(player);
}

}  // namespace

// The ticker starts with one find from each rare slot, so it has entries before anyone has drawn.
TreasureModule::TreasureModule(Realm& realm)
    : Module(realm), luckyFinds_{{"Seraphine", kRing[15]}, {"Bram", kRing[16]}, {"Corwin", kRing[17]}} {
    realm.module<StoreModule>().addShop(kPointsStore, {.charge =
                                                           [](Player& player, int64_t sum) {
                                                               int& score =
                                                                   player.state<TreasureHunt>().score;
                                                               // A failed charge leaves the score alone, and the
                                                               // store answers with the shortfall code. The sum is
                                                               // compared as 64 bits; past this line it is no more
                                                               // than the score, so the cast below loses nothing.
                                                               if (score < sum) return false;
                                                               score -= int(sum);
                                                               // The bag message carries the score, so this is how
                                                               // the client learns what is left.
                                                               sendBag(player, false);
                                                               return true;
                                                           },
                                                       .shortfallCode = kTooFewPoints,
                                                       .wares = kForPoints});

    on(kBagRequest, [](Player& player, const Request&) { sendBag(player); });
    on(kEmptyBag, moveIntoBag);
    on(kTickerRequest, [this](Player& player, const Request&) {
        std::vector<std::string> entries;
        for (const auto& [name, type] : luckyFinds_) entries.push_back(fmt::format("{}/{}", name, type));
        player.send({.id = kTicker, .body = fmt::to_string(fmt::join(entries, "#"))});
    });
    on(kLottery, [this](Player& player, const Request& request) {
        if (request.recog == kRingTopic) answer(player, kRingTopic, fmt::to_string(fmt::join(kRing, ";")));
        if (request.recog == kCosts) answer(player, kCosts, costs(player));
        if (request.recog == kSingle || request.recog == kTen) draw(player, request.recog);
    });
    command("prizes", "COUNT: fills the prize bag with that many prizes", fillBag);
    command("lucky", "NAME: tells that NAME has found the rarest prize",
            [](Player& player, const base::Fields& words) {
                // Goes to this player alone and is not added to the list of finds.
                player.send({.id = kTickerEntry, .body = fmt::format("{}/{}", words.text(0), kRing.back())});
            });
}

// A veteran starts with points to spend and bound prizes in the bag; any other role keeps the
// defaults of TreasureHunt.
void TreasureModule::onFirstEnter(Role& role) {
    if (!role.veteran) return;
    TreasureHunt& hunt = role.state<TreasureHunt>();
    hunt.score = 400;
    for (const auto& [type, count] : kVeteransPrizes) hunt.bag.push_back({type, count, true});
}

void TreasureModule::draw(Player& player, int topic) {
    TreasureHunt& hunt = player.state<TreasureHunt>();
    const int prizes = topic == kSingle ? 1 : 10;
    // Room is checked before payment, so a refusal for a full bag costs nothing. With 140 prizes
    // in the bag a single draw passes and a draw of ten is refused.
    if (kBagPlaces - std::ssize(hunt.bag) < prizes)
        return answer(player, topic, fmt::format("{}", int{kBagFull}));
    // A draw of ten neither uses up the free draw nor gets cheaper by it.
    const bool free = topic == kSingle && hunt.freeDrawLeft;
    if (!free && !pay(player, topic == kSingle ? kSinglePrice : kTenPrice))
        return answer(player, topic, fmt::format("{}", int{kCannotPay}));
    if (free) hunt.freeDrawLeft = false;

    std::vector<std::string> fields{"0", std::to_string(prizes)};
    for (int i = 0; i < prizes; ++i) {
        // Unsigned arithmetic wraps without harm, and the slot comes from the higher bits. A new
        // role's luck of 1 becomes 1103527590; shifted by 16 that is 16838, and modulo 18 it is
        // slot 8, item 42, sent as "9:42" because the client's slots count from 1.
        hunt.luck = hunt.luck * 1103515245u + 12345u;
        const int slot = int(hunt.luck >> 16) % int(kRing.size());
        hunt.bag.push_back({kRing[slot], 1, false});
        fields.push_back(fmt::format("{}:{}", slot + 1, kRing[slot]));
        if (slot >= int(kRing.size()) - kRareSlots) announce(player, kRing[slot]);
    }
    hunt.score += prizes * kScorePerPrize;
    // Worked out after payment, so these are the costs of the next draw.
    fields.push_back(costs(player));
    answer(player, topic, fmt::to_string(fmt::join(fields, ";")));
    sendBag(player);
}

void TreasureModule::announce(const Player& winner, int type) {
    luckyFinds_.emplace_back(winner.role().name, type);
    // Drops the oldest find once there are more than twenty.
    if (luckyFinds_.size() > kTickerLength) luckyFinds_.erase(luckyFinds_.begin());
    for (Player* player : realm().players())
        player->send({.id = kTickerEntry, .body = fmt::format("{}/{}", winner.role().name, type)});
}

}  // namespace standin
