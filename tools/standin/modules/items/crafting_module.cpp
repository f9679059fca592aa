/*
 * Serves two unrelated groups of requests. The forging lists show a Forge state kept with the
 * player: each upgrade request changes it and answers with the whole list through sendList, which
 * a plain data request calls too. Composing and synthesising work on the bag instead, by rules
 * that the constructor reads from two resources into maps. A resource that can't be read leaves
 * its map empty, so compose then does nothing and synthesise answers 0.
 */
#include "standin/modules/items/crafting_module.h"

#include <fmt/format.h>

#include <regex>

#include "standin/modules/items/inventory.h"
#include "standin/modules/world/stats.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum RequestId {
    kForgingData = 1098,
    kUpgradeRune = 1103,
    kUpgradeShield = 1104,
    kUpgradeBead = 1105,
    kCompose = 5151,
    kSynthesise = 9011,
};
enum MessageId { kAdded = 200, kRemoved = 202, kForgingReply = 834, kSynthesised = 6126 };
enum Kind { kRunes = 1502, kShields = 1503, kBeads = 1504 };
enum BeadButton { kExchangeJade = 1, kExchangeAmber = 2, kFeedBead = 3, kNextBead = 4 };

constexpr const char* kRunes_[] = {"Rune of Embers", "Rune of Tides", "Rune of Storms", "Rune of Stone",
                                   "Rune of Dawn"};
constexpr const char* kShields_[] = {"Oak Buckler", "Iron Kite Shield", "Tower Shield", "Warden Shield",
                                     "Aegis of Dawn"};
constexpr const char* kBeads_[] = {"Bead of Jade", "Bead of Amber", "Bead of Ruby", "Bead of Pearl",
                                   "Bead of Onyx", "Bead of Coral", "Bead of Opal", "Bead of Topaz"};
constexpr int kBeadGoal = 10;
constexpr int kLastBead = 8;

struct Forge {
    int runeLevel = 1;
    int shieldLevel = 1;
    int beadLevel = 0;
    int beadProgress = 0;
};

std::string joined(std::span<const std::string> entries) {
    return fmt::format("{}", fmt::join(entries, "|"));
}

// Packs all entries of a list into one record, parted by "|", and echoes the kind in param1. An
// unknown kind gets no reply.
void sendList(Player& player, int kind) {
    const Forge& forge = player.state<Forge>();
    std::vector<std::string> entries;
    Message reply{.id = kForgingReply, .param1 = kind};
    if (kind == kRunes) {
        for (int i = 0; i < int(std::size(kRunes_)); ++i)
            entries.push_back(fmt::format("{},{}", kRunes_[i], i + 1));
        reply.param2 = forge.runeLevel;
        reply.param4 = 120 * forge.runeLevel;
    } else if (kind == kShields) {
        // The cost grows with the place in the list: the third entry reads "Tower
        // Shield=Whetstone:6,Refining Ember:3".
        for (int i = 0; i < int(std::size(kShields_)); ++i)
            entries.push_back(
                fmt::format("{}=Whetstone:{},Refining Ember:{}", kShields_[i], 2 * i + 2, i + 1));
        reply.param2 = forge.shieldLevel;
    } else if (kind == kBeads) {
        entries.assign(std::begin(kBeads_), std::end(kBeads_));
        // Two numbers share param2, the progress in the high word and the goal in the low one:
        // progress 4 gives 4 * 65536 + 10 = 262154.
        reply.param2 = forge.beadProgress << 16 | kBeadGoal;
        reply.param4 = forge.beadLevel;
    } else {
        return;
    }
    reply.records = {joined(entries)};
    player.send(reply);
}

void upgradeBead(Player& player, int button) {
    Forge& forge = player.state<Forge>();
    switch (button) {
        case kExchangeJade:
        case kExchangeAmber:
            // Either exchange only opens the first bead; once the level is above 0 it changes
            // nothing.
            if (forge.beadLevel == 0) forge.beadLevel = 1;
            break;
        case kFeedBead:
            // Five feeds of 2 fill the goal of 10, and the cap holds it there until kNextBead
            // moves on.
            if (forge.beadLevel > 0) forge.beadProgress = std::min(forge.beadProgress + 2, kBeadGoal);
            break;
        case kNextBead:
            if (forge.beadProgress >= kBeadGoal && forge.beadLevel < kLastBead) {
                ++forge.beadLevel;
                forge.beadProgress = 0;
            }
            break;
    }
    sendList(player, kBeads);
}

}  // namespace

