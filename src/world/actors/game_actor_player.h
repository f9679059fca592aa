// The main player or another one: a figure of body, weapon and wings, or a mount, with a plate above it.
#pragma once

#include "world/actors/moving_actor.h"

class PlayerPlate;

class gameActorPlayer : public MovingActor {
public:
    struct Parameter {
        int variant = 0;  // 0 male, 1 female
        int secondValue = 0;
        int cloth = 0;
        int weapon = 0;
        int wings = 0;
        uint32_t buffStatus = 0;
    };

    static constexpr ActorType kType = kActorPlayer;
    static constexpr int kNoSkill = -1;
    static constexpr int kDashSkill = 27;

    // Seconds, for every player; the server sets them.
    static inline float mAttackDuration = 0;
    static inline float mSkillDuration = 0;

    gameActorPlayer(int id, const Parameter& parameter);

    void Tick(float dt) override;
    int GetAnimationID() const override { return cloth_; }
    void SetCover(bool covered) override;

    // --- Figure. An id of 0 takes the weapon, the wings or the mount away.

    int variant() const { return variant_; }
    int secondValue() const { return secondValue_; }
    void SetClothID(int id);
    void SetWeaponID(int id);
    void SetWingsID(int id);
    void SetMountID(int id);
    // Each is null when the player has none.
    actorSequenceFrameAnim* weapon() const { return weapon_.sprite; }
    actorSequenceFrameAnim* wings() const { return wings_.sprite; }
    actorSequenceFrameAnim* mount() const { return mount_.sprite; }
    // The parent of those and the body.
    engine::Node* figure() const { return figure_; }
    // Makes the figure stand on its last frame when the animation has been shown once.
    void setStopsAfterOnePass(bool stops);

    // The skill being cast; set it before the action.
    int skillId() const { return skillId_; }
    void setSkillId(int id) { skillId_ = id; }

    // --- Plate

    PlayerPlate& plate() const { return *plate_; }
    int hp() const { return hp_; }
    int maxHp() const { return maxHp_; }
    const std::string& guildName() const { return guildName_; }
    void SetNameHUD(std::string_view name, int color) override;
    void SetNameHUDVisible(bool visible);
    void SetHPHUD(int hp, int maxHp) override;
    void SetPOWERHUD(int power, int maxPower);
    void SetPowerVisible(bool visible);
    void SetGuildNameHUD(std::string_view text, int color) override;
    void SetTitleName1HUD(std::string_view text, int color) override;
    void SetTitleName2HUD(std::string_view text, int color) override;
    // Gives or takes title mark 0 to 5. A negative index takes the marks 1 to 3.
    void SetNickName(int index, bool held);
    // Applies the name, guild and title marks of a name message (42).
    void ApplyNameText(std::string_view text, int nameColor);

private:
    struct Gear {
        int look = 0;
        actorSequenceFrameAnim* sprite = nullptr;
    };

    static const gameActorState& getPlayerActionState(ActorAction action);
    static void onSequAnimLoadCompleted(int playerId, int recordId);

    const gameActorState& actionState(ActorAction action) const override;
    void replayAnimations() override;
    void showBuffStatus() override;
    void forEachFigurePart(const std::function<void(actorSequenceFrameAnim&)>& visit) const override;
    std::function<void(int, actorSequenceFrameAnim*)> whenLoaded() const;
    void replacePart(actorSequenceFrameAnim*& part, const engine::Ref<actorSequenceFrameAnim>& next, int tag);
    void refreshFigure();

    int variant_;
    int secondValue_;
    int cloth_ = -1;
    Gear weapon_;
    Gear wings_;
    Gear mount_;
    engine::Node* figure_ = nullptr;
    actorSequenceFrameAnim* defaultBody_ = nullptr;
    int skillId_ = kNoSkill;

    PlayerPlate* plate_ = nullptr;
    std::array<engine::Ref<engine::Text>, 2> titleLabels_;  // The plate has no row for them.
    std::string guildName_;
    int hp_ = 0;
    int maxHp_ = 0;
};
