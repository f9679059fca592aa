/*
 * Judges a touch by the line from its start to its end and toggles the player list when that line
 * is long and straight enough. beginSwipe must come before setTouchEndPos, since it stores the
 * start and clears the result of the touch before. A chosen row becomes the target, after which
 * the list closes.
 */
#include "world/targets/near_target_mgr.h"

#include <numbers>

#include "base/log.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "world/actors/player_manager.h"
#include "world/auto/auto_operation.h"
#include "world/targets/near_target_layer.h"

using engine::Vec2;

namespace {

constexpr int kWindowZ = 2;
constexpr int kOutOfViewText = 40031;
constexpr float kShortestSwipe = 1.0f / 3;  // of the visible height
constexpr float kStraightWithinDegrees = 22.5f;

// Against the horizontal, from 0 to 180.
float degreesOf(Vec2 swipe) {
    // Opposite directions count as one: (-100, -100) turns into (100, 100), which is 45 degrees. A
    // level swipe may come out as -180, hence the abs.
    const Vec2 upwards = swipe.y > 0 ? swipe : -swipe;
    return std::abs(std::atan2(upwards.y, upwards.x)) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

NearTargetMgr* NearTargetMgr::inst() {
    return base::singleton<NearTargetMgr>();
}

void NearTargetMgr::beginSwipe(Vec2 start) {
    swipeStart_ = start;
    swiped_ = false;
}

void NearTargetMgr::setTouchEndPos(Vec2 end) {
    judgeHandSingal(end - swipeStart_);
}

void NearTargetMgr::judgeHandSingal(Vec2 swipe) {
    if (swipe.length() < engine::stage::visibleRect().size.height * kShortestSwipe) return;
    const float angle = degreesOf(swipe);
    base::logDebug(base::format("angle = %0.2f", angle));
    // The remainder is the distance to the nearest of 0, 90 and 180: 170 gives -10 and passes, 60
    // gives -30 and is refused.
    if (std::abs(std::remainder(angle, 90.0f)) > kStraightWithinDegrees) return;

    swiped_ = true;
    if (window_) return closeNearTargetLayer();
    createNearTargeLayer();
    updataLayer();
}

void NearTargetMgr::createNearTargeLayer() {
    if (!window_ && window_.openIn(*UINode::Inst(), kWindowZ)) UINode::Inst()->setSwallowTouches(false);
}

void NearTargetMgr::updataLayer() {
    if (window_) window_->updataLayer();
}

void NearTargetMgr::closeNearTargetLayer() {
    window_.close();
}

void NearTargetMgr::onSelectTarget(int playerId) {
    const gameActorPlayer* player = playerManager::Inst()->FindOnePlayerInCurrViewFieldById(playerId);
    if (!player) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kOutOfViewText));
        // The list was out of date, so it is refilled and stays open for another choice.
        return updataLayer();
    }
    actorPicker::Inst()->Assign(actorPicker::Pickable::of(*player));
    autoOperation::Inst()->ProcessTargetSelect();
    mainItemMgr::Inst()->UpdateRoleSelected();
    closeNearTargetLayer();
}
