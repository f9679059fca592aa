// Moves the monsters, and keeps their bars and names current, as the server reports them.
#pragma once

#include "world/actors/game_actor_monster.h"
#include "world/controllers/net_actor_controller.h"

// Other controllers hand it the messages 34, 42, 53 and 638 through handleMessage.
class netMonsterController : public NetActorController {
public:
    static netMonsterController* Inst();
    netMonsterController();

    // 1, or kAlreadyInWorld.
    int AddNetMonsterToWorld(int id, int x, int y, int direction,
                             const gameActorMonster::Parameter& parameter);
    // Tells the activity tracker the monster's health when it is the main player's escort cart.
    void CheckIsBiaoCheAndUpdateHp(int id);
    static gameActorMonster::AiType getAITypeFromClothID(int clothId);

private:
    void handleActionBegin(gameActor* actor, uint8_t action, int first, int second) override;
    void handleActionCompleted(gameActor* actor, uint8_t action) override;
    static void play(gameActorMonster& monster, const NetPlayerAction& action);
    int playOrEnqueue(int monsterId, const NetPlayerAction& action);
    int showHp(int actorId, int hp, int maxHp);

    int handle_MSG_SC_NET_PLAYER_WALK(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_RUN(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_ATTACK(const netMessage& message);
    int handle_WizzardSkillMsg(const netMessage& message);
    int handle_MSG_SC_NET_MONSTER_SKILL(const netMessage& message);
    int handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN(const netMessage& message);
    int handle_MSG_SC_MONSTER_HP(const netMessage& message);
    int handle_MSG_SC_MONSTER_HP_AUTO(const netMessage& message);
    int handle_MSG_SC_MONSTER_NAME(const netMessage& message);
    int handle_MSG_SC_MONSTER_OWNER(const netMessage& message);
};
