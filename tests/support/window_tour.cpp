/*
 * Drives the running game to a window and back, and records what opening it brought onto the
 * screen. In the world, reach() first fills the player's lists so that windows have rows to show.
 * open() plays the approach, notes in shownBefore_ what is already visible, and commits the
 * opening move; record() then describes the window's own node and whatever else is new since that
 * note. So record() belongs between open() and leave().
 */
#include "support/window_tour.h"

#include "common/windows/ui_node.h"
#include "hud/main/main_item_mgr.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/world/scene.h"
#include "support/scene_query.h"
#include "support/screen_record.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/scene/scene_graph.h"

namespace {

// Longer than any window takes to slide in or out.
constexpr float kRestSeconds = 0.6f;

// The warehouse fills first, and the bag takes the types that follow. What the player already owns
// counts towards both limits, and types left over once both are full are passed over.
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
        // Two rows of six, two cells apart: index 7 asks for {25, 38} and gets look 2, sex 1 and
        // weapon 8.
        scene.add({.kind = standin::ActorKind::Player,
                   .name = name,
                   .cell = scene.freeCellNear({23 + index % 6 * 2, 37 + index / 6}),
                   .look = 1 + index % 6,
                   .sex = index % 2,
                   .weapon = 1 + index % 9});
        ++index;
    }
}

// "android/zhcn/ui/ui/public_ui/p_grid_bg.pvr.ccz" is "public_ui/p_grid_bg", as uiImage() takes it.
std::string shortPictureName(std::string_view path) {
    constexpr std::string_view kFolder = "android/zhcn/ui/ui/", kExtension = ".pvr.ccz";
    // A path that lacks either end is returned whole. The two ends cannot overlap, so the length
    // below never drops under zero.
    if (!path.starts_with(kFolder) || !path.ends_with(kExtension)) return std::string(path);
    return std::string(path.substr(kFolder.size(), path.size() - kFolder.size() - kExtension.size()));
}

// A playing animation shows a frame of the moment, and is told by its number and the size of its last idle
// frame.
std::optional<std::string> playingAnimation(const engine::Node& node) {
    const auto* anim = dynamic_cast<const actorSequenceFrameAnim*>(&node);
    if (!anim || !anim->isPlaying()) return {};
    const engine::Size size = anim->GetBoundingBox().size;
    std::string shown =
        fmt::format("anim {} {}x{}", anim->animId(), std::lround(size.width), std::lround(size.height));
    // Action and direction are told only when they differ from the usual, which keeps most entries
    // short.
    if (anim->action() != kActionIdle) shown += fmt::format(" action {}", anim->action());
    if (anim->direction() != 0) shown += fmt::format(" direction {}", anim->direction());
    return shown;
}

// What holds windows and panels side by side.
bool isHost(const engine::Node& node) {
    return !node.parent() || dynamic_cast<const engine::Scene*>(&node) ||
           dynamic_cast<const UINode*>(&node) || dynamic_cast<const mainItemMgr*>(&node);
}

// A parent is listed before its children, and a hidden node hides its whole branch. Hosts can
// nest, so a window and a panel within it may both be listed.
void addShownWindows(engine::Node& node, std::vector<engine::Node*>& windows) {
    if (!node.isVisible()) return;
    for (const auto& child : node.children()) {
        if (isHost(node) && child->isVisible()) windows.push_back(child.get());
        addShownWindows(*child, windows);
    }
}

// In the order of drawing hosts, the overlay last.
std::vector<engine::Node*> shownWindows() {
    std::vector<engine::Node*> windows;
    if (engine::stage::scene()) addShownWindows(*engine::stage::scene(), windows);
    if (engine::stage::overlay()) addShownWindows(*engine::stage::overlay(), windows);
    return windows;
}

}  // namespace

void WindowTour::reach(harness::WindowCase::Place place) {
    if (place == harness::WindowCase::kServerPanel) return reachServerPanel();
    reachWorld();
    awaitGround();
    // The lists wait for this button as well as for the ground.
    game.runUntil([this] { return game.shows("func_btn_4"); });
    fillLists();
    // Until the greetings have scrolled by.
    game.run(15);
}

void WindowTour::awaitGround() {
    game.waitFor([] { return !sceneGraph::Inst()->mapNode()->childByTag(1)->children().empty(); });
}

void WindowTour::fillLists() {
    // Needs a player already in the realm, hence the call after reachWorld().
    standin::Player& player = *standin.realm().players().front();
    fillBelongings(player);
    fillChat(player);
    addNeighbours(player);
    for (const int buff : {1, 2, 3, 4, 34}) standin.runCommand(fmt::format("buff {} 3600", buff));
    comeToRest();
}

void WindowTour::approach(const harness::WindowCase& window) {
    for (const harness::Move& move : window.approach) take(move);
    // Only prepared: open() commits this move itself, after noting what is shown.
    window.open.prepare(peers);
}

bool WindowTour::open(const harness::WindowCase& window) {
    approach(window);
    shownBefore_.clear();
    // Taken after the approach, so that windows it opened don't count as new. Weak pointers, since
    // nodes may be gone by the time they are compared.
    for (engine::Node* shown : shownWindows()) shownBefore_.push_back(shown->weak_from_this());
    window.open.commit(peers);
    const bool shown = game.runUntil([&] { return game.shows(window.widget); });
    comeToRest();
    return shown;
}

std::vector<engine::Node*> WindowTour::windowRoots(const harness::WindowCase& window) const {
    std::vector<engine::Node*> roots;
    const auto isInside = [&](const engine::Node* node) {
        return std::ranges::any_of(
            roots, [&](const engine::Node* root) { return harness::query::isInside(*node, *root); });
    };
    // Climbs from the widget to the node directly beneath a host, which is the whole window rather
    // than one control in it.
    engine::Node* holder = game.find(window.widget);
    while (holder && holder->parent() && !isHost(*holder->parent())) holder = holder->parent();
    if (holder) roots.push_back(holder);
    for (engine::Node* shown : shownWindows()) {
        const auto weak = shown->weak_from_this();
        // Compares ownership, not addresses, so a new node built where a destroyed one lay still
        // counts as new.
        const bool wasShown = std::ranges::any_of(shownBefore_, [&](const auto& before) {
            return !before.owner_before(weak) && !weak.owner_before(before);
        });
        if (!wasShown && !isInside(shown)) roots.push_back(shown);
    }
    return roots;
}

std::string WindowTour::record(const harness::WindowCase& window) const {
    return harness::screenRecord(windowRoots(window),
                                 {.picture = shortPictureName, .content = playingAnimation});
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
    // Something still busy after the first rest gets a second one once it ends, for whatever its
    // end sets sliding. If it never ends, the wait gives up without that.
    if (game.isBusy() && game.runUntil([this] { return !game.isBusy(); })) game.run(kRestSeconds);
}
