/*
 * Drives the main player's walks and casts as a machine with three states, advanced by
 * ProcessUserInput. The Input methods only record a request and set the state; planning, stepping
 * and launching happen in the following steps. A cast that is out of range turns into a walk with
 * its skill still pending, and the end of that walk leads back to the cast. After a successful
 * launch at a target the pending skill becomes the job's basic one, so the attack repeats until
 * the target is gone, the launch is refused or another request comes.
 */
#include "world/auto/auto_operation.h"

#include <algorithm>
#include <array>

#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "world/actors/actor_manager.h"
#include "world/actors/direction.h"
#include "world/actors/game_actor_player.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/auto/auto_item_pick.h"
#include "world/auto/robot_operate.h"
#include "world/controllers/game_player_controller.h"
#include "world/map/scene_manager.h"
#include "world/player/player_property_mgr.h"
#include "world/scene/scene_graph.h"
#include "world/skills/game_actor_skill_controller.h"
#include "world/skills/skill_ids.h"
#include "world/skills/skill_layer_mgr.h"

using PathPoint = pathFind::PathPoint;

namespace {

constexpr int kCursorZ = 12;
constexpr int kCastingColumns = 5;
constexpr int kCastingRows = 7;

constexpr std::array kBasicSkillByJob{skill::kThrust, skill::kThunderbolt, skill::kSpiritTalisman};

// What the skill controller answers to a launch. After any other result it is simply tried again.
enum LaunchResult {
    kLaunched = 1,
    kRefused = -1,
    kTooFarToStrike = -2,
    kTooFarToCast = -3,
    kImpossible = -4,
    kUnknownSkill = -99
};

enum class Aim { Anywhere, AtCell, DashAtTarget, AtTarget };

Aim aimOf(int skillId) {
    constexpr std::array kAnywhere{2, 8, 18, 24, 30, 31, 46, 48, 76, 78, 101, 102, 103};
    if (std::ranges::count(kAnywhere, skillId) > 0) return Aim::Anywhere;
    if (std::ranges::count(skill::kGroundSkills, skillId) > 0) return Aim::AtCell;
    return skillId == skill::kDash ? Aim::DashAtTarget : Aim::AtTarget;
}

bool isInRange(PathPoint cell, PathPoint goal, autoOperation::Approach mode) {
    if (mode == autoOperation::kNextToGoal) return stepsBetween(cell, goal) <= 1;
    // The casting range is a rectangle, not a circle: a cell 5 columns and 7 rows away is in
    // range, one 6 columns away in the same row is not.
    return std::abs(cell.x - goal.x) <= kCastingColumns && std::abs(cell.y - goal.y) <= kCastingRows;
}

// Ends the path on the cell from which on it stays in range, and never on the goal itself.
void stopShort(std::vector<PathPoint>& path, autoOperation::Approach mode) {
    if (mode == autoOperation::kOntoGoal || path.size() < 2) return;
    auto last = path.begin() + 1;
    const auto inRange = [&](PathPoint cell) { return isInRange(cell, path.front(), mode); };
    // The path is stored goal first, so the search runs from the goal back towards the player and
    // stops at the first cell out of range. With goal, a, b, c, d and only a to c in range, goal,
    // a and b are erased and the walk ends on c. If all cells are in range, the one nearest the
    // player is kept as a single step.
    if (inRange(*last)) last = std::find_if_not(last, path.end(), inRange) - 1;
    path.erase(path.begin(), last);
}

void hideHintUnlessRobotRuns() {
    if (!robotOperate::Inst()->isRunning()) mainItemMgr::Inst()->ShowAutoActionHint(mainItemMgr::kAutoNone);
}

}  // namespace

autoOperation* autoOperation::Inst() {
    return base::singleton<autoOperation>();
}

