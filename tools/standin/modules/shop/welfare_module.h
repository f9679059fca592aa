// The welfare hub: first-week gifts, rebates, level and treasure rewards, gift boxes, the login draw,
// first-week targets, the growth fund, daily recharge rewards, the lucky wheel, the recharge ranking and gift
// codes. The console moves a target, opens or closes the wheel and tells which days have rewards.
#pragma once

#include "standin/server/module.h"

namespace standin {

class WelfareModule : public Module {
public:
    explicit WelfareModule(Realm& realm);

    void onFirstEnter(Role& role) override;
    void onEnter(Player& player) override;
};

}  // namespace standin
