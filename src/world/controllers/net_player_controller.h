// Moves, dresses and names the other players as the server reports them.
#pragma once

#include "world/actors/game_actor_player.h"
#include "world/controllers/net_actor_controller.h"

// Other controllers hand it the messages 34, 36, 42 and 53 through handleMessage.
class netPlayerController : public NetActorController {
public:
    static netPlayerController* Inst();
    netPlayerController();

    // 1, or kAlreadyInWorld. The main player is created here too, and then bound by its own controller.
    int AddNetPlayerToWorld(int id, int x, int y, int direction, const gameActorPlayer::Parameter& parameter);

private:
    void handleActionBegin(gameActor* actor, uint8_t action, int first, int second) override;
    void handleActionCompleted(gameActor* actor, uint8_t action) override;
    static void play(gameActorPlayer& player, const NetPlayerAction& action);
    int enqueueFor(int playerId, const NetPlayerAction& action);

    int handle_MSG_SC_NET_PLAYER_WALK(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_RUN(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_ATTACK(const netMessage& message);
    int handle_FighterSkillMsg(const netMessage& message);
    int handle_WizzardSkillMsg(const netMessage& message);
    int handle_WizzardSkillBatchMsg(const netMessage& message);
    int handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_REVIVE(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_FEATURE_CHANGED(const netMessage& message);
    int handle_MSG_SC_ACTOR_NAME_CHANGED(const netMessage& message);
    int handle_MSG_SC_PLAYER_POWER(const netMessage& message);
    int handle_MSG_SC_PLAYER_HP_MP(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_LEVEL_RESPONSE(const netMessage& message);
};
