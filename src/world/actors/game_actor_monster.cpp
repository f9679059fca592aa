/*
 * Assembles a monster from a body, a shadow, a health bar, a name and an optional foot ring, and
 * chooses the frames for its actions. The plate is placed once in the constructor and again when
 * the body's animation has loaded, because its position comes from the body's height. The fixture
 * AI type hides the shadow and makes SetAction do nothing.
 */
#include "world/actors/game_actor_monster.h"

#include "engine/ui/text.h"
#include "world/actors/plate_bar.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

constexpr int kBodyTag = 999;
constexpr std::array kFootRingAnimations{508, 509};
constexpr int kFootRingZ = -999;

}  // namespace

gameActorMonster::gameActorMonster(int id, const Parameter& parameter)
    : MovingActor(id, kType), parameter_(parameter) {
    auto& node = *GetNode();
    const auto onSequAnimLoadCompleted = guarded([this](int, actorSequenceFrameAnim*) { placePlate(); });
    body_ = node.addChild(
        actorSequFrameAnimManager::Inst()->CreateActorMonsterAnim(parameter.look, onSequAnimLoadCompleted), 0,
        kBodyTag);
    shadow_ = addShadow();

    hpBar_ = node.add<PlateBar>(PlateBar::Kind::Health);
    nameLabel_ = makeLabel("Monster");
    node.addChild(nameLabel_);
    SetHpBarVisible(false);
    SetNameVisible(false);
    placePlate();
    SetBuffStatus(parameter.buffStatus);
}

void gameActorMonster::placePlate() {
    // The height is negated, so -80 puts the top at 80. A bar 6 high then spans 77 to 83, centred
    // on the node, and the name stands at 86.
    const auto top = static_cast<float>(-body_->animData().height);
    const auto bar = hpBar_->fullSize();
    hpBar_->place({-bar.width / 2, top - bar.height / 2}, engine::kBottomLeft);
    nameLabel_->setY(top + bar.height);
}

void gameActorMonster::setAiType(AiType type) {
    aiType_ = type;
    shadow_->setVisible(type != kFixtureAi);
}

void gameActorMonster::SetAction(int action) {
    if (aiType_ != kFixtureAi) MovingActor::SetAction(action);
}

void gameActorMonster::SetAttackDir(int direction) {
    MovingActor::SetAttackDir(direction);
    setDirection(direction);
}

const gameActorState& gameActorMonster::actionState(ActorAction action) const {
    return getMonsterActionState(action);
}

void gameActorMonster::replayAnimations() {
    const auto action = GetAction();
    // A stuck monster keeps the frames it is showing. A skill borrows the attack frames, and death
    // is the one action that does not loop.
    if (action == kActionStuck) return;
    body_->Play(action == kActionSkill ? kActionAttack : action, GetDirection(), action != kActionDie);
}

void gameActorMonster::showBuffStatus() {
    updateOverlay({.bit = kBuffShield, .effect = kSfxMagicShield, .z = 3, .tag = kShieldTag});
}

void gameActorMonster::SetHPHUD(int hp, int maxHp) {
    hpBar_->setValue(hp, maxHp);
}

float gameActorMonster::hpRatio() const {
    return hpBar_->ratio();
}

void gameActorMonster::SetNameVisible(bool visible) {
    nameLabel_->setVisible(visible);
}

void gameActorMonster::SetHpBarVisible(bool visible) {
    hpBar_->setVisible(visible);
}

void gameActorMonster::SetFootRing(int ring) {
    // The pointer is cleared before the range check, so ring -1 or 2 removes the old ring and
    // leaves footRing_ null.
    if (auto* former = std::exchange(footRing_, nullptr)) former->removeFromParent();
    if (ring < 0 || ring >= std::ssize(kFootRingAnimations)) return;
    footRing_ = GetNode()->addChild(
        actorSequFrameAnimManager::Inst()->CreateUIAnim(kFootRingAnimations[ring]), kFootRingZ);
    footRing_->setAnchor(engine::kCenter);
    footRing_->Play();
}

void gameActorMonster::setOwner(int id, std::string_view name) {
    ownerId_ = id;
    ownerName_ = name;
}
