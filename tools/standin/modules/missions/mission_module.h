// Leads a role along its missions: the tracker's text, the NPCs' offers, the walks between them and the
// rewards.
#pragma once

#include "standin/modules/missions/chain.h"
#include "standin/modules/world/actor.h"
#include "standin/server/module.h"

namespace standin {

class MissionModule : public Module {
public:
    explicit MissionModule(Realm& realm);

    // A veteran has played the story's beginning, where the client's lessons come.
    void onFirstEnter(Role& role) override;
    void onEnter(Player& player) override { report(player); }
    void tick(Player& player, float dt) override;

private:
    struct Task;
    struct Journal;
    // Where a task leads now.
    struct Goal {
        std::string name;
        std::string map;
        Cell cell;
    };

    static std::vector<Task> openTasks(Player& player);
    Goal goalOf(const Task& task) const;
    std::string section(Player& player, const Task& task) const;
    // The mission text, and the marks over the NPCs.
    void report(Player& player) const;
    void lead(Player& player, const Task& task) const;
    void openWindow(Player& player, const Task& task) const;

    bool talk(Player& player, NpcId npc) const;
    void runCommand(Player& player, const Request& request);
    void handIn(Player& player, const Task& task) const;
    void countKill(Player& player, const Actor& monster) const;
};

}  // namespace standin
