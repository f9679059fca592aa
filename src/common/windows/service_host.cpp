/*
 * Maps the current game state to a parent and an order, looked up on each call, so a result is
 * good only until the state changes.
 */
#include "common/windows/service_host.h"

#include "common/state/game_state_mgr.h"
#include "common/windows/ui_node.h"

ServiceHost ServiceHost::current(int zInWorld) {
    constexpr int kAboveScene = 99;
    switch (gameStateMgr::Inst()->currentId()) {
        case gameState::kStartUp:
        case gameState::kLogin:
            return {engine::stage::scene(), kAboveScene};
        case gameState::kWorld:
            return {UINode::Inst(), zInWorld};
        default:
            return {};
    }
}