void autoOperation::InputMoveTo(int32_t packedCell, bool showCursor) {
    destination_ = pending_.position = packedCell;
    // With no skill pending, stateMove ends in idle when the path is used up instead of going on
    // to a launch.
    pending_.skill = kNoSkill;
    state_ = kMove;
    if (showCursor) {
        const auto cell = PathPoint::unpack(packedCell);
        showDestinationCursor(cell.x, cell.y);
    } else {
        hideDestinationCursor();
    }
}

void autoOperation::InputLaunchSkill(int skillId, const actorPicker::Pickable& target, int32_t packedCell) {
    pending_ = {skillId, target, packedCell};
    mayWalkIntoRange_ = true;
    state_ = kLaunch;
}

void autoOperation::InputIdle() {
    path_.clear();
    endLaunch();
}

void autoOperation::Tick(float dt) {
    // Only the skill cooldowns run on time; the machine itself moves on in ProcessUserInput.
    SkillLayerMgr::Inst()->CalcSKillCD(dt);
}

void autoOperation::ProcessUserInput(gameActorPlayer& player) {
    if (!player.IsAllowInput()) return InputIdle();
    // Must come before destination_ is read, because steering sets it through InputMoveTo and is
    // then planned in this same step.
    followJoystick(player);
    if (destination_ != 0) {
        // Taking the destination out plans the path once; later steps just use up path_.
        const auto goal = PathPoint::unpack(std::exchange(destination_, 0));
        MoveTo(goal.x, goal.y, kOntoGoal);
    }
    // One state is handled per call. When stateLaunch decides to walk, the first step is taken on
    // the next call.
    switch (state_) {
        case kIdle:
            return stateIdle(player);
        case kLaunch:
            return stateLaunch();
        case kMove:
            return stateMove(player);
    }
}

void autoOperation::followJoystick(const gameActorPlayer& player) {
    const auto offset = PathPoint::unpack(static_cast<int32_t>(mainItemMgr::GetGamePadMove()));
    if (offset == PathPoint()) return;
    // Steering is a way of the player's own, as a touch on the map is: the mission walk ends, or the next map
    // change would plan it again and lead the player back along it.
    if (MissionMgr::Inst()->isWalking()) MissionMgr::Inst()->SetAutoMission(false);
    // The joystick gives an offset in cells, so the goal moves along with the player: from (10,
    // 20) an offset of (1, 0) leads to (11, 20).
    InputMoveTo(PathPoint(player.GetMapX() + offset.x, player.GetMapY() + offset.y).packed(), false);
    hideHintUnlessRobotRuns();
    robotOperate::Inst()->EnableRobotRun(false);
    autoItemPick::Inst()->StopPickItem();
}

void autoOperation::MoveTo(int column, int row, Approach mode) {
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    if (!player) return;
    path_ = sceneManager::Inst()->findPath(sceneManager::WorldPos2MapPos(player->GetNode()->position()),
                                           {column, row});
    // The controller receives the whole path up to the goal; the cut made next affects only the
    // steps taken here.
    gamePlayerController::Inst()->SetPathPoints(path_);
    stopShort(path_, mode);
    if (path_.empty()) hideDestinationCursor();
}

void autoOperation::stateIdle(gameActorPlayer& player) {
    hideDestinationCursor();
    player.SetAction(kActionIdle);
}

void autoOperation::stateMove(gameActorPlayer& player) {
    if (PerformMove(player)) return;
    hideHintUnlessRobotRuns();
    player.SetAction(kActionIdle);
    // A skill still pending means that the walk was made to get into range, so the launch is tried
    // again from the new cell.
    state_ = pending_.skill != kNoSkill ? kLaunch : kIdle;
}

// Returns whether a step was left to take.
bool autoOperation::PerformMove(gameActorPlayer& player) {
    if (path_.empty()) return false;
    // The goal is at the front, so the next step is at the back.
    player.SetPathPoints({path_.back()});
    path_.pop_back();
    player.SetAction(kActionWalk);
    return true;
}

