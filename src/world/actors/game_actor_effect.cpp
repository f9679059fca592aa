/*
 * Wraps one effect animation as the actor's body; SetAction plays it as idle in direction 0,
 * looping or once as the constructor was told.
 */
#include "world/actors/game_actor_effect.h"

#include "world/animation/actor_sequ_frame_anim_manager.h"

gameActorEffect::gameActorEffect(int id, const Parameter& parameter)
    : gameActor(id, kType), loop_(parameter.loop) {
    body_ = GetNode()->addChild(actorSequFrameAnimManager::Inst()->CreateSFXAnim(parameter.effect));
}

void gameActorEffect::SetAction(int /*action*/) {
    body_->Play(kActionIdle, 0, loop_);
}
