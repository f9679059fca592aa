// Stands the NPCs on the map, marks those with a task, and answers a tap on one.
#pragma once

#include "common/kit/net_mgr.h"
#include "world/actors/game_actor_npc.h"

class netNpcController : public NetMgr {
public:
    static constexpr int kAlreadyInWorld = -2;

    static netNpcController* Inst();
    netNpcController();

    // 1, or kAlreadyInWorld.
    int AddNetNpcToWorld(int id, int x, int y, int direction, const gameActorNpc::Parameter& parameter);
    // Opens what the NPC keeps, or starts a talk. -1 when the id is no NPC's.
    int HandleNpcPicking(int id);
    void Send_MSG_CS_NPC_QUERY_IN_MAP_REQUEST();

private:
    int handle_MSG_SC_NPC_TASK_STATE_CHANGED(const netMessage& message);
};
