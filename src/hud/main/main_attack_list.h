// The players who attacked the main player lately, newest first. A tap on one makes him the target.
#pragma once

#include <vector>

#include "hud/main/hud_kit.h"

class MainAttackList : public HudWidget {
public:
    using HudWidget::HudWidget;

    bool init() override;
    // An id without an actor is ignored.
    void InsertAttackPlayer(int actorId);

private:
    struct Attacker {
        int id;
        int secondsLeft;
        engine::Node* row;
    };

    void updateTime();

    engine::ListView* attackList_ = nullptr;
    std::vector<Attacker> attackers_;  // as listed
};
