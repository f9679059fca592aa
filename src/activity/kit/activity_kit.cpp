#include "activity/kit/activity_kit.h"

#include "base/format.h"
#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "engine/action/actions.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

constexpr int kSlideTag = 7301;
constexpr int kIdleAction = 0;
constexpr int kFacingDown = 4;

}  // namespace

void showMonsterPreview(engine::Node& holder, int monsterId, int scaleXPercent, int scaleYPercent) {
    holder.removeAllChildren();
    auto anim = actorSequFrameAnimManager::Inst()->CreateActorMonsterAnim(monsterId);
    anim->setAnchor({0, 0});
    anim->setScale(scaleXPercent / 100.0f, scaleYPercent / 100.0f);
    anim->Play(kIdleAction, kFacingDown, true);
    holder.addChild(anim);
}

std::string bossIconPath(int monsterId) {
    return imageOr(uiImage(base::format("public_ui/boss_icon/boss_icon_%d", monsterId)),
                   uiImage("public_ui/boss_icon/boss_icon_unknow"));
}

void slidePanelTo(engine::Node& panel, float x, float seconds) {
    panel.stopActionsByTag(kSlideTag);
    panel.run(engine::act::moveTo(seconds, {x, panel.position().y}), kSlideTag);
}
