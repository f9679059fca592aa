// The controller that an actor tells when its actions begin and end, and that decides what comes next.
#pragma once

#include <cstdint>

class gameActor;

class gameActorActionHandler {
public:
    virtual ~gameActorActionHandler() = default;

    // For a step, `first` is the packed target cell and the actor's cell is still the old one. For any other
    // action it is the direction. `second` is 27 for the dash and otherwise 0.
    virtual void handleActionBegin(gameActor* actor, uint8_t action, int first, int second) = 0;
    // A player reports its finished action every frame until it is given another; idle counts as finished.
    virtual void handleActionCompleted(gameActor* actor, uint8_t action) = 0;
    // Whether a run or a cast lasts until the server has confirmed it, as the main player's do.
    virtual bool awaitsConfirmation() const { return true; }
};
