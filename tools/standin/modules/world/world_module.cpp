/*
 * Sets a role down on a map when it enters, judges its walk and run requests and carries it
 * through portals. Entering the world and teleporting to another map both reset the scene,
 * describe the map to the client and end in populate(), which adds portals and then lets the
 * arrival listeners add their actors. The maps stay in `atlas_`, and scenes point into it.
 * Position and looks belong to the Scene, health and money to Stats, so onEnter() copies health
 * across.
 */
#include "standin/modules/world/world_module.h"

#include <fmt/format.h>

#include "base/bytes.h"
#include "standin/modules/world/stats.h"

namespace standin {
namespace {

enum RequestId { kPickUp = 1001, kQueryLevel = 1080, kWalk = 3011, kRun = 3013 };

enum MessageId {
    kStepRefused = 28,
    kCreatePlayer = 50,
    kFirstMap = 51,
    kMapName = 54,
    kClearActors = 633,
    kChangeMap = 634,
    kLevel = 5080,
    kSafeArea = 6096,
    kMapRules = 20002,
};

// Set by the "refuse" command and used up by the next step.
struct Referee {
    bool refusesNextStep = false;
};

// The fields sit at fixed offsets: the cast interval at 5, the attack interval at 7 and the
// activity flag at 64.
std::string ruleBlock(const Map& map) {
    constexpr int kCastMilliseconds = 700, kAttackMilliseconds = 600;
    constexpr size_t kIntervalsOffset = 5, kActivityOffset = 64;
    base::ByteWriter block;
    block.padTo(kIntervalsOffset).u16(kCastMilliseconds).u16(kAttackMilliseconds);
    return block.padTo(kActivityOffset).u8(map.activity).str();
}

// The job's first set and weapon, or its finest for a veteran, until equipment says otherwise.
void dress(Actor& self, const Role& role) {
    // A nonzero id also marks the role as dressed, so onEnter() leaves later changes of looks
    // alone.
    self.id = role.id;
    self.name = role.name;
    self.sex = role.sex;
    // A new role of job 2 gets look 3 and weapon 3, a veteran of job 0 look 4 and weapon 7.
    self.look = (role.veteran ? 4 : 1) + role.job;
    self.weapon = (role.veteran ? 7 : 1) + role.job;
    self.wings = role.veteran ? 1 : 0;
}

// The value is inverted: 0 announces a safe map, 1 an unsafe one.
Message safeAreaMessage(const Map& map) {
    return {kSafeArea, map.safe ? 0 : 1};
}

}  // namespace

WorldModule::WorldModule(Realm& realm) : Module(realm), atlas_(loadAtlas(realm)) {
    on(kWalk, &WorldModule::step);
    on(kRun, &WorldModule::step);
    on(kPickUp, &WorldModule::pickUp);
    on(kQueryLevel, &WorldModule::reportLevel);
    addCommands();
}

void WorldModule::addCommands() {
    command("goto", "MAP [X Y]: moves the role", [this](Player& player, const base::Fields& words) {
        const Map* map = findMap(words.text(0));
        // An unknown code does nothing. Coordinates count only as a pair: with X alone the role
        // lands on the map's start.
        if (map)
            teleport(player, *map, words.size() > 2 ? Cell{words.number(1), words.number(2)} : map->start);
    });
    command("where", "prints the role's map and cell", [](Player& player, const base::Fields&) {
        const Scene scene(player);
        fmt::print("At {} {} {}\n", scene.map().code, scene.self().cell.x, scene.self().cell.y);
        // Output to a pipe is buffered, and a program that waits for this line would not see it
        // yet.
        std::fflush(stdout);
    });
    command("refuse", "refuses the next step",
            [](Player& player, const base::Fields&) { player.state<Referee>().refusesNextStep = true; });
    command("exp", "AMOUNT: gives experience",
            [](Player& player, const base::Fields& words) { gainExperience(player, words.number(0)); });
    command("look", "CLOTH WEAPON WINGS: dresses the role", [](Player& player, const base::Fields& words) {
        const Scene scene(player);
        scene.self().look = words.number(0);
        scene.self().weapon = words.number(1);
        scene.self().wings = words.number(2);
        scene.sendLook(scene.self());
    });
    command("status", "BIT...: sets the role's status, such as 20 shield, 26 frozen, 30 poisoned",
            [](Player& player, const base::Fields& words) {
                const Scene scene(player);
                scene.self().status = 0;
                // The bits replace the old status, and none at all clears it. The mask keeps the
                // shift below 32, as a wider one is undefined.
                for (const auto bit : words) scene.self().status |= 1U << (base::toInt(bit) & 31);
                scene.sendStatus(scene.self());
            });
}

void WorldModule::onFirstEnter(Role& role) {
    stockStats(role);
}

void WorldModule::onEnter(Player& player) {
    Scene scene(player);
    Actor& self = scene.self();
    Stats& stats = player.state<Stats>();
    if (self.id == 0) dress(self, player.role());
    self.maxHp = abilitiesOf(player.role()).maxHp;
    const Map* town = findMap(kTown);
    // A role without a map starts in town, and one that left dead comes back there with full
    // health.
    if (town && (scene.map().code.empty() || stats.hp <= 0)) {
        stats.hp = self.maxHp;
        scene.reset(*town, town->start);
    } else {
        // Same map and cell, but without the old actors, because populate() below adds them again.
        scene.reset(scene.map(), self.cell);
    }
    self.hp = stats.hp;

    player.send({kFirstMap, self.id, self.cell.x, self.cell.y, 0, 0, scene.map().code});
    player.send({kCreatePlayer, self.id, self.cell.x, self.cell.y, self.direction, self.wings << 16,
                 base::ByteWriter().i32(self.lookWord()).str()});
    player.send(appearMessage(self));
    // The client draws the job's portrait when the name comes.
    sendProperties(player);
    scene.sendName(self);
    sendMoney(player);
    sendCurrencies(player);
    describeMap(player);
    player.send(safeAreaMessage(scene.map()));
    populate(player);
}

const Map* WorldModule::findMap(const std::string& code) const {
    const auto entry = atlas_.find(code);
    return entry == atlas_.end() ? nullptr : &entry->second;
}

void WorldModule::teleport(Player& player, const Map& map, Cell cell) {
    Scene scene(player);
    const bool leavesMap = &map != &scene.map();
    // Read before reset(), after which scene.map() is already the new map.
    const bool wasSafe = scene.map().safe;
    const Cell landing = map.nearestOpen(cell);
    // Taken out before reset() empties the scene. Moving the map keeps each actor at its address,
    // so pointers to them stay good.
    auto staying = leavesMap ? std::map<int, Actor>() : std::move(scene.actors());
    // The client forgets its drops on every jump, so even one within the map shows everything anew.
    scene.reset(map, landing);
    player.send({kClearActors});
    player.send({kChangeMap, scene.self().id, landing.x, landing.y, 0, 0, map.code});
    scene.actors() = std::move(staying);
    // reset() has emptied the record of shown actors, so those in view are sent again.
    scene.refreshView();
    if (!leavesMap) return;
    describeMap(player);
    // The client announces every such message, and between two unsafe maps there is nothing to announce.
    if (wasSafe || map.safe) player.send(safeAreaMessage(map));
    populate(player);
}

void WorldModule::describeMap(Player& player) const {
    const Map& map = Scene(player).map();
    player.send({.id = kMapName, .body = map.name});
    player.send({.id = kMapRules, .body = ruleBlock(map)});
}

void WorldModule::populate(Player& player) const {
    Scene scene(player);
    // Portals come first, so that listeners looking for a free cell find those cells taken.
    for (const Portal& portal : scene.map().portals)
        scene.add({.kind = ActorKind::Portal, .cell = portal.cell});
    for (const Listener& listener : arrivalListeners_) listener(player);
}

void WorldModule::step(Player& player, const Request& request) {
    Scene scene(player);
    Actor& self = scene.self();
    // X is the low word and Y the high one: 786442 is cell 10, 12.
    const Cell target{base::lowWord(request.recog), base::highWord(request.recog)};
    const bool possible = scene.map().isWalkable(target) && player.state<Stats>().hp > 0 &&
                          distance(self.cell, target) <= (request.id == kRun ? 2 : 1);
    // The exchange comes first, so a pending refusal is used up even by a step that was impossible
    // anyway. The answer carries the role's true cell.
    if (std::exchange(player.state<Referee>().refusesNextStep, false) || !possible) {
        player.confirm("+FAIL");
        player.send({kStepRefused, self.id, self.cell.x, self.cell.y, self.direction});
        return;
    }
    if (target != self.cell) self.direction = directionTowards(self.cell, target);
    self.cell = target;
    player.confirm("+GOOD");

    const Portal* portal = scene.map().portalAt(target);
    // A portal whose target is not in the atlas acts as an ordinary cell.
    if (const Map* beyond = portal ? findMap(portal->target) : nullptr) {
        // The arrival cell is worked out before teleport() runs, while the scene still names the
        // map being left.
        teleport(player, *beyond, beyond->arrivalFrom(scene.map().code));
    } else {
        scene.refreshView();
    }
}

void WorldModule::pickUp(Player& player, const Request& request) {
    Scene scene(player);
    const Cell cell{request.param1, request.param2};
    const Actor* drop = cell == scene.self().cell ? scene.findAt(cell, ActorKind::Drop) : nullptr;
    if (!drop) return;
    // Copied because the collector may change the scene and leave `drop` dangling. remove()
    // ignores an id that is already gone.
    const int id = drop->id;
    if (!collector_ || collector_(player, *drop)) scene.remove(id);
}

void WorldModule::reportLevel(Player& player, const Request& request) {
    // The role is not among the scene's actors, so its own id is answered apart. An unknown id
    // gets no answer.
    if (request.recog == player.role().id) {
        player.send({kLevel, request.recog, player.role().level});
    } else if (const Actor* actor = Scene(player).find(request.recog)) {
        player.send({kLevel, actor->id, actor->level});
    }
}

}  // namespace standin
