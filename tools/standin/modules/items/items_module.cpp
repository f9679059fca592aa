/*
 * Answers a player's requests about the bag and the worn pieces, and holds what using an item
 * does. The constructor loads the item types, ties request numbers to handlers, hands the world
 * its collector and fills the table of effects. The handlers change the player's Belongings,
 * partly through a short-lived Inventory and partly straight in its maps, and send the outcome. A
 * use request finds the effect by the item's type, runs it, and takes one from the stack only if
 * that succeeded.
 */
#include "standin/modules/items/items_module.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "standin/modules/items/starting_kit.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum RequestId {
    kQueryBag = 81,
    kDiscard = 1000,
    kTakeOn = 1003,
    kTakeOff = 1004,
    kUse = 1006,
    kSell = 5268,
    kShowNobleLook = 9008,
    kArrange = 9009,
};

enum MessageId {
    kManyRemoved = 215,
    kDiscarded = 600,
    kDiscardRefused = 601,
    kTakenOn = 615,
    kTakeOnRefused = 616,
    kTakenOff = 619,
    kTakeOffRefused = 620,
    kWornList = 621,
    kUsedUp = 635,
    kUseRefused = 636,
    kSold = 5205,
    kNobleLook = 6121,
    kArranged = 6122,
};

// The type of a paired piece names the first of two slots and also fits the next: one with slot 6
// goes into 6 or 7, one with slot 8 only into 8.
bool fitsSlot(const ItemType& type, int slot) {
    const bool paired = type.slot == 4 || type.slot == 6 || type.slot == 18;  // armrings, rings and artifacts
    return type.isEquipment() && (slot == type.slot || (paired && slot == type.slot + 1));
}

// Follows the return of a piece to the bag. The other way round, the client would offer that piece as a new
// find and put it back on.
void confirmChange(Player& player, MessageId answer) {
    Inventory(player).applyEquipment();
    player.send({answer, Scene(player).self().lookWord()});
}

void takeOn(Player& player, const Request& request) {
    Inventory inventory(player);
    const Item* item = inventory.findInBag(request.recog);
    const int slot = request.param1;
    // The level compared is the one the type asks of the role, not the level of the piece itself.
    if (!item || !fitsSlot(inventory.typeOf(*item), slot) ||
        inventory.typeOf(*item).level > player.role().level)
        return player.send({kTakeOnRefused});

    auto& worn = player.state<Belongings>().worn;
    // The new piece leaves the bag first, which makes room there for the former one. It is kept as
    // a copy, since item must not be used after the removal.
    const Item chosen = *inventory.remove(request.recog);
    const auto former = worn.extract(slot);
    worn[slot] = chosen;
    if (former) inventory.give(former.mapped());
    confirmChange(player, kTakenOn);
}

void takeOff(Player& player, const Request& request) {
    Inventory inventory(player);
    auto& worn = player.state<Belongings>().worn;
    const auto entry = worn.find(request.param1);
    // The slot has to hold the very piece the client named. Room is checked before the piece
    // leaves the slot, because once extracted it would be lost if the bag could not take it.
    if (entry == worn.end() || entry->second.id != request.recog || inventory.freeSlots() < 1)
        return player.send({kTakeOffRefused});

    inventory.give(worn.extract(entry).mapped());
    confirmChange(player, kTakenOff);
}

void sendNobleLook(Player& player) {
    player.send({kNobleLook, player.state<Belongings>().showsNobleLook});
}

void showNobleLook(Player& player, const Request& request) {
    player.state<Belongings>().showsNobleLook = request.recog == 1;
    Inventory(player).applyEquipment();
    sendNobleLook(player);
}

void discard(Player& player, const Request& request) {
    // This drops the whole stack whatever its count, and the number erased tells whether the id
    // was in the bag.
    const bool held = player.state<Belongings>().bag.erase(request.recog) > 0;
    player.send({held ? kDiscarded : kDiscardRefused, request.recog});
}

void sell(Player& player, const Request& request) {
    constexpr int kNothingSold = -1;
    const Inventory inventory(player);
    Stats& stats = player.state<Stats>();
    const std::string listed = request.decoded();
    std::vector<int> sold;
    for (const auto id : base::tokens(listed, "/")) {
        // The stack is found and taken out in one step, so an id listed twice is paid once: with
        // 12 and 15 in the bag, "12/15/12" sells two, and the body sent is "12/15".
        const auto entry = player.state<Belongings>().bag.extract(base::toInt(id));
        if (!entry) continue;
        const ItemType& type = inventory.typeOf(entry.mapped());
        stats.gold += type.price;
        stats.crystals += type.crystals;
        stats.supremeScraps += type.supremeScraps;
        stats.artifactScraps += type.artifactScraps;
        sold.push_back(entry.key());
    }
    if (sold.empty()) return player.send({kSold, kNothingSold});
    player.send(
        {.id = kManyRemoved, .param1 = int(sold.size()), .body = fmt::to_string(fmt::join(sold, "/"))});
    sendMoney(player);
    sendCurrencies(player);
    player.send({kSold});
}

bool collect(Player& player, const Actor& drop) {
    Inventory inventory(player);
    const ItemType* type = inventory.types().find(drop.name);
    // A drop whose name matches no type counts as collected and puts nothing into the bag.
    // Otherwise the answer is whether the bag took it.
    return !type || inventory.give(type->id, drop.amount);
}

