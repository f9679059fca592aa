// Brings a dead role back to life, and keeps its PK mode.
#pragma once

#include <optional>

#include "standin/server/module.h"

namespace standin {

// Opens the client's revive window: a wait on an activity map, elsewhere a choice.
void offerRevival(Player& player, const std::string& killer);

// An activity holds the role in a PK mode of its own while it runs, and none (nullopt) gives the role its
// own choice back; the client hears of a change when `tell` is set.
void holdPkMode(Player& player, std::optional<int> mode, bool tell = true);

class RevivalModule : public Module {
public:
    explicit RevivalModule(Realm& realm);

    void onEnter(Player& player) override;

private:
    void revive(Player& player, const Request& request);
};

}  // namespace standin
