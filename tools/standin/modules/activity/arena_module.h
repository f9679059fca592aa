// The team arena: sign-ups taken or refused as the console chooses, a ready check that the party passes one
// member a second, and three rounds from the Arena Court: two fights on the battlefield and a walkover. A
// role that goes off those two maps by itself has left.
#pragma once

#include "standin/server/module.h"

namespace standin {

class ArenaModule : public Module {
public:
    explicit ArenaModule(Realm& realm);

    void onLeave(Player& player) override;
    void tick(Player& player, float seconds) override;

private:
    void signUp(Player& player, const Request& request);
    void ready(Player& player, const Request& request);
    void decline(Player& player, const Request& request);
    void leave(Player& player, const Request& request);
    // The next step of the arena, when the current one is over.
    void advance(Player& player);
    void endFight(Player& player, int code);
    void moveTo(Player& player, const char* mapCode);
};

}  // namespace standin
