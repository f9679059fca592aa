// The activity center, the field bosses, the battlefield ranking, the kingdom war and bubble time.
#pragma once

#include "standin/server/module.h"

namespace standin {

class ActivityModule : public Module {
public:
    explicit ActivityModule(Realm& realm);

    void onEnter(Player& player) override;
    void tick(Player& player, float seconds) override;
    // A run of the staged challenge cleared that stage: the next run begins after it.
    void noteStageCleared(Player& player, int stage);

private:
    void answerActivity(Player& player, const Request& request);
    void answerTask(Player& player, const Request& request);
};

}  // namespace standin
