/*
 * Shows a standing character with a name and, on request, a task mark higher up. placePlate runs
 * at construction, after the body has loaded and after each new mark, since both positions depend
 * on the body's height.
 */
#include "world/actors/game_actor_npc.h"

#include "engine/ui/text.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

constexpr int kTaskMarkTag = 99;
constexpr float kTaskMarkLift = 60;

}  // namespace

gameActorNpc::gameActorNpc(int id, const Parameter& parameter) : gameActor(id, kType) {
    const auto onSequAnimLoadCompleted = guarded([this](int, actorSequenceFrameAnim*) { placePlate(); });
    body_ = GetNode()->addChild(
        actorSequFrameAnimManager::Inst()->CreateActorNpcAnim(parameter.look, onSequAnimLoadCompleted));
    addShadow();
    nameLabel_ = makeLabel("Monster");
    GetNode()->addChild(nameLabel_);
    placePlate();
}

void gameActorNpc::placePlate() {
    // A height of 70 puts the name at 70 and the centre of the mark at 130.
    const auto top = static_cast<float>(body_->animData().height);
    nameLabel_->setY(top);
    if (taskMark_) taskMark_->place({0, top + kTaskMarkLift}, engine::kCenter);
}

void gameActorNpc::SetAction(int /*action*/) {
    body_->Play();
}

void gameActorNpc::setTaskMark(int animationId) {
    // Emptied first, so kNoTaskMark only removes the old mark and placePlate then skips it.
    if (auto* former = std::exchange(taskMark_, nullptr)) former->removeFromParent();
    if (animationId == kNoTaskMark) return;
    taskMark_ =
        GetNode()->addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(animationId), 0, kTaskMarkTag);
    taskMark_->Play();
    placePlate();
}
