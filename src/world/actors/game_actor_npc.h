// A character that stands in one place under its name, and under a mark when it has a task.
#pragma once

#include "world/actors/game_actor.h"

class gameActorNpc : public gameActor {
public:
    struct Parameter {
        int look = 0;
    };

    static constexpr ActorType kType = kActorNpc;
    static constexpr int kNoTaskMark = 0;

    gameActorNpc(int id, const Parameter& parameter);

    // Whatever the action, it loops its one animation.
    void SetAction(int action) override;
    // The id of a window animation.
    void setTaskMark(int animationId);
    actorSequenceFrameAnim* taskMark() const { return taskMark_; }

private:
    void placePlate();

    actorSequenceFrameAnim* taskMark_ = nullptr;
};
