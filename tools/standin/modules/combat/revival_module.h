// Brings a dead role back to life, and keeps its PK mode.
#pragma once

#include "standin/server/module.h"

namespace standin {

// Opens the client's revive window: a wait on an activity map, elsewhere a choice.
void offerRevival(Player& player, const std::string& killer);

class RevivalModule : public Module {
public:
    explicit RevivalModule(Realm& realm);

    void onEnter(Player& player) override;

private:
    void revive(Player& player, const Request& request);
};

}  // namespace standin
