// autoOperation's choosing and keeping of a target.
#include "world/actors/actor_manager.h"
#include "world/actors/direction.h"
#include "world/actors/game_actor_monster.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/monster_manager.h"
#include "world/actors/player_manager.h"
#include "world/auto/auto_operation.h"
#include "world/controllers/game_player_controller.h"

namespace {

// Of equally near ones the first in the list. The dead and those on the main player's cell are passed over.
template <class Actor>
int pickNearest(const std::vector<Actor*>& candidates) {
    const gameActor* player = gamePlayerController::Inst()->mainPlayer();
    if (candidates.empty() || !player) return -1;
    const auto distanceTo = [&](const gameActor* actor) {
        // Squared distances are enough for comparing: an offset of (3, 4) gives 25 and beats (5,
        // 1) with 26.
        return squaredDistance(player->cell(), actor->cell());
    };
    const gameActor* nearest = nullptr;
    for (const gameActor* actor : candidates) {
        if (actor->GetAction() == kActionDie || distanceTo(actor) == 0) continue;
        if (!nearest || distanceTo(actor) < distanceTo(nearest)) nearest = actor;
    }
    if (nearest) actorPicker::Inst()->Assign(actorPicker::Pickable::of(*nearest));
    // Also returned when every candidate was passed over; the current pick then stays as it was.
    return 1;
}

// Null unless the pick is a living actor of that kind.
const gameActor* livingPick(actorPicker::Kind kind) {
    const auto& pick = actorPicker::Inst()->current();
    // The id is looked up only when the kind matches, so a pick of the ground or of another kind
    // yields null.
    const gameActor* actor = pick.kind == kind ? actorManager::Inst()->GetActor(pick.id) : nullptr;
    return actor && actor->GetAction() != kActionDie ? actor : nullptr;
}

}  // namespace

void autoOperation::ProcessTargetSelect() {
    if (!actorPicker::Inst()->current().isTarget()) return;
    selected_ = actorPicker::Inst()->current();
    // Kept apart from selected_, so that the target can be found again after
    // CleanupTargetSelect(false) has blanked the selection.
    idToReacquire_ = selected_.id;
}

void autoOperation::RetrieveTargetSelect(const gameActor& actor) {
    const auto pick = actorPicker::Pickable::of(actor);
    if (pick.id == idToReacquire_ && pick.isTarget()) selected_ = pick;
}

void autoOperation::CleanupTargetSelect(bool forget) {
    // Clearing the kind alone is enough to stop it counting as a selection. Unless it is to be
    // forgotten, the remembered id lets RetrieveTargetSelect restore the target.
    selected_.kind = actorPicker::kNone;
    if (forget) idToReacquire_ = kNoId;
}

int autoOperation::PickOneNearestMonster() {
    return pickNearest(monsterManager::Inst()->FindMonsterInCurrViewField(true, true));
}

int autoOperation::PickOneNearestMonsterWithName(std::string_view name) {
    return pickNearest(monsterManager::Inst()->FindMonsterInCurrViewField(name));
}

void autoOperation::SetAutoAttack(bool on, int kind, std::string_view monsterName) {
    // Switching on again replaces kind and name but carries the monster id over; switching off
    // resets all of them.
    autoAttack_ =
        on ? AutoAttackOrder{true, kind, std::string(monsterName), autoAttack_.monsterId} : AutoAttackOrder();
}

void autoOperation::AutoAttack(int skillId) {
    const auto kind = actorPicker::Inst()->current().kind;
    // A pick of any other kind is kept as the target.
    if (kind == actorPicker::kNone || kind == actorPicker::kGround) PickOneNearestMonster();
    SetLaunchSkillID(skillId);
}

void autoOperation::RandomAttackMonster(int skillId) {
    if (!livingPick(actorPicker::kMonster))
        pickNearest(monsterManager::Inst()->FindMonsterInCurrViewField(true, false));
    SetAttackSkillId(skillId);
}

void autoOperation::RandomAttackPlayer(int skillId) {
    if (!livingPick(actorPicker::kPlayer))
        pickNearest(playerManager::Inst()->FindPlayerInCurrViewField(true));
    SetAttackSkillId(skillId);
}

void autoOperation::AttackMonster() {
    const gameActor* picked = livingPick(actorPicker::kMonster);
    // A living pick is kept only if it is the monster recorded earlier; otherwise the nearest one
    // of the ordered name is sought.
    if (!picked || picked->GetID() != autoAttack_.monsterId)
        PickOneNearestMonsterWithName(autoAttack_.monsterName);
    // Read again because the search may have changed the pick, or may have found nothing and left
    // the old one. The name check below keeps a leftover monster of another name from being
    // recorded.
    picked = livingPick(actorPicker::kMonster);
    if (picked && picked->GetName() == autoAttack_.monsterName) autoAttack_.monsterId = picked->GetID();
}
