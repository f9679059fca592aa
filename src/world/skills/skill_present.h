// One running skill effect: a cast at the caster, a projectile in flight and a hit where it lands. Any of the
// three may be missing.
#pragma once

#include "engine/fwd.h"
#include "engine/geometry.h"
#include "world/map/path_find.h"
#include "world/skills/effect_description.h"

class actorSequenceFrameAnim;

struct SkillFlight {
    pathFind::PathPoint start;
    pathFind::PathPoint end;
    int direction = 0;
};

class skillPresent {
public:
    skillPresent() = default;
    explicit skillPresent(const EffectDescription& description);

    void Launch(const SkillFlight& flight);
    // Returns whether it has finished.
    bool Tick(float dt);

private:
    enum class State { Waiting, Starting, Flying, Hitting, Done };

    void cast();
    void fly(float dt);

    EffectDescription description_;
    State state_ = State::Done;
    engine::Ref<actorSequenceFrameAnim> cast_;
    engine::Ref<actorSequenceFrameAnim> projectile_;
    engine::Ref<actorSequenceFrameAnim> hit_;
    int direction_ = 0;
    engine::Vec2 start_;
    engine::Vec2 way_;  // from the start to the end
    float travelled_ = 0;
    float delayLeft_ = 0;
};
