// Stands the NPCs on their maps, lists them for the map window, and routes a tap to whoever speaks for the
// NPC.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "standin/modules/world/population.h"
#include "standin/server/module.h"

namespace standin {

class NpcModule : public Module {
public:
    // The numbers of the interface animations over an NPC's head.
    // The ids of their window animations.
    enum class Mark { None = 0, HandIn = 2, Offer = 3 };
    // Answers whether it had something to say.
    using Speaker = std::function<bool(Player&)>;

    explicit NpcModule(Realm& realm);

    // An NPC's speakers are asked in the order they were added; when all pass, it says its greeting.
    // The client does not ask the warehouse keeper and the merchants: it sends them a command (1011) at once.
    void onTalk(NpcId npc, Speaker speaker) { speakers_.emplace(npc, std::move(speaker)); }
    // Opens the dialogue window with one line of text, in which "<Yes@command>" is a link.
    void say(Player& player, NpcId npc, std::string_view text) const;
    void setMark(Player& player, NpcId npc, Mark mark) const;
    // As the client shows it.
    const std::string& nameOf(NpcId npc) const { return names_.at(npc); }

private:
    void place(Player& player) const;
    void talk(Player& player, const Request& request);
    void listNpcs(Player& player, const Request& request);

    std::map<int, std::string> names_;
    std::multimap<int, Speaker> speakers_;
};

}  // namespace standin
