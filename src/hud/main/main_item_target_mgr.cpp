// The frame of the selected target, and the list of attackers.
#include "hud/main/hud_kit.h"
#include "hud/main/main_attack_list.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_item_parts.h"
#include "hud/main/main_role_select.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/actor_picker.h"

void mainItemMgr::UpdateRoleSelected() {
    const actorPicker::Pickable& pick = actorPicker::Inst()->current();
    // A player is taken over only while the actor manager still knows the id; otherwise the
    // earlier selection stays.
    if (pick.kind == actorPicker::kPlayer && actorManager::Inst()->GetActor(pick.id)) {
        parts_->selected = pick;
    } else if (pick.kind == actorPicker::kNpc || pick.kind == actorPicker::kMonster) {
        parts_->selected = pick;
        // The marker opens a player's menu, so it goes when an NPC or a monster is selected.
        parts_->targetMarker->setVisible(false);
    }
    // The target frame is refreshed in every case, even when the stored selection did not change.
    GetSelectRoleInfo()->UpdateRoleSelected();
}

void mainItemMgr::roleSelectedTouch() {
    // Only the id is relied on, and the actor is looked up at each tap: if it has left meanwhile,
    // the tap does nothing.
    if (const gameActor* actor = actorManager::Inst()->GetActor(parts_->selected.id))
        hud::openPlayerMenu(actor->GetID(), actor->GetName(), *parts_->targetMarker);
}

MainRoleSelect* mainItemMgr::GetSelectRoleInfo() const {
    return item<MainRoleSelect>(kRoleSelect);
}

int mainItemMgr::selectedTargetLevel() const {
    return GetSelectRoleInfo()->targetLevel();
}

void mainItemMgr::UpdateAttackPlayer(int attackerId) {
    item<MainAttackList>(kAttackList)->InsertAttackPlayer(attackerId);
}
