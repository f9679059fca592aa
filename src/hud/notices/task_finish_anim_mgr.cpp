/*
 * Plays the finish animation on the UI node when a message carries the play value.
 */
#include "hud/notices/task_finish_anim_mgr.h"

#include "common/windows/ui_node.h"
#include "net/net_message.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

using namespace engine;

namespace {

constexpr int kPlay = 1;
constexpr int kTaskFinishedAnim = 1500;
constexpr int kAnimZ = 99;

}  // namespace

TaskFinishAnimMgr* TaskFinishAnimMgr::inst() {
    return base::singleton<TaskFinishAnimMgr>();
}

void TaskFinishAnimMgr::handleMessage(const netMessage& message) {
    if (message.param1() == kPlay) runTaskFinishEffect();
}

void TaskFinishAnimMgr::runTaskFinishEffect() {
    // The object may still exist after leaving the scene, so the parent is tested too. An attached
    // animation restarts instead of getting a second one on top.
    if (playing_ && playing_->parent()) return playing_->resetAnimPlay();

    auto* anim =
        UINode::Inst()->addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(kTaskFinishedAnim), kAnimZ);
    anim->place(stage::designSize().at(0.5f, 0.6f), kCenter);
    // The kind of event is ignored: the first one reported removes the animation.
    anim->eventCallback = [](actorSequenceFrameAnim* ended, auto) { ended->removeFromParent(); };
    anim->Play(kActionIdle, 0, false);
    playing_ = anim;
}
