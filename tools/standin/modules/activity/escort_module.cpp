#include "standin/modules/activity/escort_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "standin/modules/items/inventory.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum MessageId { kMonsterHp = 31, kScript = 942, kActivity = 5187, kAutoFind = 20101 };
enum Script { kState = 1, kNotice = 1300 };
constexpr int kEscortState = 5;
constexpr int kEscortSubject = 51;
enum Ask { kGoOn = 2, kGiveUp = 3 };

// The caravan's pack beast, which the client names the cart of its escort.
constexpr int kCartLook = 11;
constexpr int kCartHp = 1000;
constexpr int kRoadSteps = 24;
constexpr int kShortestRoad = 8;
// The cart waits for an escort farther than this.
constexpr int kEscortReach = 5;
constexpr double kWaitSeconds = 0.5;
constexpr int kRobbers = 2;
constexpr const char* kRobberSpecies = "Goblin";
constexpr double kRobberBlowSeconds = 2;
constexpr int kRobberBlow = 25;
// What the activity center lists.
constexpr int kRewardGold = 5;
constexpr int kRewardIngots = 2;
constexpr int kRewardSeals = 2;
constexpr int kRewardExperience = 1500;

struct Escort {
    int cartId = 0;  // 0 while no cart is on its way
    std::vector<Cell> road;
    size_t reached = 0;  // cells of the road behind the cart
    bool ambushed = false;
    std::vector<int> robbers;
    double untilTurn = 0;  // seconds
};

void sendState(Player& player, bool escorting) {
    player.send({.id = kScript,
                 .recog = kState,
                 .param1 = kEscortState,
                 .param2 = escorting ? 1 : 0,
                 .body = "state"});
}

void notify(Player& player, std::string text) {
    player.send({.id = kScript, .recog = kNotice, .body = std::move(text)});
}

// The longest of the straight roads out in the eight directions, walked as the cart will walk it.
std::vector<Cell> planRoad(const Scene& scene, Cell from) {
    std::vector<Cell> best;
    for (int direction = 0; direction < 8; ++direction) {
        std::vector<Cell> road;
        Cell cell = from;
        while (static_cast<int>(road.size()) < kRoadSteps) {
            const Cell next = neighbour(cell, direction);
            if (!scene.map().isWalkable(next) || scene.map().portalAt(next)) break;
            road.push_back(cell = next);
        }
        if (road.size() > best.size()) best = std::move(road);
    }
    return best;
}

std::vector<Actor*> livingRobbers(const Scene& scene, const Escort& escort) {
    std::vector<Actor*> living;
    for (const int id : escort.robbers) {
        if (Actor* robber = scene.find(id); robber && robber->isAlive()) living.push_back(robber);
    }
    return living;
}

void removeEscort(Scene& scene, Escort& escort) {
    for (const int id : escort.robbers) {
        if (const Actor* robber = scene.find(id); robber && robber->isAlive()) scene.remove(id);
    }
    if (scene.find(escort.cartId)) scene.remove(escort.cartId);
    escort = {};
}

void finish(Player& player, bool arrived) {
    Scene scene(player);
    removeEscort(scene, player.state<Escort>());
    sendState(player, false);
    if (!arrived) return notify(player, "The cart is lost. The escort has failed.");
    Inventory inventory(player);
    inventory.give(kGoldCoins, kRewardGold);
    inventory.give(kIngots, kRewardIngots);
    inventory.give(kHuntSeal, kRewardSeals);
    gainExperience(player, kRewardExperience);
    notify(player, fmt::format("The caravan has arrived. You earn {} gold, {} ingots, {} hunt seals and {} "
                               "experience.",
                               kRewardGold, kRewardIngots, kRewardSeals, kRewardExperience));
}

void ambush(Scene& scene, Escort& escort, const Actor& cart) {
    escort.ambushed = true;
    const Species* species = findSpecies(kRobberSpecies);
    if (!species) return;
    for (int i = 0; i < kRobbers; ++i) {
        Actor robber = makeMonster(*species, scene.freeCellNear(cart.cell));
        robber.name = "Caravan Robber";
        robber.home = Cell();  // gone for good once killed
        robber.engaged = true;
        escort.robbers.push_back(scene.add(robber).id);
    }
}

}  // namespace