CraftingModule::CraftingModule(Realm& realm) : Module(realm) {
    const std::string stove = realm.readResource("android/zhcn/data_config/stove.xml").value_or("");
    // Matches only rules whose three attributes stand in this order with single spaces between
    // them. The digits-only third group keeps std::stoi from meeting text.
    static const std::regex kRule(
        R"re(<rule value="([^"]*)" needEquipName="([^"]*)" needEquipNum="(\d+)")re");
    // The iterator points into `stove`, so that string must outlive the loop. Of two rules with
    // the same value, the later one wins.
    for (std::sregex_iterator rule(stove.begin(), stove.end(), kRule), end; rule != end; ++rule)
        forgingRules_[(*rule)[1]] = {(*rule)[2], std::stoi((*rule)[3])};

    const std::string table = realm.readResource("android/zhcn/data_config/synthesis.txt").value_or("");
    for (const std::string_view line : base::split(table, '\n')) {
        const base::Fields fields = base::split(line, ',');
        // A usable line needs the source and seven numbers after it.
        if (fields.size() < 8 || line.starts_with("//")) continue;
        auto& entry = synthesis_[fields.number(0)];
        // Fields 1 to 7 land in entries 0 to 6, which puts the price at entry 6, where synthesise
        // reads it.
        for (int i = 0; i < 7; ++i) entry[i] = fields.number(i + 1);
    }

    on(kForgingData, [](Player& player, const Request& request) { sendList(player, request.recog); });
    on(kUpgradeRune, [](Player& player, const Request&) {
        Forge& forge = player.state<Forge>();
        forge.runeLevel = std::min(forge.runeLevel + 1, int(std::size(kRunes_)));
        sendList(player, kRunes);
    });
    on(kUpgradeShield, [](Player& player, const Request&) {
        Forge& forge = player.state<Forge>();
        forge.shieldLevel = std::min(forge.shieldLevel + 1, int(std::size(kShields_)));
        sendList(player, kShields);
    });
    on(kUpgradeBead, [](Player& player, const Request& request) { upgradeBead(player, request.recog); });
    on(kCompose, &CraftingModule::compose);
    on(kSynthesise, &CraftingModule::synthesise);
}

// A veteran carries a piece that the other sex wears, for synthesis; the bag holds one of another job
// already.
void CraftingModule::onFirstEnter(Role& role) {
    if (!role.veteran) return;
    Belongings& owned = role.state<Belongings>();
    // The same number that equipmentFor gives for tier 3 cloth, with the sex turned round: job 1
    // and sex 0 make 2301 + 10 + 1 = 2312.
    const int otherSexCloth = 2301 + 10 * role.job + (1 - role.sex);
    // The lookup comes first because Inventory::typeOf dereferences its result, so a type the
    // table lacks must not get into the bag.
    if (owned.types->find(otherSexCloth)) owned.add(owned.bag, {.type = otherSexCloth, .level = 3});
}

// Three of the rule's material make its product.
void CraftingModule::compose(Player& player, const Request& request) {
    // The body names the product, which is the key of the rules; both names still have to be found
    // in the item table.
    const auto rule = forgingRules_.find(request.body);
    if (rule == forgingRules_.end()) return;
    Inventory inventory(player);
    const ItemType* material = inventory.types().find(rule->second.material);
    const ItemType* product = inventory.types().find(rule->first);
    // Everything is checked before anything is taken, so a request that fails here leaves the bag
    // as it was.
    if (!material || !product || inventory.count(material->id) < rule->second.count) return;
    inventory.take(material->id, rule->second.count);
    inventory.give(product->id);
}

void CraftingModule::synthesise(Player& player, const Request& request) {
    Inventory inventory(player);
    const Item* piece = inventory.findInBag(request.recog);
    // A piece that isn't in the bag ends up as end(), like one without a rule, so a single test
    // refuses both. Worn pieces aren't searched.
    const auto rule = piece ? synthesis_.find(piece->type) : synthesis_.end();
    Stats& stats = player.state<Stats>();
    if (rule == synthesis_.end() || stats.ingots < rule->second[6]) return player.send({kSynthesised, 0});

    const Role& role = player.role();
    // Copied before the erase below, which destroys what `piece` points to. The copy carries the
    // level, count and binding over to the result.
    Item result = *piece;
    // Two entries a job, one for each sex: job 1 and sex 1 read entry 3. The clamps keep the index
    // within 0 to 5, short of the price.
    result.type = rule->second[2 * std::clamp(role.job, 0, 2) + std::clamp(role.sex, 0, 1)];
    stats.ingots -= rule->second[6];
    sendMoney(player);
    player.state<Belongings>().bag.erase(result.id);
    player.send({.id = kRemoved, .param1 = result.id});
    // Id 0 makes Belongings::add hand out a fresh one; otherwise the result would keep the id just
    // reported as removed. One piece leaves and one comes, so no free slot is needed.
    result.id = 0;
    Belongings& owned = player.state<Belongings>();
    player.send({.id = kAdded, .body = itemRecord(owned.add(owned.bag, result))});
    player.send({kSynthesised, 1});
}

}  // namespace standin
