// The instanced runs, the dream land and the staged challenge: each moves the hero to the cave, counts the
// kills there, and ends with a result and a way back to town.
#pragma once

#include <string_view>

#include "standin/server/module.h"

namespace standin {

class RunsModule : public Module {
public:
    explicit RunsModule(Realm& realm);

    void tick(Player& player, float seconds) override;

    // An activity NPC's choice: "fmmj", "zgjd", "bscl", "dream" or "hlsy", with a difficulty or a stage;
    // a sweep of the first three ends at once with a result.
    void enter(Player& player, std::string_view label, int difficulty, bool sweep);

private:
    void answer(Player& player, const Request& request);
    void countKill(Player& player);
};

}  // namespace standin
