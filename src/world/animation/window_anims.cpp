/*
 * Puts window animations on the middle of a node, either looping or playing once. The second kind
 * is kept under a name in its holder, which is how a later play or removal finds it.
 */
#include "world/animation/window_anims.h"

#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"

using namespace engine;

actorSequenceFrameAnim* addLoopingAnim(Node& parent, int animId, int z) {
    auto* anim = parent.addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(animId), z);
    anim->place(parent.size().center(), kCenter);
    anim->Play();
    return anim;
}

actorSequenceFrameAnim* playOnceAnim(Node& holder, int animId, OnceAnim how) {
    // Frees the name before the new node takes it, since the lookup goes by name.
    removeOnceAnim(holder, how.name);
    auto* anim = holder.addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(animId), how.z);
    anim->setName(how.name);
    anim->place(holder.size().center(), kCenter);
    anim->eventCallback = [removeAtEnd = how.removeAtEnd, onEnd = std::move(how.onEnd)](
                              actorSequenceFrameAnim* ended, auto) {
        ended->eventCallback = nullptr;
        if (onEnd) onEnd();
        if (!removeAtEnd) return;
        ended->Stop();
        ended->setVisible(false);
        ended->removeFromParent();
    };
    anim->setVisible(true);
    // The window loader stores its pictures under the idle action, direction 0.
    anim->Play(kActionIdle, 0, false);
    return anim;
}

void removeOnceAnim(Node& holder, std::string_view name) {
    auto* old = holder.findChild<actorSequenceFrameAnim>(name);
    if (!old) return;
    // Cleared first, so that nothing Stop sets off can run `onEnd`.
    old->eventCallback = nullptr;
    old->Stop();
    old->setVisible(false);
    old->removeFromParent();
}
