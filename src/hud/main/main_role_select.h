// The target frame: the selected player or monster with its live health, and the ring under its feet.
#pragma once

#include <optional>

#include "hud/main/hud_kit.h"
#include "world/controllers/actor_picker.h"

class MovingActor;
class actorSequenceFrameAnim;
class gameActorMonster;

class MainRoleSelect : public HudWidget {
public:
    using HudWidget::HudWidget;

    bool init() override;

    void UpdateRoleSelected();
    void CancelSelect();
    int targetLevel() const { return targetLevel_; }
    const std::string& targetName() const { return targetName_; }

private:
    void showTarget(const actorPicker::Pickable& target);
    void showActor(const MovingActor& actor, const std::string& portrait, float portraitScale);
    // Null for a target that cannot have an owner.
    void showOwner(const gameActorMonster* monster);
    void moveSelectEffect(const actorPicker::Pickable& target);
    // Nothing once the target is out of view.
    std::optional<float> targetHpPercent() const;
    void updateRoleHP();
    void CloseBtnCallBack();
    void RoleSelectedCallBack() const;
    void OwnerCallBack() const;

    engine::Image* face_ = nullptr;
    engine::Text* nameText_ = nullptr;
    engine::Text* levelText_ = nullptr;
    engine::Bar* hpBar_ = nullptr;
    engine::Widget* ownerBg_ = nullptr;
    engine::Text* ownerText_ = nullptr;

    actorPicker::Pickable target_;
    std::string targetName_;
    std::string ownerName_;
    int targetLevel_ = 0;
    engine::Ref<actorSequenceFrameAnim> selectEffect_;
};
