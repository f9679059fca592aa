// An item on the ground: its icon, its shadow and its name.
#pragma once

#include "world/actors/game_actor.h"

class gameActorDropItem : public gameActor {
public:
    static constexpr ActorType kType = kActorDropItem;
    static constexpr int kAnyone = 0;

    struct Parameter {
        int icon = 0;
        int owner = kAnyone;
    };

    gameActorDropItem(int id, const Parameter& parameter);

    // The player who may pick it up.
    int ownerId() const { return ownerId_; }
    bool mayBePickedBy(int playerId) const { return ownerId_ == kAnyone || ownerId_ == playerId; }
    int failedPicks() const { return failedPicks_; }
    void countFailedPick() { ++failedPicks_; }

    engine::Sprite* icon() const { return icon_; }
    void SetCover(bool covered) override;
    // Icon and name at half strength, for somebody else's item.
    void setDimmed(bool dimmed);
    // Its name has the colour of its quality, whatever the server says.
    void SetNameColor(int /*color*/) override {}
    void SetNameHUDColor(engine::Color color);

private:
    int ownerId_;
    int failedPicks_ = 0;
    engine::Sprite* icon_ = nullptr;
};
