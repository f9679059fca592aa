/*
 * Answers the requests to strike and to cast, and settles what follows from a kill. Both kinds of
 * request go through accept, which checks them, replies and takes the mana, before the skill is
 * performed. Monsters felt by those blows are gathered in the battle's state until tick, which
 * runs due events, lets the fighters move and then rewards each kill. Corpses, loot, respawns and
 * recovery are all timed events, which is why arriving on a map clears them and starts recovery
 * anew.
 */
#include "standin/modules/combat/combat_module.h"

#include <array>

#include "base/bytes.h"
#include "standin/modules/combat/deeds.h"
#include "standin/modules/combat/monster_tactics.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

// The one request for all spells; the skill's id comes in param2.
constexpr int kCast = 3017;
enum MessageId { kSpell = 638, kSkillFailed = 639 };

// Each strike has a request of its own.
const std::map<int, int> kSkillOfStrike{{3014, 0}, {3018, 7}, {3019, 12}, {3024, 25}, {3025, 26}, {3042, 61}};

// A little more than the client allows itself, since the target may just have taken a step.
constexpr int kStrikeReach = 5;
constexpr int kSpellReach = 8;
constexpr int kPowerStrikeChance = 30;  // percent
constexpr double kCorpseSeconds = 3;
constexpr double kRespawnSeconds = 10;
constexpr double kLootSeconds = 60;
constexpr double kRecoverySeconds = 3;
constexpr int kRecoveryPercent = 2;

// The cell is packed into one number, x low and y high: 2621454 is 40 * 65536 + 14, so x 14 and y
// 40.
Cell cellOf(const Request& request) {
    return {base::lowWord(request.recog), base::highWord(request.recog)};
}

// Answers the request, and takes the skill's mana when it is accepted.
const SkillKind* accept(Battle& battle, int skillId, bool inReach) {
    Player& player = battle.player();
    const SkillKind* skill = findSkill(skillId);
    int& mana = player.state<Stats>().mp;
    // The null check must come first, since the mana test reads the skill. Mana equal to the cost
    // is enough. A refusal costs nothing and is reported twice, as a confirmation and as a
    // message.
    if (!skill || !inReach || !battle.isRoleAlive() || !player.state<Training>().knows(skillId) ||
        mana < skill->mana) {
        player.confirm("+FAIL");
        player.send({kSkillFailed});
        return nullptr;
    }
    player.confirm("+GOOD");
    mana -= skill->mana;
    // Skills without a cost skip this, as the mana has not changed.
    if (skill->mana > 0) sendHealth(player);
    return skill;
}

void strike(Player& player, const Request& request) {
    Battle battle(player);
    const Aim aim{request.param3, cellOf(request)};
    // Cannot miss: the constructor registers this handler for exactly the keys of the map.
    const int skillId = kSkillOfStrike.at(request.id);
    const SkillKind* skill =
        accept(battle, skillId, distance(battle.scene.self().cell, aim.cell) <= kStrikeReach);
    if (!skill) return;
    // Keeps the direction within 0 to 7. The role turns only once the strike is accepted.
    battle.scene.self().direction = request.param2 & 7;
    performSkill(battle, *skill, aim);
    // After a plain attack, a role that knows the power strike is told of it on rolls of 1 to 30
    // out of 100.
    if (skillId == kPlainAttack && player.state<Training>().knows(kPowerStrike) &&
        battle.roll(1, 100) <= kPowerStrikeChance) {
        player.confirm("+PWR");
    }
}

void cast(Player& player, const Request& request) {
    Battle battle(player);
    // Handled before the aim is read, because here recog carries a direction and not a cell. There
    // is no target, so reach always passes.
    if (request.param2 == kBullRush) {
        if (accept(battle, kBullRush, true)) performDash(battle, request.recog & 7);
        return;
    }
    const Aim aim{request.param1, cellOf(request)};
    const Actor& self = battle.scene.self();
    const SkillKind* asked = findSkill(request.param2);
    // These deeds ignore the distance to the aimed cell and show their effect on the caster. An
    // unknown skill leaves this false, and accept then refuses it.
    const bool onSelf =
        asked && (asked->deed == Deed::Shield || asked->deed == Deed::Armour || asked->deed == Deed::Heal);
    const SkillKind* skill =
        accept(battle, request.param2, onSelf || distance(self.cell, aim.cell) <= kSpellReach);
    if (!skill) return;
    // SmiteAll gets no spell message here. For the others the effect travels in the high word, and
    // the body holds the target's id as four bytes.
    if (skill->deed != Deed::SmiteAll) {
        const Cell shownOn = onSelf ? self.cell : aim.cell;
        player.send({kSpell, self.id, shownOn.x, shownOn.y, skill->effect << 16, 0,
                     base::ByteWriter().i32(aim.targetId).str()});
    }
    performSkill(battle, *skill, aim);
}

void recover(Battle& battle) {
    // Schedules the next round before anything can return, so recovery goes on ticking while the
    // role is dead or at full strength.
    battle.after(kRecoverySeconds, recover);
    Stats& stats = battle.player().state<Stats>();
    const Abilities abilities = abilitiesOf(battle.player().role());
    if (!battle.isRoleAlive() || (stats.hp >= abilities.maxHp && stats.mp >= abilities.maxMp)) return;
    stats.hp += abilities.maxHp * kRecoveryPercent / 100;
    // The extra point keeps small pools moving: with 40 mana, 40 * 2 / 100 is 0, and the role
    // still gains 1.
    stats.mp += abilities.maxMp * kRecoveryPercent / 100 + 1;
    sendHealth(battle.player());
}

