#include "hud/main/hud_kit.h"

#include "activity/center/activity_mgr.h"
#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "hud/main/main_item_mgr.h"
#include "platform/crash_log.h"
#include "social/menu/func_btn_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/auto/auto_operation.h"

using namespace engine;

namespace hud {
namespace {

constexpr const char* kLockMarkName = "lockMark";
constexpr Vec2 kDotInset{20, 20};
constexpr int kTargetMenu = 24;

}  // namespace

std::string roleIconPath(int job, int sex) {
    return uiImage(base::format("public_ui/role_icon/role_icon_%d_%d", job, sex));
}

actorSequenceFrameAnim* addLoopingAnim(Node& parent, int animId, int z) {
    auto* anim = parent.addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(animId), z);
    anim->place(parent.size().center(), kCenter);
    anim->Play();
    return anim;
}

actorSequenceFrameAnim* playOnceAnim(Node& holder, int animId, OnceAnim how) {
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
    anim->Play(kActionIdle, 0, false);
    return anim;
}

void removeOnceAnim(Node& holder, std::string_view name) {
    auto* old = holder.findChild<actorSequenceFrameAnim>(name);
    if (!old) return;
    old->eventCallback = nullptr;
    old->Stop();
    old->setVisible(false);
    old->removeFromParent();
}

void setLockState(Widget& button, int state) {
    if (state != mainItemMgr::kLocked && state != mainItemMgr::kUnlocked) return;
    const bool unlocked = state == mainItemMgr::kUnlocked;
    button.removeChildByName(kLockMarkName);
    button.setTouchable(unlocked);
    button.setBright(unlocked);
    if (unlocked) return;
    auto* mark = button.add<Image>(uiImage("main_ui/func_lock"));
    mark->setName(kLockMarkName);
    mark->setPosition(button.size().center());
}

void setButtonDot(Widget& button, bool shown) {
    setRedDot(button, shown, kDotInset);
}

void noteWindow(std::string_view name) {
    platform::setCrashValue("lastFunUI", name);
}

bool isMainActivityRunning() {
    return ActivityMgr::inst()->trackedActivity() == ActivityMgr::kTrackBrawl;
}

void targetPlayer(int actorId) {
    actorPicker::Inst()->Assign({.kind = actorPicker::kPlayer, .id = actorId});
    autoOperation::Inst()->ProcessTargetSelect();
    mainItemMgr::Inst()->UpdateRoleSelected();
}

void openPlayerMenu(int actorId, const std::string& name, const Node& widget) {
    const Vec2 place = widget.screenBounds().at(widget.anchor().x, widget.anchor().y);
    FuncBtnMgr::Inst()->SetFuncLayerTypeWithAnchor(actorId, name, kTargetMenu, place, kTopRight);
}

}  // namespace hud
