/*
 * Brings a dead role back and settles which PK mode its client shows. offerRevival opens the
 * window, and the client's answer reaches revive, which restores the role first and then either
 * charges it for staying or teleports it. The PK mode is kept in two layers of the player's
 * Stance: changePkMode writes the role's choice, holdPkMode the activity's, and the latter wins
 * while it is set.
 */
#include "standin/modules/combat/revival_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "base/bytes.h"
#include "standin/modules/combat/battle.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum RequestId { kSay = 3030, kReviveChoice = 9007 };
enum MessageId { kRevived = 27, kRevivePrompt = 3199, kPkMode = 20040 };

constexpr int kWaitIsOver = 2;  // Recog
constexpr int kOnTheSpot = 2;   // Param1
constexpr int kPriceInIngots = 20;
constexpr int kWaitSeconds = 5;
constexpr int kSecondWindSeconds = 30;
constexpr int kSecondWindProtection = 50;

struct Stance {
    int pkMode = 1;             // the role's own choice
    std::optional<int> heldIn;  // the mode that an activity holds the role in
    // Hides the choice without overwriting it: with pkMode 4 and heldIn 1 this gives 1, and 4
    // again once heldIn is empty.
    int shown() const { return heldIn.value_or(pkMode); }
};

constexpr std::array kPkModes{0, 1, 4, 5, 6, 8};

// Only the modes that the game has are taken, and none while an activity holds the role in its own.
void changePkMode(Player& player, const Request& request) {
    const std::string line = request.decoded();
    const base::Fields words = base::split(line, ',');
    const int mode = words.number(1);
    Stance& stance = player.state<Stance>();
    // The mode comes as a line of speech: "@AttackMode,4" asks for mode 4. Other lines arrive by
    // the same request and are passed over here.
    if (words[0] != "@AttackMode" || std::ranges::count(kPkModes, mode) == 0 || stance.heldIn) return;
    player.send({kPkMode, 0, stance.pkMode = mode});
}

// Restores the role on the cell where it is; moving it is up to the caller.
void raise(Player& player) {
    constexpr size_t kHpOffset = 28;
    const Abilities abilities = abilitiesOf(player.role());
    player.state<Stats>().hp = abilities.maxHp;
    player.state<Stats>().mp = abilities.maxMp;
    const Actor& self = Scene(player).self();
    base::ByteWriter body;
    // The health values start at byte 28, whatever the look word takes up, and end the body at 36
    // bytes.
    body.i32(self.lookWord()).padTo(kHpOffset).i32(abilities.maxHp).i32(abilities.maxHp);
    player.send({kRevived, self.id, self.cell.x, self.cell.y, self.direction, self.wings << 16, body.str()});
    sendHealth(player);
    Battle(player).setBuff(kSecondWindBuff, kSecondWindSeconds, kSecondWindProtection);
}

}  // namespace

// The last number changes its meaning with the first: "2,Wolf,5" is a wait of 5 seconds,
// "1,Wolf,20" a price of 20 ingots.
void offerRevival(Player& player, const std::string& killer) {
    const bool waits = Scene(player).map().activity;
    player.send({.id = kRevivePrompt,
                 .body = waits ? fmt::format("2,{},{}", killer, kWaitSeconds)
                               : fmt::format("1,{},{}", killer, kPriceInIngots)});
}

void holdPkMode(Player& player, std::optional<int> mode, bool tell) {
    Stance& stance = player.state<Stance>();
    // Compares what is shown, not what is stored, so holding a role in the mode it had chosen
    // anyway sends nothing.
    const int before = stance.shown();
    stance.heldIn = mode;
    if (tell && stance.shown() != before) player.send({kPkMode, 0, stance.shown()});
}

RevivalModule::RevivalModule(Realm& realm) : Module(realm) {
    on(kSay, changePkMode);
    on(kReviveChoice, &RevivalModule::revive);
    command("die", "fells the role", [](Player& player, const base::Fields&) {
        constexpr int kDeadlyDamage = 999999;
        // Goes through hurtRole, as a monster's blow does, instead of setting hp to 0 directly.
        Battle(player).hurtRole({.name = "Fate"}, kDeadlyDamage);
    });
}

void RevivalModule::onEnter(Player& player) {
    player.send({kPkMode, 0, player.state<Stance>().shown()});
}

void RevivalModule::revive(Player& player, const Request& request) {
    Stats& stats = player.state<Stats>();
    // Without this a living role could ask for full health and a teleport at will.
    if (stats.hp > 0) return;
    raise(player);
    // With 20 ingots the role pays and stays. With 19 the same choice falls through to the
    // teleport below.
    if (request.param1 == kOnTheSpot && stats.ingots >= kPriceInIngots) {
        stats.ingots -= kPriceInIngots;
        return sendMoney(player);
    }
    auto& world = realm().module<WorldModule>();
    // After the wait the role goes to the start of the map it is on, otherwise to the town's. If
    // the town is not found, it stays where it was raised.
    const Map* map = request.recog == kWaitIsOver ? &Scene(player).map() : world.findMap(kTown);
    if (map) world.teleport(player, *map, map->start);
}

}  // namespace standin
