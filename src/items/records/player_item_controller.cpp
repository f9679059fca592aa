#include "items/records/player_item_controller.h"

#include "base/lifetime.h"
#include "base/not_built.h"

playerItemController* playerItemController::Inst() {
    return base::singleton<playerItemController>();
}

int playerItemController::handleMessage(const netMessage&) {
    NOT_BUILT();
    return 1;
}

int playerItemController::Id2TypeId(int) const {
    NOT_BUILT();
    return -1;
}

int playerItemController::TypeId2Pos(int, bool) const {
    NOT_BUILT();
    return -1;
}

int playerItemController::GetEquipIdByPos(int) const {
    NOT_BUILT();
    return -1;
}

const playerItemController::Item* playerItemController::GetEquipDataById(int) const {
    NOT_BUILT();
    return nullptr;
}

void playerItemController::Bag2Equip(int, int, int, int, bool) {
    NOT_BUILT();
}

void playerItemController::Equip2Bag(int, int, int, int, bool) {
    NOT_BUILT();
}

void playerItemController::Cleanup() {
    NOT_BUILT();
}
