/*
 * Reinforces, inherits, refines and evolves equipment, paid for with gold, ingots, scores, scrap
 * or material. The constructor reads the refining grades and the evolution rules into tables,
 * which refine and evolve look up later. Each of the four operations finds the piece, makes its
 * checks, and only then takes the price and changes the item in place or gives a new one. Prices
 * come out of the player's Stats, pieces and material out of the Belongings. On entering, the
 * client gets the bonuses of all levels, and on request the costs.
 */
#include "standin/modules/items/reinforce_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/bytes.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/world/stats.h"
#include "standin/server/realm.h"
#include "standin/server/script.h"

namespace standin {
namespace {

enum RequestId { kInherit = 3074, kCostQuery = 3102, kReinforce = 5084, kRefine = 5270 };
enum MessageId {
    kBonuses = 909,
    kReinforced = 5087,
    kReinforceFailed = 5088,
    kInherited = 5101,
    kCosts = 5108,
    kRefined = 5208,
    kEvolved = 6128,
};
// Codes of 5088: the client shows text 1350 less the code.
enum ReinforceFailure { kFailed = -1, kNotReinforceable = -2, kTooLittleGold = -3, kTooFewIngots = -4 };
// Codes of 5208: the client shows text 1395 less the code.
enum RefineFailure { kNotRefinable = 0, kLevelTooLow = -1, kScoreTooLow = -2 };

constexpr int kWornList = 7;
constexpr int kBagList = 8;
constexpr int kTopLevel = 12;
constexpr int kFirstRefiningSlot = 8;  // belt, soul stone, medal, boots
constexpr int kArtifactScrap = 19;
constexpr int kSupremeScrap = 20;

// The level is the one aimed at, not the present one: going from 2 to 3 costs 18000 gold.
int goldCost(int level) {
    return 2000 * level * level;
}
int protectCost(int level) {
    return 20 * level;
}
// The rate is in percent: 92 for level 1 and 12 for level 11. Level 12 would come to 4, which the
// floor lifts to 10.
int successRate(int level) {
    return std::max(100 - 8 * level, 10);
}
int inheritCost(int level) {
    return 5000 * level;
}

// Each value is followed by its double, and only kind 2 has guard values: level 5 of kind 2 gives
// 10, 20, 5, 10, 5, 10. The record is 18 bytes long.
std::string bonusRecord(int level, int kind) {
    base::ByteWriter record;
    record.u8(level).u8(0);
    const int16_t attack = int16_t(2 * level);
    const int16_t guard = int16_t(kind == 2 ? level : 0);
    for (const int16_t value :
         {attack, int16_t(2 * attack), guard, int16_t(2 * guard), guard, int16_t(2 * guard)})
        record.u16(uint16_t(value));
    record.u16(kind).u16(0);
    return record.str();
}

std::string costRecord(int level) {
    base::ByteWriter record;
    // The record is 36 bytes long, with the cost of inheriting after the padding, at offset 32.
    record.u8(level).zeros(3).i32(goldCost(level)).i32(protectCost(level)).u8(successRate(level));
    record.padTo(32).i32(inheritCost(level));
    return record.str();
}

// The refining score that the piece in that worn slot takes.
int* scoreOf(Stats& stats, int slot) {
    switch (slot) {
        case kFirstRefiningSlot:
            return &stats.talismans;
        case kFirstRefiningSlot + 1:
            return &stats.soul;
        case kFirstRefiningSlot + 2:
            return &stats.merit;
        case kFirstRefiningSlot + 3:
            return &stats.battleBlood;
        // Other slots have no score, and refine() turns the null pointer into a refusal. For the
        // four above, the pointer lets it compare and reduce the same field.
        default:
            return nullptr;
    }
}

}  // namespace

ReinforceModule::ReinforceModule(Realm& realm) : Module(realm) {
    // A missing resource reads as empty text and leaves the table empty, so that refine() refuses
    // every piece.
    const std::string grades = realm.readResource("android/zhcn/data_config/shenlu_config.txt").value_or("");
    for (const auto line : base::split(grades, '\n')) {
        if (line.starts_with("//") || base::trim(line).empty()) continue;
        const base::Fields row = base::split(base::trim(line), ',');
        grades_.push_back({row.text(0), row.number(1), row.number(2), row.number(3), row.number(4)});
    }
    const std::string chains =
        realm.readResource("android/zhcn/data_config/evolution_config.txt").value_or("");
    for (const auto line : base::split(chains, '\n')) {
        if (line.starts_with("//") || base::trim(line).empty()) continue;
        const base::Fields row = base::split(base::trim(line), ',');
        // The key is the source type in column 1. If a type has several rows, emplace keeps the
        // first and drops the later ones.
        evolutions_.emplace(row.number(1),
                            Evolution{row.number(2), row.number(4), row.number(6), row.number(7),
                                      row.number(8), row.number(9), row.number(10)});
    }
    on(kCostQuery, &ReinforceModule::sendCosts);
    on(kReinforce, &ReinforceModule::reinforce);
    on(kInherit, &ReinforceModule::inherit);
    on(kRefine, &ReinforceModule::refine);
}

void ReinforceModule::onEnter(Player& player) {
    std::vector<std::string> records;
    // Kind 1 comes first with levels 1 to 12, then kind 2, which makes 24 records.
    for (const int kind : {1, 2}) {
        for (int level = 1; level <= kTopLevel; ++level) records.push_back(bonusRecord(level, kind));
    }
    player.send({.id = kBonuses, .records = records});
}

void ReinforceModule::sendCosts(Player& player, const Request&) {
    std::vector<std::string> records;
    for (int level = 1; level <= kTopLevel; ++level) records.push_back(costRecord(level));
    player.send({.id = kCosts, .records = records});
}

void ReinforceModule::reinforce(Player& player, const Request& request) {
    Inventory inventory(player);
    Item* item = nullptr;
    if (request.param1 == kBagList) item = inventory.findInBag(request.recog);
    // A request for the worn list must not name a piece in the bag. That is ruled out first, as
    // findInBagOrWorn covers both places.
    if (request.param1 == kWornList && !inventory.findInBag(request.recog))
        item = inventory.findInBagOrWorn(request.recog);
    if (!item || !inventory.typeOf(*item).isEquipment() || item->level >= kTopLevel)
        return player.send({kReinforceFailed, kNotReinforceable});
    // Taps quicker than the answers ask for a level that the piece has passed. It can still be reinforced,
    // so it is told as a plain failure, which costs nothing here.
    const int target = request.param2;
    if (target != item->level + 1) return player.send({kReinforceFailed, kFailed});
    Stats& stats = player.state<Stats>();
    if (stats.gold < goldCost(target)) return player.send({kReinforceFailed, kTooLittleGold});
    const bool protect = request.param3 == 1;
    if (protect && stats.ingots < protectCost(target)) return player.send({kReinforceFailed, kTooFewIngots});

    // The price is paid before the roll, so a failed roll costs the gold too but leaves the level
    // as it was.
    stats.gold -= goldCost(target);
    if (protect) stats.ingots -= protectCost(target);
    sendMoney(player);
    // Protection makes success certain and skips the roll. Otherwise a roll of 0 to 99 has to fall
    // below the rate: for level 5 the rolls 0 to 59 succeed.
    const bool success = protect || int(dice_() % 100) < successRate(target);
    if (!success) return player.send({kReinforceFailed, kFailed});
    item->level = target;
    inventory.update(*item);
    player.send({kReinforced});
}

// A refusal has no answer: the client's button stays dim until the window opens again.
void ReinforceModule::inherit(Player& player, const Request& request) {
    Inventory inventory(player);
    Item* giver = inventory.findInBagOrWorn(request.recog);
    Item* taker = inventory.findInBagOrWorn(request.param1);
    // Were both the same piece, it would be given its own level and then set to 0.
    if (!giver || !taker || giver == taker) return;
    // The higher of the two levels sets the price, so level 6 passed to a piece of level 2 costs
    // 30000 gold. Two pieces without a level are refused.
    const int level = std::max(giver->level, taker->level);
    Stats& stats = player.state<Stats>();
    if (level < 1 || stats.gold < inheritCost(level)) return;
    stats.gold -= inheritCost(level);
    sendMoney(player);
    taker->level = giver->level;
    giver->level = 0;
    inventory.update(*giver);
    inventory.update(*taker);
    player.send({kInherited});
}

void ReinforceModule::refine(Player& player, const Request& request) {
    Inventory inventory(player);
    auto& worn = player.state<Belongings>().worn;
    // The piece is sought by id among the worn ones, and its slot then decides which score pays.
    const auto entry =
        std::ranges::find_if(worn, [&](const auto& slot) { return slot.second.id == request.recog; });
    if (entry == worn.end()) return player.send({kRefined, kNotRefinable});
    Item& item = entry->second;
    const std::string& name = inventory.typeOf(item).name;
    const auto grade = std::ranges::find(grades_, name, &Grade::name);
    if (grade == grades_.end()) return player.send({kRefined, kNotRefinable});
    // The next grade is the row of the same series with a grade one higher, wherever it stands in
    // the table. The top grade has none, and nextType is then null, as it is for a name that the
    // item types lack.
    const auto next = std::ranges::find_if(grades_, [&](const Grade& row) {
        return row.series == grade->series && row.grade == grade->grade + 1;
    });
    const ItemType* nextType = next == grades_.end() ? nullptr : inventory.types().find(next->name);
    int* score = scoreOf(player.state<Stats>(), entry->first);
    if (!nextType || !score) return player.send({kRefined, kNotRefinable});
    if (player.role().level < next->level) return player.send({kRefined, kLevelTooLow});
    if (*score < next->score) return player.send({kRefined, kScoreTooLow});

    *score -= next->score;
    sendCurrencies(player);
    // Only the type changes, so the piece keeps its id, its slot and its level.
    item.type = nextType->id;
    inventory.update(item);
    // Success is 1, as the refusals take 0 and below.
    player.send({kRefined, 1});
}

void ReinforceModule::evolve(Player& player, const Request& request) {
    const std::string text(base::untilZero(request.body));
    const base::Fields words = base::split(text, ':');
    const int listCode = words.number(0);
    const int source = words.number(1);
    const auto found = evolutions_.find(source);
    if (found == evolutions_.end() || (listCode != kWornList && listCode != kBagList))
        return player.send({.id = kEvolved, .body = "That piece cannot evolve."});
    const Evolution& rule = found->second;
    Inventory inventory(player);
    auto& worn = player.state<Belongings>().worn;
    const auto wornSource =
        std::ranges::find_if(worn, [&](const auto& slot) { return slot.second.type == source; });
    const int inBag = inventory.count(source);
    const int held = inBag + int(std::ranges::count_if(
                                 worn, [&](const auto& slot) { return slot.second.type == source; }));
    Stats& stats = player.state<Stats>();
    // For any other scrap type this refers to the supreme scraps, but scrapChecked then keeps them
    // from being compared or reduced.
    int& scrap = rule.scrapType == kArtifactScrap ? stats.artifactScraps : stats.supremeScraps;
    const bool scrapChecked = rule.scrapType == kArtifactScrap || rule.scrapType == kSupremeScrap;
    // All the checks stand before the first change, so a refusal costs nothing.
    if (held < rule.sourceCount) return player.send({.id = kEvolved, .body = "You have too few of them."});
    if (inventory.count(rule.material) < rule.materialCount)
        return player.send({.id = kEvolved, .body = "You have too little material."});
    if (scrapChecked && scrap < rule.scrap)
        return player.send({.id = kEvolved, .body = "You have too little scrap."});
    if (stats.ingots < rule.ingots) return player.send({.id = kEvolved, .body = "You have too few ingots."});

    // The worn piece itself becomes the result when it was the one chosen, or when the bag holds too few.
    const bool changeWorn = wornSource != worn.end() && (listCode == kWornList || inBag < rule.sourceCount);
    // The worn piece counts as one of the sources: with three needed, two in the bag and one worn,
    // two are taken and the worn one becomes the result.
    inventory.take(source, changeWorn ? rule.sourceCount - 1 : rule.sourceCount);
    inventory.take(rule.material, rule.materialCount);
    if (scrapChecked) scrap -= rule.scrap;
    stats.ingots -= rule.ingots;
    sendMoney(player);
    sendCurrencies(player);
    if (changeWorn) {
        wornSource->second.type = rule.result;
        inventory.update(wornSource->second);
    } else {
        inventory.give(rule.result);
    }
    player.send({.id = kEvolved, .body = "success"});
    // The client only plays an effect, and the result drops out of the lists of what can evolve.
    const auto nameOf = [&](int type) {
        const ItemType* found = inventory.types().find(type);
        return found ? found->name : std::string("the artifact");
    };
    player.send(
        script::notice(fmt::format("Your {} evolved into the {}, {}.", nameOf(source), nameOf(rule.result),
                                   changeWorn ? "which you now wear" : "which is now in your bag")));
}

}  // namespace standin
