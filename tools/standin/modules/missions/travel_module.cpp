/*
 * Moves a role to another place in answer to the teleport message, a command from an NPC's window
 * or a used Swift Feather. The first two name a destination by number and meet in travel, which
 * looks it up in kPlaces and applies the terms read from the client's table at construction. The
 * feather brings a map and cell of its own and goes through fly. Both move the role first and
 * report success afterwards.
 */
#include "standin/modules/missions/travel_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "standin/modules/items/items_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum MessageId { kNpcText = 643, kNpcCommand = 1011, kTeleport = 5186, kTeleported = 5206, kFlown = 5207 };
enum Answer { kArrived = 1, kTooLow = 2, kUnreachable = 3, kNotFromHere = 4 };

struct Place {
    int id;
    const char* map;
    Cell cell;
};

// By the ids of transfer.txt: the town square, the Merchant's stall, the gate to the fields, and so on. The
// last is where the client sends those who want battle money.
constexpr Place kPlaces[] = {
    {0, kTown, {28, 33}},       {1, kTown, {36, 32}},    {2, kTown, {45, 36}},
    {3, kArenaCourt, {12, 16}}, {4, kFields, {14, 37}},  {6, kFields, {34, 36}},
    {8, kFields, {27, 24}},     {10, kFields, {52, 34}}, {13, kFields, {51, 57}},
    {14, kCave, {11, 51}},      {17, kCave, {13, 30}},   {18, kCave, {24, 48}},
    {21, kFields, {45, 28}},    {24, kCave, {36, 21}},   {10086, kBattlefield, {12, 32}},
};

bool isAlive(Player& player) {
    return player.state<Stats>().hp > 0;
}

}  // namespace

TravelModule::TravelModule(Realm& realm) : Module(realm) {
    // A missing table reads as empty, which leaves terms_ empty and every destination without
    // terms.
    const std::string table = realm.readResource("android/zhcn/data_config/transfer.txt").value_or("");
    for (const std::string_view line : base::tokens(table, "\r\n")) {
        const base::Fields row = base::split(line, ',');
        // The first column is the destination's id, the seventh its level and the eighth its VIP
        // level. Lines that start with two slashes are the table's own remarks.
        if (!line.starts_with("//")) terms_[row.number(0)] = {row.number(6), row.number(7)};
    }

    on(kTeleport, [this](Player& player, const Request& request) { travel(player, request.recog); });
    on(kNpcCommand, [this](Player& player, const Request& request) {
        const base::Fields words = base::split(request.body, ',');
        // Takes the links that offerJourneys writes: "@travel,8" splits into the command and 8,
        // the id of a place in the fields. Other NPC commands pass by here without effect.
        if (words[0] == "@travel") travel(player, words.number(1));
    });
    realm.module<NpcModule>().onTalk(kTeleporter, [this](Player& player) {
        offerJourneys(player);
        return true;
    });
    realm.module<ItemsModule>().onUse(
        kSwiftFeather, [this](Player& player, std::string_view body) { return fly(player, body); });
}

void TravelModule::travel(Player& player, int destination) const {
    WorldModule& world = realm().module<WorldModule>();
    const Place* place = std::ranges::find(kPlaces, destination, &Place::id);
    // An id that is not in kPlaces and a place whose map is not found both end as a null map, and
    // so get the same answer.
    const Map* map = place == std::end(kPlaces) ? nullptr : world.findMap(place->map);
    if (!map) return player.send({kTeleported, kUnreachable});
    if (!isAlive(player)) return player.send({kTeleported, kNotFromHere});
    // A destination without a row gets zeros for both terms. A role exactly at the asked level may
    // go, as only a lower one is refused.
    const Terms terms = terms_.contains(destination) ? terms_.at(destination) : Terms();
    if (player.role().level < terms.level || player.state<Stats>().vipLevel < terms.vipLevel) {
        return player.send({kTeleported, kTooLow});
    }
    world.teleport(player, *map, place->cell);
    player.send({kTeleported, kArrived});
}

bool TravelModule::fly(Player& player, std::string_view encodedPlace) const {
    WorldModule& world = realm().module<WorldModule>();
    const std::string place = Request{.body = std::string(encodedPlace)}.decoded();
    const base::Fields fields = base::split(place, ',');
    const Map* map = world.findMap(fields.text(0));
    // False tells the caller that the feather took the role nowhere; no message is sent from here
    // in that case.
    if (!map || !isAlive(player)) return false;
    world.teleport(
        player, *map,
        {std::clamp(fields.number(1), 0, map->columns), std::clamp(fields.number(2), 0, map->rows)});
    player.send({kFlown, 1});
    return true;
}

void TravelModule::offerJourneys(Player& player) const {
    // Each number in the links must be an id in kPlaces, or travel answers that the place is
    // unreachable.
    const auto text = fmt::format(
        "{}$Txt|The old ways run under all of this land. Name the place, and I will send you there.|255|0|0"
        "$Txt|<Finn's Camp@travel,4><Old Graves@travel,8><Emberdeep@travel,14><Arena Court@travel,3>"
        "<Not now@exit>|255|0|0",
        realm().module<NpcModule>().nameOf(kTeleporter));
    player.send({.id = kNpcText, .recog = kTeleporter, .body = text});
}

}  // namespace standin
