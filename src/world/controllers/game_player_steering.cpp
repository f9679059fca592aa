// gamePlayerController's means of steering the main player directly.
#include <ranges>

#include "engine/scene/sprite.h"
#include "world/actors/actor_manager.h"
#include "world/actors/direction.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"
#include "world/map/scene_manager.h"
#include "world/scene/scene_graph.h"

namespace {

constexpr const char* kMarksName = "path_marks";
constexpr std::string_view kMarkPicture = "grid.png";
// Limits how many sprites one path can put on the ground.
constexpr int kMaxMarks = 29;
constexpr engine::Color kMarkColor{0, 0, 139};
constexpr int kMarkOpacity = 128;

}  // namespace

void gamePlayerController::generatePathPoints(int column, int row) {
    if (player_) path_ = sceneManager::Inst()->findPath(player_->cell(), {column, row});
}

// The path is stored goal first, so its back is the next cell. Facing along the columns at column
// 5 with 6 and 7 ahead, the player drops 6 and runs to 7; if either cell lies off that line, it
// walks to the next one only.
void gamePlayerController::moveNextPathPoint() {
    if (!player_ || path_.empty()) return;
    const auto isAhead = [this](pathFind::PathPoint from, pathFind::PathPoint to) {
        return directionTowards(from, to) == player_->GetDirection();
    };
    // The size is tested first, since the last test reads the second cell from the back.
    const bool runs = path_.size() > 1 && isAhead(player_->cell(), path_.back()) &&
                      isAhead(path_.back(), path_[path_.size() - 2]);
    if (runs) path_.pop_back();
    player_->SetPathPoints({path_.back()});
    path_.pop_back();
    player_->SetAction(runs ? kActionRun : kActionWalk);
}

int gamePlayerController::getAttackDir(const actorPicker::Pickable& pick) const {
    const gameActor* target = actorManager::Inst()->GetActor(pick.id);
    // Exactly one step: a target on the player's own cell, at distance 0, gives no direction
    // either.
    const bool isNear = player_ && target && stepsBetween(player_->cell(), target->cell()) == 1;
    return isNear ? getAttackDirFar(pick) : kNoDirection;
}

int gamePlayerController::getAttackDirFar(const actorPicker::Pickable& pick) const {
    const gameActor* target = actorManager::Inst()->GetActor(pick.id);
    if (!player_ || !target) return kNoDirection;
    return directionTowards(player_->cell(), target->cell()).value_or(kNoDirection);
}

void gamePlayerController::attackMonster() {
    if (player_) player_->SetAction(kActionAttack);
}

void gamePlayerController::showPathPoint() const {
    engine::Node* ground = sceneGraph::Inst()->mapGroup();
    if (!ground) return;
    // Without this, each call would lay another set of marks over the last.
    ground->removeChildByName(kMarksName);
    auto* marks = ground->add<engine::Node>();
    marks->setName(kMarksName);
    // Counted from the player's end: of a path of 40 cells the nearest 29 are marked and the 11 at
    // the goal are not.
    for (const auto cell : path_ | std::views::reverse | std::views::take(kMaxMarks)) {
        auto* mark = marks->add<engine::Sprite>(kMarkPicture);
        mark->setColor(kMarkColor);
        mark->setOpacity(kMarkOpacity);
        mark->place(sceneManager::MapPos2WorldPos(cell), engine::kCenter);
    }
}
