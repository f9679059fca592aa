/*
 * Places NPCs, routes messages about them and decides what a tap on one does. Most messages go
 * straight on to the managers of NPC data and storage; only the task mark is handled here. A tap
 * first records the NPC as the current one and then takes one of three ways: a script command, the
 * synthesis layer or a talk request to the server.
 */
#include "world/controllers/net_npc_controller.h"

#include "base/log.h"
#include "common/loading/loading_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/missions/npc_data_mgr.h"
#include "items/storage/storage_mgr.h"
#include "items/synthesis/synthesis_mgr.h"
#include "world/actors/actor_manager.h"
#include "world/actors/npc_manager.h"
#include "world/controllers/net_actor_protocol.h"

using namespace net_actor;

namespace {

// The script command that opens the NPC's warehouse or shop, if it keeps one.
std::string_view openingCommand(const gameActorNpc& npc) {
    // The first match wins, so an NPC that passes several of these tests opens as storage before
    // battle shop, and as battle shop before ordinary shop.
    if (npcManager::IsStorageNPC(npc)) return "@storage";
    if (npcManager::IsBattleShopNPC(npc)) return "@buy,63";
    if (npcManager::IsShopNPC(npc)) return "@buy,41";
    // Empty tells HandleNpcPicking that there is no command, and it goes on to synthesis or talk.
    return {};
}

auto toNpcData(int (NpcDataMgr::*handler)(const netMessage&)) {
    // Wraps a handler of NpcDataMgr as a route. The manager is fetched for each message, not when
    // the route is made, and the handler's own result is returned.
    return [handler](const netMessage& message) { return (NpcDataMgr::Inst()->*handler)(message); };
}

int handle_MSG_SC_NPC_TALK(const netMessage& message) {
    NpcDataMgr::Inst()->handle_MSG_SC_NPC_TALK(message);
    return netMessageHandler::kConsumed;
}

int handle_MSG_SC_NPC_OPEN_STORAGE(const netMessage& message) {
    StorageMgr::Inst()->handle_MSG_SC_NPC_OPEN_STORAGE(message);
    return netMessageHandler::kConsumed;
}

}  // namespace

netNpcController* netNpcController::Inst() {
    return base::singleton<netNpcController>();
}

netNpcController::netNpcController()
    : NetMgr({
          {kNpcTalk, handle_MSG_SC_NPC_TALK},
          {kNpcOpenStorage, handle_MSG_SC_NPC_OPEN_STORAGE},
          {kNpcsInMap, toNpcData(&NpcDataMgr::handle_MSG_SC_NPC_QUERY_IN_MAP)},
          {kNpcAutoClick, toNpcData(&NpcDataMgr::handle_MSG_SC_NPC_AUTO_CLICK)},
          {kAutoFind, toNpcData(&NpcDataMgr::handle_MSG_SC_AUTO_FIND)},
          {kNpcTaskState, &netNpcController::handle_MSG_SC_NPC_TASK_STATE_CHANGED},
      }) {}

int netNpcController::AddNetNpcToWorld(int id, int x, int y, int direction,
                                       const gameActorNpc::Parameter& parameter) {
    auto* npc = actorManager::Inst()->CreateActor<gameActorNpc>(id, parameter);
    // No actor comes back when the id cannot be added; nothing is placed then.
    if (!npc) return kAlreadyInWorld;
    npc->placeAt({x, y});
    npc->setDirection(direction);
    npc->SetAction(kActionIdle);
    npc->updateCover();
    return kConsumed;
}

int netNpcController::HandleNpcPicking(int id) {
    const auto* npc = actorManager::Inst()->GetActor<gameActorNpc>(id);
    if (!npc) return kNotMine;
    // Set before any of the ways below, so that whatever they open can already find the current
    // NPC.
    NpcDataMgr::Inst()->setCurrentNpcId(id);
    if (const auto command = openingCommand(*npc); !command.empty()) {
        LoadingMgr::Inst()->SetLoading(LoadingType::Spinner);
        MissionMgr::Inst()->solveNpcCmd(command);
    } else if (npcManager::IsSynthesisNPC(*npc)) {
        SynthesisMgr::Inst()->CreateSynthesisLayer();
    } else {
        SendMsg(kTalkToNpc, id);
    }
    return kConsumed;
}

void netNpcController::Send_MSG_CS_NPC_QUERY_IN_MAP_REQUEST() {
    SendMsg(kQueryNpcsInMap);
}

int netNpcController::handle_MSG_SC_NPC_TASK_STATE_CHANGED(const netMessage& message) {
    auto* npc = actorManager::Inst()->GetActor<gameActorNpc>(message.recog());
    // A state for an NPC that is not in the world is consumed without effect.
    if (!npc) return kConsumed;
    // Negative states are logged and leave the old mark in place; 0 and above are handed to the
    // NPC.
    if (message.param1() < 0) {
        base::logWarning("Unkown npc state in MSG_SC_NPC_TASK_STATE_CHANGED");
    } else {
        npc->setTaskMark(message.param1());
    }
    return kConsumed;
}
