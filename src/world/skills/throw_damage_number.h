// Throws the damage that the server reports above the actors, as flying digits.
#pragma once

#include <array>
#include <vector>

#include "common/kit/net_mgr.h"
#include "engine/fwd.h"
#include "engine/geometry.h"

class throwDamageNumber : public NetMgr {
public:
    enum Kind { kNormal = 0, kCritical = 1, kSecondDigits = 2 };

    static throwDamageNumber* Inst();
    throwDamageNumber();

    // `position` is that of the actor's feet. 1, or -1 when nothing can be shown.
    int throwNumber(int value, engine::Vec2 position, bool onMainPlayer, int kind);
    void Cleanup();

private:
    using Pool = std::vector<engine::Ref<engine::KeyframePlayer>>;

    int handle_MSG_SC_NET_ACTOR_DAMAGE_NUMBER_SHOW(const netMessage& message);

    std::array<Pool, 2> idleNumbers_;  // by digit set
};
