#include "support/window_tour.h"

#include "standin/modules/items/inventory.h"
#include "standin/modules/world/scene.h"
#include "world/scene/scene_graph.h"

namespace {

// Longer than any window takes to slide in or out.
constexpr float kRestSeconds = 0.6f;

void fillBelongings(standin::Player& player) {
    constexpr size_t kWarehouseSlots = 48;
    constexpr int kLastCurrency = 9;
    auto& owned = player.state<standin::Belongings>();
    for (const auto& [id, type] : owned.types->all()) {
        if (id <= kLastCurrency) continue;
        const standin::Item item{.type = id, .count = type.isEquipment() ? 1 : 99};
        if (owned.warehouse.size() < kWarehouseSlots) {
            owned.add(owned.warehouse, item);
        } else if (owned.bag.size() < owned.kBagSlots) {
            owned.add(owned.bag, item);
        }
    }
    standin::Inventory(player).sendBag();
}

constexpr const char* kNeighbours[]{"Brenna", "Corwin", "Dagny",    "Edric",   "Freydis", "Garrick",
                                    "Hilde",  "Isolde", "Joramund", "Kestrel", "Leofric", "Mirabel"};

void fillChat(standin::Player& player) {
    constexpr int kWorldLine = 102, kKeptLines = 30;
    constexpr const char* kLines[]{"Anyone for the cave?", "Selling whetstones at a fair price <1|5>",
                                   "The Dawnguard is recruiting! Whisper me if you are level 30 or more."};
    for (int line = 0; line < kKeptLines; ++line) {
        player.send({.id = kWorldLine,
                     .body = fmt::format("{}#{}:{}", line % 4, kNeighbours[line % std::size(kNeighbours)],
                                         kLines[line % std::size(kLines)])});
    }
}

// They stand to the south, where no tap is aimed.
void addNeighbours(standin::Player& player) {
    standin::Scene scene(player);
    int index = 0;
    for (const char* name : kNeighbours) {
        scene.add({.kind = standin::ActorKind::Player,
                   .name = name,
                   .cell = scene.freeCellNear({23 + index % 6 * 2, 37 + index / 6}),
                   .look = 1 + index % 6,
                   .sex = index % 2,
                   .weapon = 1 + index % 9});
        ++index;
    }
}

}  // namespace

void WindowTour::reach(harness::WindowCase::Place place) {
    if (place == harness::WindowCase::kServerPanel) return reachServerPanel();
    reachWorld();
    awaitGround();
    game.runUntil([this] { return game.shows("func_btn_4"); });
    fillLists();
    // Until the greetings have scrolled by.
    game.run(15);
}

void WindowTour::awaitGround() {
    game.waitFor([] { return !sceneGraph::Inst()->mapNode()->childByTag(1)->children().empty(); });
}

void WindowTour::fillLists() {
    standin::Player& player = *standin.realm().players().front();
    fillBelongings(player);
    fillChat(player);
    addNeighbours(player);
    for (const int buff : {1, 2, 3, 4, 34}) standin.runCommand(fmt::format("buff {} 3600", buff));
    comeToRest();
}

void WindowTour::approach(const harness::WindowCase& window) {
    for (const harness::Move& move : window.approach) take(move);
    window.open.prepare(peers);
}

bool WindowTour::open(const harness::WindowCase& window) {
    approach(window);
    window.open.commit(peers);
    const bool shown = game.runUntil([&] { return game.shows(window.widget); });
    comeToRest();
    return shown;
}

void WindowTour::leave(const harness::WindowCase& window) {
    for (const harness::Move& move : window.leave) take(move);
}

void WindowTour::take(const harness::Move& move) {
    move.prepare(peers);
    move.commit(peers);
    comeToRest();
}

void WindowTour::comeToRest() {
    game.run(kRestSeconds);
    if (game.isBusy() && game.runUntil([this] { return !game.isBusy(); })) game.run(kRestSeconds);
}