ItemsModule::Effect restoring(int hp, int mp) {
    return [=](Player& player, std::string_view) {
        Stats& stats = player.state<Stats>();
        // A role without health is refused, and use() then keeps the item.
        if (stats.hp <= 0) return false;
        stats.hp += hp;
        stats.mp += mp;
        sendHealth(player);
        return true;
    };
}

ItemsModule::Effect holding(std::vector<Item> contents) {
    return [contents = std::move(contents)](Player& player, std::string_view) {
        Inventory inventory(player);
        // One free slot per entry is asked for before any is given, so the contents are not handed
        // out in part. The pack still fills its own slot here, as use() takes it away afterwards.
        if (inventory.freeSlots() < std::ssize(contents)) return false;
        for (const Item& item : contents) inventory.give(item);
        return true;
    };
}

ItemsModule::Effect teaching(int experience) {
    return [=](Player& player, std::string_view) {
        gainExperience(player, experience);
        return true;
    };
}

}  // namespace

ItemsModule::ItemsModule(Realm& realm)
    : Module(realm), types_(realm.readResource("android/zhcn/data_config/stditems.txt").value_or("")) {
    on(kTakeOn, takeOn);
    on(kTakeOff, takeOff);
    on(kShowNobleLook, showNobleLook);
    on(kDiscard, discard);
    on(kSell, sell);
    on(kUse, [this](Player& player, const Request& request) {
        if (!use(player, request.recog, request.body)) player.send({kUseRefused});
    });
    on(kArrange, [](Player& player, const Request&) { player.send({kArranged}); });
    on(kQueryBag, [](Player& player, const Request& request) {
        if (request.param1 != 0) Inventory(player).sendBag();
    });
    realm.module<WorldModule>().setCollector(collect);
    addEffects();
    addCommands();
}

void ItemsModule::addEffects() {
    // Types of kind 0 restore hp and mp by the low ends of their two defence ranges. The loop runs
    // first because onUse replaces an earlier entry, so the items named below keep their own
    // effects.
    for (const auto& [id, type] : types_.all()) {
        const auto& ranges = type.abilities.ranges;
        if (type.kind == 0) onUse(id, restoring(ranges[kDefence].low, ranges[kMagicDefence].low));
    }
    onUse(kPurseOfGold, holding({{.type = kGoldCoins, .count = 10000}}));
    onUse(kStarterGift, holding({{.type = kHealingPotion, .count = 10, .bound = true},
                                 {.type = kTownScroll, .count = 3, .bound = true},
                                 {.type = kWanderingScroll, .count = 3, .bound = true}}));
    onUse(kHerosGift, holding({{.type = kEvolutionStone, .count = 2}, {.type = kRefiningEmber, .count = 5}}));
    onUse(kTomeOfInsight, teaching(5000));
    onUse(kExperiencePearl, teaching(20000));

    auto& world = realm().module<WorldModule>();
    onUse(kTownScroll, [&world](Player& player, std::string_view) {
        const Map* town = world.findMap(kTown);
        if (town) world.teleport(player, *town, town->start);
        // Without the town map the scroll is refused and so stays in the bag.
        return town != nullptr;
    });
    onUse(kWanderingScroll, [this, &world](Player& player, std::string_view) {
        // The clock serves for chance.
        constexpr int kReach = 12, kSpan = 2 * kReach + 1;
        // Remainder and quotient pick the column and row of a square of 25 by 25 around the start.
        // At a time of 10.5, ticks is 630, which gives 5 and 0, and so a spot 7 less in x and 12
        // less in y than the start.
        const int ticks = int(realm().time() * 60);
        const Map& map = Scene(player).map();
        world.teleport(player, map,
                       {map.start.x + ticks % kSpan - kReach, map.start.y + ticks / kSpan % kSpan - kReach});
        return true;
    });
}

void ItemsModule::addCommands() {
    command(
        "give", "TYPE [COUNT [LEVEL]]: puts an item into the bag",
        [](Player& player, const base::Fields& words) {
            Inventory(player).give(
                {.type = words.number(0), .count = std::max(words.number(1), 1), .level = words.number(2)});
        });
}

void ItemsModule::onFirstEnter(Role& role) {
    // The role's belongings keep the address of types_, so this module has to outlive their use.
    stockBelongings(role, types_);
}

void ItemsModule::onEnter(Player& player) {
    sendNobleLook(player);
    Inventory inventory(player);
    // Each worn piece adds two records, first the slot number and then the item.
    Message worn{kWornList};
    for (const auto& [slot, item] : inventory.worn())
        worn.records.insert(worn.records.end(), {std::to_string(slot), itemRecord(item)});
    player.send(worn);
    inventory.sendBag();
    inventory.applyEquipment();
}

bool ItemsModule::use(Player& player, int itemId, std::string_view body) {
    Inventory inventory(player);
    const Item* item = inventory.findInBag(itemId);
    if (!item || inventory.typeOf(*item).level > player.role().level) return false;
    const auto effect = effects_.find(item->type);
    // The effect runs while the item is still in the bag, and a false answer leaves it there.
    if (effect == effects_.end() || !effect->second.effect(player, body)) return false;
    if (!effect->second.usesUp) return true;

    // The effect may have changed the bag.
    item = inventory.findInBag(itemId);
    // Of a stack of three, one is taken and two stay. With one left, or when the effect itself has
    // removed the stack, the entry is erased and the client is told that it is used up.
    if (item && item->count > 1) {
        inventory.takeFrom(itemId, 1);
    } else {
        player.state<Belongings>().bag.erase(itemId);
        player.send({kUsedUp, itemId});
    }
    return true;
}

}  // namespace standin
