/*
 * Puts dropped items on the map, takes them off again and asks the server for the one in the main
 * player's cell. An item lives in two places, the actor manager by id and the drop item manager by
 * cell, and both are updated together. Requests are driven by the player's completed actions: each
 * return to idle tries the cell below. A request removes nothing here.
 */
#include "world/controllers/drop_item_controller.h"

#include "world/actors/actor_manager.h"
#include "world/actors/drop_item_manager.h"
#include "world/actors/game_actor_drop_item.h"
#include "world/auto/auto_item_pick.h"
#include "world/controllers/game_player_controller.h"
#include "world/controllers/map_protocol.h"

dropItemController* dropItemController::Inst() {
    return base::singleton<dropItemController>();
}

dropItemController::dropItemController() {
    gamePlayerController::Inst()->addCompletionCallback([this](gameActor* player, uint8_t action) {
        if (action == kActionIdle) HandleDropItemPick(player->cell());
    });
}

bool dropItemController::AddDropItemToWorld(const Drop& drop) {
    auto* item = actorManager::Inst()->CreateActor<gameActorDropItem>(drop.id, {drop.icon, drop.ownerId});
    if (!item) return false;
    item->placeAt(drop.cell);
    item->SetNameHUD(drop.name, gameActor::kKeepColor);
    item->SetNameHUDColor(drop.color);
    item->setDimmed(!item->mayBePickedBy(gamePlayerController::Inst()->mainPlayerId()));
    dropItemManager::Inst()->AddDropItem(item);
    return true;
}

bool dropItemController::RmvDroItemFromWorld(int id) {
    if (!actorManager::Inst()->GetActor<gameActorDropItem>(id)) return false;
    dropItemManager::Inst()->RmvDropItem(id);
    actorManager::Inst()->RemoveActor(id);
    return true;
}

void dropItemController::HandleDropItemPick(pathFind::PathPoint cell) {
    // The cell is stored even if it holds no item. Stopping on (5,5) twice tries it once; going to
    // (6,5) and back tries it again.
    if (std::exchange(lastPickCell_, cell) == cell) return;
    if (!dropItemManager::Inst()->FindDropItemInMapXY(cell.x, cell.y)) return;
    SendMsg({.id = map_protocol::kPickItem, .param1 = cell.x, .param2 = cell.y});
    autoItemPick::Inst()->CountTimeOut();
}
