// A monster or a summoned creature. Its name and bar stay hidden until somebody shows them.
#pragma once

#include "world/actors/moving_actor.h"

class PlateBar;

class gameActorMonster : public MovingActor {
public:
    struct Parameter {
        int look = 0;
        uint32_t buffStatus = 0;
        float stepMilliseconds = 100;  // for one horizontal cell
        float secondMovementValue = 200;
    };
    enum AiType { kOrdinaryAi = 0, kFixtureAi = 2 };

    static constexpr ActorType kType = kActorMonster;
    static constexpr int kNoOwner = -1;

    gameActorMonster(int id, const Parameter& parameter);

    int GetAnimationID() const override { return parameter_.look; }
    float stepMilliseconds() const { return parameter_.stepMilliseconds; }
    // A fixture casts no shadow and never acts.
    void setAiType(AiType type);
    void SetAction(int action) override;
    // A monster turns at once.
    void SetAttackDir(int direction) override;

    void SetHPHUD(int hp, int maxHp) override;
    // From 0 to 1.
    float hpRatio() const;
    PlateBar& hpBar() const { return *hpBar_; }
    void SetNameVisible(bool visible);
    void SetHpBarVisible(bool visible);
    // Ring 0 or 1; any other value leaves none.
    void SetFootRing(int ring);

    // The player that a summoned creature belongs to.
    int ownerId() const { return ownerId_; }
    const std::string& ownerName() const { return ownerName_; }
    void setOwner(int id, std::string_view name);

private:
    static const gameActorState& getMonsterActionState(ActorAction action);

    const gameActorState& actionState(ActorAction action) const override;
    void replayAnimations() override;
    void showBuffStatus() override;
    void placePlate();

    Parameter parameter_;
    AiType aiType_ = kOrdinaryAi;
    engine::Sprite* shadow_ = nullptr;
    PlateBar* hpBar_ = nullptr;
    actorSequenceFrameAnim* footRing_ = nullptr;
    int ownerId_ = kNoOwner;
    std::string ownerName_ = " ";
};
