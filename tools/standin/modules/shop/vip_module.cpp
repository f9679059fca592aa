/*
 * Credits recharges from the console, derives the VIP level from their total and answers the VIP
 * window's questions. The state is in the role's Recharges, apart from the level, which is kept in
 * Stats. A credit only sets ingots and bonus aside; collect later puts them in the inventory. The
 * first credit also makes a gift ready, which claimGift hands out once.
 */
#include "standin/modules/shop/vip_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "standin/modules/items/inventory.h"

namespace standin {
namespace {

enum RequestId { kAsk = 3077, kCollect = 3083 };
enum MessageId { kAnswer = 5204, kTotals = 6089, kCollected = 6125 };
enum Topic { kLevels = 1, kTiers, kRecharged, kOffer, kClaim };
constexpr int kNothingToCollect = -1;
constexpr int kAnyAmountOffer = 1;

// The ingots that each level takes, from level 0.
constexpr std::array kThresholds{0, 60, 500, 1000, 2000, 5000, 10000, 20000, 50000};
// Nine thresholds make levels 0 to 8.
constexpr int kHighestLevel = kThresholds.size() - 1;
constexpr int kWarehouseLevel = 4;

// A tier is known by its position counted from 1, so reordering the table would change which tiers
// a role has used.
struct Tier {
    int money;
    int ingots;
    int bonus;
};
constexpr Tier kRechargeTiers[] = {{6, 60, 60},      {30, 300, 300},    {68, 680, 340},    {128, 1280, 640},
                                   {198, 1980, 990}, {328, 3280, 1640}, {648, 6480, 6480}, {998, 9980, 9980}};

constexpr std::pair<int, int> kGift[] = {
    {kHerosGift, 1}, {kEvolutionStone, 2}, {kWhetstone, 10}, {kRoyalElixir, 20}, {kPurseOfGold, 5}};

void answer(Player& player, Topic topic, std::string body, int param1 = 0) {
    player.send({.id = kAnswer, .recog = topic, .param1 = param1, .body = std::move(body)});
}

// What each level adds, as the teleport table, the chat and the bag grant it; a level holds all below it.
struct Privilege {
    int level;
    const char* text;
};
constexpr Privilege kPrivileges[] = {
    {1, "A VIP mark beside your name in every chat."},
    {1, "Teleport straight to the Wyvern Roost."},
    {3, "Teleport straight to the Minotaur's Hall."},
    {kWarehouseLevel, "Open your warehouse from your bag, anywhere."},
};

// Lists the privileges up to the level and marks those that begin exactly there. Level 4 shows all
// four with the last one marked as new; level 2 shows the first two with no mark.
std::string privilegesOf(int level) {
    if (level == 0)
        return "Collect your ingots here after each recharge.\nEvery tier has a bonus the first time.";
    std::string text = fmt::format("You hold the rank of VIP {}.\n", level);
    for (const Privilege& privilege : kPrivileges) {
        if (privilege.level > level) continue;
        text += privilege.level == level ? "New: " : "";
        text += privilege.text;
        text += '\n';
    }
    return text + (level < kHighestLevel ? "Your level never runs out." : "No rank in the realm is higher.");
}

// The client sends 0 to ask for the role's own level, or a level plus one to ask about that level.
// A 5 describes level 4 and its 2000 ingots, and anything above 9 describes level 8. The number is
// sent back as it came, before clamping.
void sendLevel(Player& player, int levelPlusOne) {
    if (levelPlusOne == 0)
        return answer(player, kLevels, fmt::format("{};{}", player.state<Stats>().vipLevel, kHighestLevel));
    const int level = std::clamp(levelPlusOne, 1, kHighestLevel + 1) - 1;
    answer(player, kLevels, fmt::format("{};{}", kThresholds[level], privilegesOf(level)), levelPlusOne);
}

void sendTiers(Player& player) {
    std::vector<std::string> tiers;
    for (const Tier& tier : kRechargeTiers) {
        // The tiers listed so far, plus one, is the id of this tier, so it must be read before the
        // tier is added.
        const bool used = player.state<Recharges>().usedTiers.contains(int(tiers.size()) + 1);
        tiers.push_back(fmt::format("{};{};{};{:d}", tier.money, tier.ingots, tier.bonus, used));
    }
    answer(player, kTiers, fmt::to_string(fmt::join(tiers, "*")));
}

void sendOffer(Player& player) {
    std::vector<std::string> rewards;
    for (const auto& [type, count] : kGift)
        rewards.push_back(fmt::format("{}:{}", Inventory(player).types().find(type)->name, count));
    const int state = player.state<Recharges>().gift;
    answer(player, kOffer, fmt::format("{};{};0;{}", state, kAnyAmountOffer, fmt::join(rewards, ",")));
}

void claimGift(Player& player) {
    Recharges& recharges = player.state<Recharges>();
    Inventory inventory(player);
    // All five slots must be free beforehand, so that the gift is not handed out in part. After a
    // refusal for lack of room the gift stays ready and can be claimed again. The answer "1"
    // stands for either refusal.
    if (recharges.gift != Recharges::kReady || inventory.freeSlots() < std::ssize(kGift))
        return answer(player, kClaim, "1");
    for (const auto& [type, count] : kGift) inventory.give(type, count);
    recharges.gift = Recharges::kTaken;
    answer(player, kClaim, "0");
}

void ask(Player& player, const Request& request) {
    if (request.recog == kLevels) sendLevel(player, request.param1);
    if (request.recog == kTiers) sendTiers(player);
    if (request.recog == kOffer) sendOffer(player);
    if (request.recog == kClaim) claimGift(player);
}

void sendTotals(Player& player) {
    player.send({kTotals, player.state<Recharges>().ingots, player.state<Stats>().vipLevel});
}

void credit(Player& player, const base::Fields& words) {
    // A number outside the table moves to the nearest tier: 0 becomes 1 and 12 becomes 8.
    const int tierId = std::clamp<int>(words.number(0), 1, std::size(kRechargeTiers));
    const Tier& tier = kRechargeTiers[tierId - 1];
    Recharges& recharges = player.state<Recharges>();
    recharges.ingots += tier.ingots;
    recharges.waitingIngots += tier.ingots;
    // The insertion succeeds only the first time a tier is used, which is what earns the bonus.
    const bool firstTime = recharges.usedTiers.insert(tierId).second;
    if (firstTime) recharges.waitingBonus += tier.bonus;
    // A gift that was already taken stays taken, however many credits follow.
    if (recharges.gift == Recharges::kNotEarned) recharges.gift = Recharges::kReady;

    // Finds the first threshold above the total, whose index is the number of thresholds reached.
    // A total of 560 reaches 0, 60 and 500, so 3 - 1 gives level 2; exactly 60 already gives level
    // 1.
    const auto reached = std::ranges::upper_bound(kThresholds, recharges.ingots) - kThresholds.begin();
    player.state<Stats>().vipLevel = int(reached) - 1;
    sendProperties(player);
    answer(player, kRecharged, fmt::format("{};1;{}", tierId, int{recharges.gift}));
    sendTotals(player);
    // The client says nothing of a credit, so the console tells where it waits, and what the VIP level
    // counts: the recharges, which the VIP window's bar shows, and not their bonuses.
    fmt::print(
        "Credited {} ingots{} to {}, who has recharged {} in all (VIP {}; a bonus does not count). {} ingots "
        "wait: Collect in the VIP window's recharge tab{}.\n",
        tier.ingots, firstTime ? fmt::format(" and the tier's first-time bonus of {}", tier.bonus) : "",
        player.role().name, recharges.ingots, player.state<Stats>().vipLevel,
        recharges.waitingIngots + recharges.waitingBonus,
        recharges.gift == Recharges::kReady ? ", then Claim the first-recharge gift under Top-up" : "");
}

void collect(Player& player, const Request&) {
    Recharges& recharges = player.state<Recharges>();
    // Testing the ingots is enough, since credit never sets a bonus aside without them.
    if (recharges.waitingIngots == 0) return player.send({kCollected, kNothingToCollect});
    // Takes everything waiting as one order and leaves zeros, so a repeated request finds nothing.
    // Two credits of tier 1 pay out 120 ingots and one bonus of 60.
    const int ingots = std::exchange(recharges.waitingIngots, 0);
    const int bonus = std::exchange(recharges.waitingBonus, 0);
    Inventory(player).give(kIngots, ingots + bonus);
    const std::string order = fmt::format("order-{}-{}", player.role().id, ++recharges.orders);
    player.send({.id = kCollected, .param1 = ingots, .param2 = bonus, .body = order});
}

}  // namespace

VipModule::VipModule(Realm& realm) : Module(realm) {
    on(kAsk, ask);
    on(kCollect, collect);
    command("recharge", "TIER: credits a recharge at one of the tiers 1 to 8", credit);
}

void VipModule::onFirstEnter(Role& role) {
    // The total has to match the level a role begins with, because the next credit computes the
    // level anew from it. Level 4 starts at 2000, so a credit of 60 keeps it; from 0 the same
    // credit would drop the role to level 1. A level outside the table makes at throw.
    role.state<Recharges>().ingots = kThresholds.at(role.state<Stats>().vipLevel);
}

void VipModule::onEnter(Player& player) {
    sendTotals(player);
}

}  // namespace standin
