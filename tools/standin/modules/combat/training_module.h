// Teaches and raises skills, and hands out the points that pay for them.
#pragma once

#include "standin/server/module.h"

namespace standin {

class TrainingModule : public Module {
public:
    explicit TrainingModule(Realm& realm);

    void onFirstEnter(Role& role) override;
    void onEnter(Player& player) override;
    // A skill that grows by itself rises as soon as the role's level and points allow, a level gained
    // included.
    void tick(Player& player, float seconds) override;
};

}  // namespace standin