void autoOperation::stateLaunch() {
    // Looked up by id at every attempt, since the actor may have left since the last one. An id of
    // 0 tells the skill controller that there is no target.
    const gameActor* target = actorManager::Inst()->GetActor(pending_.target.id);
    int targetId = target ? target->GetID() : 0;
    const Aim aim = aimOf(pending_.skill);
    if (aim == Aim::AtCell) {
        // A given cell takes precedence over the target's own cell; with neither there is nothing
        // to aim at.
        if (pending_.position == 0 && !target) return endLaunch();
        if (pending_.position == 0) pending_.position = target->cell().packed();
        targetId = 0;
    } else if (aim != Aim::Anywhere) {
        if (!target || target->GetAction() == kActionDie) return endLaunch();
        // Refreshed at each attempt, so that the skill follows a moving target. A dash keeps the
        // cell it was requested with.
        if (aim == Aim::AtTarget) pending_.position = target->cell().packed();
    }

    const auto isLaunch = [](int result) { return result == kLaunched; };
    switch (gameActorSkillController::Inst()->LaunchSkill(pending_.skill, targetId, pending_.position,
                                                          isLaunch)) {
        case kLaunched:
            onLaunched();
            // These skills are cast once: endLaunch drops the basic skill that onLaunched has just
            // set up. For the others the state stays kLaunch and the basic skill follows.
            if (aim == Aim::AtCell || aim == Aim::DashAtTarget) endLaunch();
            break;
        case kTooFarToStrike:
            return walkIntoRange(target, kNextToGoal);
        case kTooFarToCast:
            return walkIntoRange(target, kWithinCastingRange);
        case kRefused:
        case kImpossible:
        case kUnknownSkill:
            return endLaunch();
        default:
            break;
    }
}

// The attack goes on with the job's basic skill. Only a warrior follows a target that moves away.
void autoOperation::onLaunched() {
    path_.clear();
    hideDestinationCursor();
    const auto job = static_cast<size_t>(PlayerPropertyMgr::Inst()->GetSample()->job);
    const bool knowsBasicSkill =
        job < kBasicSkillByJob.size() && SkillLayerMgr::Inst()->IsSkillLearned(kBasicSkillByJob[job]);
    pending_.skill = knowsBasicSkill ? kBasicSkillByJob[job] : skill::kPlainAttack;
    if (job != kWarrior) mayWalkIntoRange_ = false;
}

void autoOperation::walkIntoRange(const gameActor* target, Approach mode) {
    // The state stays kLaunch here, so the cast is tried again from the same cell on the next step
    // instead of being given up.
    if (!mayWalkIntoRange_) return;
    if (target) pending_.position = target->cell().packed();
    const auto goal = PathPoint::unpack(pending_.position);
    MoveTo(goal.x, goal.y, mode);
    state_ = kMove;
}

// Leaves path_ alone, which is why InputIdle clears it separately. The selected target is kept as
// well.
void autoOperation::endLaunch() {
    pending_.skill = kNoSkill;
    pending_.target.id = kNoId;
    pending_.position = 0;
    state_ = kIdle;
}

void autoOperation::showDestinationCursor(int column, int row) {
    engine::Node* layer = sceneGraph::Inst()->actorLayer();
    if (!layer) return;
    // One cursor is reused for all destinations. A new one is made when there is none yet or when
    // the old one does not hang on the present actor layer.
    if (!cursor_ || cursor_->parent() != layer) {
        cursor_ =
            layer->addChild(actorSequFrameAnimManager::Inst()->CreateSFXAnim(kSfxDestination), kCursorZ);
        cursor_->setName("destination_cursor");
        cursor_->Play();
    }
    cursor_->setPosition(sceneManager::MapPos2WorldPos(column, row));
    cursor_->setVisible(true);
}

void autoOperation::hideDestinationCursor() {
    if (cursor_) cursor_->setVisible(false);
}

void autoOperation::Cleanup() {
    if (cursor_) cursor_->removeFromParent();
    cursor_ = nullptr;
}