// An unknown item type drops nothing. The removal event keeps the id, not the reference, since the
// loot may be gone before its 60 seconds are up.
void drop(Battle& battle, Cell near, int typeId, int amount = 1) {
    const ItemType* type = Inventory(battle.player()).types().find(typeId);
    if (!type) return;
    const Actor& loot = battle.scene.add({.kind = ActorKind::Drop,
                                          .name = type->name,
                                          .cell = battle.scene.freeCellNear(near, ActorKind::Drop),
                                          .look = type->icon,
                                          .owner = battle.scene.self().id,
                                          .amount = amount});
    battle.after(kLootSeconds, [id = loot.id](Battle& later) { later.scene.remove(id); });
}

void dropLoot(Battle& battle, const Actor& monster) {
    constexpr int kLevelsPerTier = 15, kTopTier = 4;
    const bool rich = monster.species->rank != Rank::Common;
    // A monster above the common rank passes every chance without a roll, so it leaves all five
    // kinds of loot.
    const auto chance = [&](int percent) { return rich || battle.roll(1, 100) <= percent; };
    // A name is wider than a cell, so no two items lie side by side.
    auto nextSpot = [&, count = size_t{0}]() mutable {
        constexpr std::array<std::array<int, 2>, 5> kSpots{{{0, 0}, {0, 1}, {0, -1}, {2, 0}, {-2, 0}}};
        // The count moves on only when something drops, so the first item lies at the monster's
        // cell whichever it is. Five spots suffice for the five chances below.
        const auto [columns, rows] = kSpots[count++ % kSpots.size()];
        return Cell{monster.cell.x + columns, monster.cell.y + rows};
    };
    // A level 10 monster leaves 100 to 300 coins.
    if (chance(50)) drop(battle, nextSpot(), kGoldCoins, monster.level * battle.roll(10, 30));
    // Rolls over item ids, so each id from the healing to the mana potion must be a potion.
    if (chance(10)) drop(battle, nextSpot(), battle.roll(kHealingPotion, kManaPotion));
    if (chance(20)) drop(battle, nextSpot(), kSunElixir);
    if (chance(8)) drop(battle, nextSpot(), kWhetstone);
    if (chance(6)) {
        // Rolls over the enum's values from Weapon to Shoes. The tier rises every 15 levels: level
        // 14 gives 0, level 50 gives 3, and from 60 on it stays at 4.
        const auto piece = Piece(battle.roll(int(Piece::Weapon), int(Piece::Shoes)));
        drop(battle, nextSpot(),
             equipmentFor(battle.player().role(), piece, std::min(monster.level / kLevelsPerTier, kTopTier)));
    }
}

}  // namespace

CombatModule::CombatModule(Realm& realm) : Module(realm) {
    for (const auto& [id, skill] : kSkillOfStrike) on(id, strike);
    on(kCast, cast);
    // Needs WorldModule in the realm already. The queue is cleared first; otherwise the old
    // recovery would run on beside the new one and the role would heal faster with each map.
    realm.module<WorldModule>().onArrival([](Player& player) {
        Battle battle(player);
        battle.leaveMap();
        battle.after(kRecoverySeconds, recover);
    });
    command("buff", "ID SECONDS: gives a buff (1 to 4, 34); 0 seconds end it, and -1 is for ever",
            [](Player& player, const base::Fields& words) {
                // No protection is passed, so the buff is shown but turns no damage aside.
                Battle(player).setBuff(words.number(0), words.number(1));
            });
}

void CombatModule::onEnter(Player& player) {
    Battle(player).sendBuffs();
}

// Events come first, so blows that fall due now count among this tick's kills, together with those
// struck since the last one.
void CombatModule::tick(Player& player, float seconds) {
    Battle battle(player);
    battle.advance(seconds);
    moveFighters(battle);
    for (const Actor& monster : battle.takeKills()) reward(battle, monster);
}

void CombatModule::reward(Battle& battle, const Actor& monster) {
    battle.after(kCorpseSeconds, [id = monster.id](Battle& later) { later.scene.remove(id); });
    // A monster with a default home does not come back.
    if (monster.home != Cell()) {
        battle.after(kRespawnSeconds, [species = monster.species, home = monster.home](Battle& later) {
            // Asked when the time is up, not at the kill, so holding a species back in the
            // meantime still stops it.
            if (later.player().state<HeldBack>().holds(later.scene.map().code, species->name)) return;
            Actor reborn = makeMonster(*species, home);
            // Only the place of return shifts when home is occupied; home itself is passed on
            // unchanged, so respawns do not drift.
            reborn.cell = later.scene.freeCellNear(home);
            later.scene.add(reborn);
        });
    }
    dropLoot(battle, monster);
    gainExperience(battle.player(), monster.species->experience);
    // Listeners run last, when the loot lies there and the experience has been given.
    for (const KillListener& listener : killListeners_) listener(battle.player(), monster);
}

}  // namespace standin
