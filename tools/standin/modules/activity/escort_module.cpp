#include "standin/modules/activity/escort_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "standin/modules/items/inventory.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"
#include "standin/server/script.h"

namespace standin {
namespace {

enum MessageId { kActivity = 5187, kAutoFind = 20101 };
constexpr int kEscortState = 5;
constexpr int kEscortSubject = 51;
enum Ask { kGoOn = 2, kGiveUp = 3 };

// The cart, the caravan's pack beast, which the client names the cart of its escort, and its road.
struct CartRules {
    int look;
    int hp;
    int longestRoad;   // cells
    int shortestRoad;  // cells
    int reach;         // cells: the cart waits for an escort farther than this
    int beside;        // cells: and then until the escort is this near again
    int start;  // cells from the escort, where it waits to be joined, its nameplate clear of the escort's
    double waitSeconds;
};
constexpr CartRules kCart{.look = 11,
                          .hp = 1000,
                          .longestRoad = 24,
                          .shortestRoad = 8,
                          .reach = 5,
                          .beside = 1,
                          .start = 3,
                          .waitSeconds = 0.5};

// The robbers who come half-way, and what each takes from the cart's health at each blow.
struct Ambush {
    int robbers;
    const char* species;
    double blowSeconds;
    int blow;
};
constexpr Ambush kAmbush{.robbers = 2, .species = "Goblin", .blowSeconds = 2, .blow = 25};

// What the activity center lists.
struct Reward {
    int gold;
    int ingots;
    int seals;
    int experience;
};
constexpr Reward kReward{.gold = 5, .ingots = 2, .seals = 2, .experience = 1500};

struct Escort {
    int cartId = 0;  // 0 while no cart is on its way
    std::vector<Cell> road;
    size_t reached = 0;   // cells of the road behind the cart
    bool waiting = true;  // for its escort to come up to it
    bool ambushed = false;
    std::vector<int> robbers;
    double untilTurn = 0;  // seconds
};

struct Arrivals {
    int count = 0;
};

void sendState(Player& player, bool escorting) {
    player.send(script::state(kEscortState, escorting ? 1 : 0));
}

void notify(Player& player, std::string text) {
    player.send(script::notice(std::move(text)));
}

// The longest of the straight roads out in the eight directions, walked as the cart will walk it.
std::vector<Cell> planRoad(const Scene& scene, Cell from) {
    std::vector<Cell> best;
    for (int direction = 0; direction < 8; ++direction) {
        std::vector<Cell> road;
        Cell cell = from;
        while (static_cast<int>(road.size()) < kCart.longestRoad) {
            const Cell next = neighbour(cell, direction);
            if (!scene.map().isWalkable(next) || scene.map().portalAt(next)) break;
            road.push_back(cell = next);
        }
        if (road.size() > best.size()) best = std::move(road);
    }
    return best;
}

// A cell a little way beside the escort, in plain sight of it, from which the longest road leads on; a cell
// beside the escort where no such road starts.
std::pair<Cell, std::vector<Cell>> planStart(const Scene& scene, Cell escort) {
    std::pair<Cell, std::vector<Cell>> best;
    for (int direction = 0; direction < 8; ++direction) {
        Cell cell = escort;
        for (int step = 0; step < kCart.start; ++step) cell = neighbour(cell, direction);
        // A row is half as tall as a column is wide: straight above or below, the cart and its nameplate
        // would stand in the hero's.
        if (cell.x == escort.x || !scene.isFree(cell) || scene.map().portalAt(cell)) continue;
        if (auto road = planRoad(scene, cell); road.size() > best.second.size())
            best = {cell, std::move(road)};
    }
    if (std::ssize(best.second) >= kCart.shortestRoad) return best;
    const Cell beside = scene.freeCellNear(escort);
    return {beside, planRoad(scene, beside)};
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
    ++player.state<Arrivals>().count;
    Inventory inventory(player);
    inventory.give(kGoldCoins, kReward.gold);
    inventory.give(kIngots, kReward.ingots);
    inventory.give(kHuntSeal, kReward.seals);
    gainExperience(player, kReward.experience);
    notify(player, fmt::format("The caravan has arrived. You earn {} gold, {} ingots, {} hunt seals and {} "
                               "experience.",
                               kReward.gold, kReward.ingots, kReward.seals, kReward.experience));
}

void ambush(Scene& scene, Escort& escort, const Actor& cart) {
    escort.ambushed = true;
    const Species* species = findSpecies(kAmbush.species);
    if (!species) return;
    for (int i = 0; i < kAmbush.robbers; ++i) {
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

int EscortModule::escortsDone(Player& player) {
    return player.state<Arrivals>().count;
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
    auto [from, road] = planStart(scene, scene.self().cell);
    if (static_cast<int>(road.size()) < kCart.shortestRoad)
        return notify(player, "There is no road for a cart here. Try again in the open.");

    Actor cart{.kind = ActorKind::Monster,
               .name = fmt::format("Escort Cart ({})", player.role().name),
               .cell = from,
               .look = kCart.look,
               .level = player.role().level,
               .hp = kCart.hp,
               .maxHp = kCart.hp,
               // Having no species, it is no one's foe: strikes and skills pass it by.
               .engaged = true};
    const Actor& added = scene.add(cart);
    escort = {.cartId = added.id, .road = std::move(road), .untilTurn = kCart.waitSeconds};
    scene.sendHealth(added);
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
        escort.untilTurn = kAmbush.blowSeconds;
        for (Actor* robber : robbers) robber->engaged = true;
        cart->hp = std::max(cart->hp - kAmbush.blow * static_cast<int>(robbers.size()), 0);
        scene.sendHealth(*cart);
        if (!cart->isAlive()) finish(player, false);
        return;
    }
    // A cart that waits sets out only once its escort has come up to it, so that the walk that Continue
    // starts leads all the way to the cart.
    const int away = distance(cart->cell, scene.self().cell);
    if (away > kCart.reach) escort.waiting = true;
    if (away <= kCart.beside) escort.waiting = false;
    escort.untilTurn = escort.waiting ? kCart.waitSeconds : kMonsterStepSeconds;
    if (escort.waiting) return;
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
