/*
 * Puts the NPCs on the map that a role enters and handles what the client asks about them. Names
 * are settled once at construction and serve the actors, the dialogue and the list alike. Marks
 * belong to each role and outlast a change of map. A tap goes to the speakers that other code has
 * added, with the greeting as the last resort.
 */
#include "standin/modules/world/npc_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum MessageId { kNpcText = 643, kTalk = 1010, kQueryNpcs = 3073, kTaskMark = 3198, kNpcList = 5085 };

struct Marks {
    std::map<int, NpcModule::Mark> byNpc;
};

// An NPC never marked reads as 0, the same as Mark::None.
int markOf(Player& player, int npc) {
    const auto& marks = player.state<Marks>().byNpc;
    return marks.contains(npc) ? int(marks.at(npc)) : 0;
}

// A line holds a number, '#' and the name. The NPC's own name stands in when it has no number or
// the table lacks it.
std::string nameIn(std::string_view stringTable, const Npc& npc) {
    if (npc.nameString == 0) return std::string(npc.name);
    for (const std::string_view line : base::tokens(stringTable, "\r\n")) {
        if (base::toInt(line) == npc.nameString) return base::split(line, '#').text(1);
    }
    return std::string(npc.name);
}

}  // namespace

NpcModule::NpcModule(Realm& realm) : Module(realm) {
    const std::string strings = realm.readResource("android/zhcn/data_config/string_table.txt").value_or("");
    for (const Npc& npc : npcs()) names_[npc.id] = nameIn(strings, npc);

    realm.module<WorldModule>().onArrival([this](Player& player) { place(player); });
    on(kTalk, &NpcModule::talk);
    on(kQueryNpcs, &NpcModule::listNpcs);
    on(kTaskMark, [](Player& player, const Request& request) {
        // An NPC without a mark gets no reply.
        if (const int mark = markOf(player, request.recog)) player.send({kTaskMark, request.recog, mark});
    });
}

void NpcModule::say(Player& player, NpcId npc, std::string_view text) const {
    // The text goes in unescaped between bars, so a bar within it would add a field.
    player.send({.id = kNpcText, .recog = npc, .body = fmt::format("{}$Txt|{}|255|0|0", nameOf(npc), text)});
}

void NpcModule::setMark(Player& player, NpcId npc, Mark mark) const {
    // Stored before the search, so a mark set while the NPC is on another map is kept for later
    // queries.
    player.state<Marks>().byNpc[npc] = mark;
    const Scene scene(player);
    if (const Actor* actor = scene.find(npc)) scene.tell(*actor, {kTaskMark, npc, int(mark)});
}

void NpcModule::place(Player& player) const {
    Scene scene(player);
    for (const Npc& npc : npcs()) {
        if (npc.map != scene.map().code) continue;
        // The actor takes the NPC's own id, by which setMark finds it and the list looks up its
        // mark.
        scene.add({.id = npc.id,
                   .kind = ActorKind::Npc,
                   .name = nameOf(npc.id),
                   .cell = npc.cell,
                   .look = npc.look});
    }
}

void NpcModule::talk(Player& player, const Request& request) {
    const auto npc = std::ranges::find(npcs(), request.recog, &Npc::id);
    if (npc == npcs().end()) return;
    const auto [first, last] = speakers_.equal_range(npc->id);
    // Asking stops at the first speaker that answers true. With no speakers the test holds as
    // well, and the greeting follows.
    if (std::none_of(first, last, [&](const auto& entry) { return entry.second(player); })) {
        say(player, npc->id, npc->greeting);
    }
}

void NpcModule::listNpcs(Player& player, const Request&) {
    constexpr int kNoTask = -1;
    std::string list;
    for (const auto& [id, actor] : Scene(player).actors()) {
        if (actor.kind != ActorKind::Npc) continue;
        const int mark = markOf(player, id);
        // An unmarked NPC at (25, 30) ends in "^25^30^-1|"; with an offer the last number is 3.
        list +=
            fmt::format("{}^{}^{}^{}|", actor.name, actor.cell.x, actor.cell.y, mark == 0 ? kNoTask : mark);
    }
    player.send({.id = kNpcList, .body = list});
}

}  // namespace standin
