/*
 * Places monster animations, sliding panels and boxes for the activity windows. The functions keep
 * no state between calls: a slide is found again by its tag on the panel, and a box's place is
 * worked out afresh each time the visible area changes.
 */
#include "activity/kit/activity_kit.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "engine/action/actions.h"
#include "engine/events.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

constexpr int kSlideTag = 7301;
constexpr int kIdleAction = 0;
constexpr int kFacingDown = 4;
// Room for a box's title and close button, which stand out over its edges.
constexpr float kBoxMargin = 24;

void placeBox(engine::Node& box, engine::Vec2 share) {
    const engine::Rect visible = engine::stage::visibleRect();
    const engine::Size size = box.size();
    // A box without a size would lead to a division by zero below, so it is left as it is.
    if (size.width <= 0 || size.height <= 0) return;
    const engine::Rect room(visible.origin + engine::Vec2(kBoxMargin, kBoxMargin),
                            {visible.size.width - 2 * kBoxMargin, visible.size.height - 2 * kBoxMargin});
    const engine::Vec2 corner =
        visible.origin + engine::Vec2(visible.size.width * share.x, visible.size.height * share.y);
    // Two opposite corners inside the room mean that the whole box is inside. The scale goes back
    // to 1 because an earlier call may have shrunk the box.
    if (room.contains(corner) && room.contains(corner + engine::Vec2(size.width, size.height))) {
        box.setScale(1);
        box.setPosition(corner);
        return;
    }
    // The 1 keeps a small box from being enlarged. In a visible area of 1000 by 600 from the
    // origin, the room is 952 by 552; a box of 500 by 690 gets the scale 0.8 and stands at (300,
    // 24).
    const float scale = std::min({1.f, room.size.width / size.width, room.size.height / size.height});
    box.setScale(scale);
    box.setPosition(visible.center() - engine::Vec2(size.width, size.height) * (scale / 2));
}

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
    // The tag singles out the slide, so other actions of the panel run on. Without the stop, two
    // slides would both set the position.
    panel.stopActionsByTag(kSlideTag);
    panel.run(engine::act::moveTo(seconds, {x, panel.position().y}), kSlideTag);
}

void keepBoxOnScreen(engine::Node& box, engine::Vec2 share) {
    placeBox(box, share);
    // The share is copied, but the box is held by reference, so the listener must not outlive the
    // box it is registered on.
    engine::events::listen(box, engine::stage::kVisibleRectChanged,
                           [&box, share](const std::any&) { placeBox(box, share); });
}
