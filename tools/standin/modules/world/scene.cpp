/*
 * Tracks where one role stands and which actors share its map, and tells the client when they
 * appear, walk, change or vanish. The data lives in the player's State, so short-lived Scene
 * objects for one player work on the same world. `shown` holds the ids the client has been told
 * of: refresh() updates it by distance and tell() consults it before sending. Code that moves the
 * role must call refreshView() afterwards.
 */
#include "standin/modules/world/scene.h"

#include <algorithm>
#include <set>

namespace standin {
namespace {

enum MessageId { kWalk = 11, kMonsterHp = 31, kLookChanged = 41, kNameChanged = 42, kStatusChanged = 657 };

constexpr int kFirstActorId = 1000000;
// A little more than a screen shows when the role stands in its corner.
constexpr int kViewRange = 20;
constexpr int kFarthestSearch = 6;

}  // namespace

// `self` is not among `actors`. `nextId` survives reset(), so a new map does not reuse the ids of
// the last one.
struct Scene::State {
    const Map* map = nullptr;
    Actor self{.kind = ActorKind::Player};
    std::map<int, Actor> actors;
    std::set<int> shown;
    int nextId = kFirstActorId;
};

Scene::Scene(Player& player) : player_(player), state_(player.state<State>()) {}

const Map& Scene::map() const {
    // Stands in until the first reset(). Its empty code tells WorldModule::onEnter() that the role
    // has no map yet.
    static const Map nowhere;
    return state_.map ? *state_.map : nowhere;
}

Actor& Scene::self() const {
    return state_.self;
}

std::map<int, Actor>& Scene::actors() const {
    return state_.actors;
}

Actor* Scene::find(int id) const {
    const auto entry = state_.actors.find(id);
    return entry == state_.actors.end() ? nullptr : &entry->second;
}

Actor* Scene::findAt(Cell cell, ActorKind kind) const {
    for (auto& [id, actor] : state_.actors) {
        if (actor.cell == cell && actor.kind == kind && actor.isAlive()) return &actor;
    }
    return nullptr;
}

bool Scene::isFree(Cell cell) const {
    if (!map().isWalkable(cell) || cell == self().cell) return false;
    return std::ranges::none_of(state_.actors, [&](const auto& entry) {
        const Actor& actor = entry.second;
        return actor.cell == cell && actor.kind != ActorKind::Drop && actor.isAlive();
    });
}

Cell Scene::freeCellNear(Cell wanted, ActorKind kind) const {
    // isFree() ignores drops, so findAt() is what keeps two drops off one cell.
    const auto fits = [&](Cell cell) { return isFree(cell) && !findAt(cell, kind); };
    const auto cell = nearestCell(wanted, kFarthestSearch, fits);
    // The fallback looks only at the map, so this cell may be taken.
    return cell ? *cell : map().nearestOpen(wanted);
}

Actor& Scene::add(Actor actor) {
    if (actor.id == 0) actor.id = state_.nextId++;
    // Clears an earlier actor with this id from `shown` too, or refresh() would take the new one
    // for known and not show it.
    remove(actor.id);
    Actor& added = state_.actors[actor.id] = actor;
    refresh(added);
    return added;
}

void Scene::remove(int id) {
    const Actor* actor = find(id);
    if (!actor) return;
    if (state_.shown.erase(id) != 0) player_.send(vanishMessage(*actor));
    state_.actors.erase(id);
}

bool Scene::stepTowards(Actor& actor, Cell goal) {
    if (actor.cell == goal) return false;
    const int straight = directionTowards(actor.cell, goal);
    // Straight on first, then one turn to either side, then two. For direction 7 that tries 7, 0,
    // 6, 1 and 5.
    for (const int turn : {0, 1, 7, 2, 6}) {
        const int direction = (straight + turn) % 8;
        const Cell next = neighbour(actor.cell, direction);
        if (!isFree(next)) continue;
        actor.cell = next;
        actor.direction = direction;
        // Told before refresh(), so an actor that leaves the view walks out and then vanishes. One
        // that comes into view is not in `shown` yet and simply appears on its new cell.
        tell(actor, {kWalk, actor.id, next.x, next.y, direction});
        refresh(actor);
        return true;
    }
    return false;
}

void Scene::tell(const Actor& about, const Message& message) const {
    if (about.id == self().id || state_.shown.contains(about.id)) player_.send(message);
}

void Scene::sendLook(const Actor& actor) const {
    tell(actor, {kLookChanged, actor.id, actor.lookWord(), actor.wings << 16});
}

void Scene::sendName(const Actor& actor) const {
    tell(actor, {.id = kNameChanged, .recog = actor.id, .body = actor.nameText()});
}

void Scene::sendHealth(const Actor& actor) const {
    tell(actor, {kMonsterHp, actor.id, actor.hp, actor.maxHp});
}

void Scene::sendStatus(const Actor& actor) const {
    tell(actor, {kStatusChanged, actor.id, int(actor.status)});
}

void Scene::refreshView() {
    for (const auto& [id, actor] : state_.actors) refresh(actor);
}

// Sends nothing. The map is kept by address and must outlive its use here.
void Scene::reset(const Map& map, Cell cell) {
    state_.map = &map;
    state_.self.cell = cell;
    state_.actors.clear();
    state_.shown.clear();
}

void Scene::refresh(const Actor& actor) {
    // The client only hides an effect that is removed, so portals are shown once and for all.
    const bool near = actor.kind == ActorKind::Portal || distance(actor.cell, self().cell) <= kViewRange;
    if (!near) {
        if (state_.shown.erase(actor.id) != 0) player_.send(vanishMessage(actor));
    } else if (actor.isAlive() && state_.shown.insert(actor.id).second) {
        // A body that came into view would stand upright.
        player_.send(appearMessage(actor));
    }
}

}  // namespace standin