EscortModule::EscortModule(Realm& realm) : Module(realm) {
    on(kActivity, &EscortModule::answer);
    command("escort", "starts an escort", [this](Player& player, const auto&) { start(player); });
    // The cart stays on the map where it set out.
    realm.module<WorldModule>().onArrival([](Player& player) {
        if (player.state<Escort>().cartId != 0) finish(player, false);
    });
}

void EscortModule::start(Player& player) const {
    Escort& escort = player.state<Escort>();
    if (escort.cartId != 0) return sendState(player, true);
    // Nobody fights in town, so the caravan sets out in the fields, where its robbers can be fought.
    WorldModule& world = realm().module<WorldModule>();
    if (Scene(player).map().safe) {
        if (const Map* fields = world.findMap(kFields)) world.teleport(player, *fields, fields->start);
    }
    Scene scene(player);
    const Cell from = scene.freeCellNear(scene.self().cell);
    std::vector<Cell> road = planRoad(scene, from);
    if (static_cast<int>(road.size()) < kShortestRoad)
        return notify(player, "There is no road for a cart here. Try again in the open.");

    Actor cart{.kind = ActorKind::Monster,
               .name = fmt::format("Escort Cart ({})", player.role().name),
               .cell = from,
               .look = kCartLook,
               .level = player.role().level,
               .hp = kCartHp,
               .maxHp = kCartHp,
               // Having no species, it is no one's foe: strikes and skills pass it by.
               .engaged = true};
    const Actor& added = scene.add(cart);
    escort = {.cartId = added.id, .road = std::move(road), .untilTurn = kWaitSeconds};
    scene.tell(added, {kMonsterHp, added.id, added.hp, added.maxHp});
    sendState(player, true);
}

void EscortModule::onLeave(Player& player) {
    player.state<Escort>() = {};
}

void EscortModule::tick(Player& player, float seconds) {
    Escort& escort = player.state<Escort>();
    if (escort.cartId == 0) return;
    escort.untilTurn -= seconds;
    if (escort.untilTurn > 0) return;
    Scene scene(player);
    Actor* cart = scene.find(escort.cartId);
    if (!cart) return finish(player, false);

    const auto robbers = livingRobbers(scene, escort);
    if (!robbers.empty()) {
        escort.untilTurn = kRobberBlowSeconds;
        for (Actor* robber : robbers) robber->engaged = true;
        cart->hp = std::max(cart->hp - kRobberBlow * static_cast<int>(robbers.size()), 0);
        scene.tell(*cart, {kMonsterHp, cart->id, cart->hp, cart->maxHp});
        if (!cart->isAlive()) finish(player, false);
        return;
    }
    const bool waits = distance(cart->cell, scene.self().cell) > kEscortReach;
    escort.untilTurn = waits ? kWaitSeconds : kMonsterStepSeconds;
    if (waits) return;
    if (escort.reached >= escort.road.size()) return finish(player, true);
    scene.stepTowards(*cart, escort.road[escort.reached]);
    if (cart->cell == escort.road[escort.reached]) ++escort.reached;
    if (!escort.ambushed && escort.reached * 2 >= escort.road.size()) ambush(scene, escort, *cart);
}

void EscortModule::answer(Player& player, const Request& request) {
    if (request.recog != kEscortSubject) return;
    Escort& escort = player.state<Escort>();
    player.send({.id = kActivity, .recog = kEscortSubject, .param1 = request.param1});
    if (request.param1 == kGiveUp) {
        if (escort.cartId != 0) {
            Scene scene(player);
            removeEscort(scene, escort);
        }
        return sendState(player, false);
    }
    if (request.param1 != kGoOn) return;
    if (escort.cartId == 0) return sendState(player, false);
    // Leads the escort back to its cart, which waits for it.
    if (const Actor* cart = Scene(player).find(escort.cartId)) {
        player.send({.id = kAutoFind,
                     .param1 = cart->cell.x,
                     .param2 = cart->cell.y,
                     .body = Scene(player).map().code});
    }
}

}  // namespace standin
