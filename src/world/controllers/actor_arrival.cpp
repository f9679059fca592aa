/*
 * Turns one in-view message into an actor: the header comes from the message's parameters, the
 * rest from the record parsed out of its body. The record's kind chooses one of three paths. On
 * each, the net controller creates the actor first, which is then fetched back by id, given its
 * name and HP, and entered in the manager of its kind. A refused creation returns null before a
 * plate, a registry or the server is touched. Follow-up questions go to the server by id: the
 * level for players and monsters, the task mark for NPCs.
 */
#include "world/controllers/actor_arrival.h"

#include "activity/center/activity_mgr.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_monster.h"
#include "world/actors/game_actor_npc.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/monster_manager.h"
#include "world/actors/npc_manager.h"
#include "world/actors/player_manager.h"
#include "world/controllers/game_map_controller.h"
#include "world/controllers/game_player_controller.h"
#include "world/controllers/map_protocol.h"
#include "world/controllers/net_monster_controller.h"
#include "world/controllers/net_npc_controller.h"
#include "world/controllers/net_player_controller.h"
#include "world/player/player_property_mgr.h"

using namespace map_protocol;

namespace {

constexpr int kGuildColor = 255;

// Unpacks the fields that share a parameter. Of param3 the low byte is the direction and the next
// one the second value, so 0x0203 gives direction 3 and second value 2. The wings are bits 16 to
// 23 of param4. The coordinates keep their low 16 bits, read as signed.
struct Header {
    explicit Header(const netMessage& message)
        : id(message.recog()),
          x(static_cast<int16_t>(message.param1())),
          y(static_cast<int16_t>(message.param2())),
          direction(static_cast<uint8_t>(message.param3())),
          secondValue(static_cast<uint8_t>(message.param3() >> 8)),
          wings(static_cast<uint8_t>(message.param4() >> 16)) {}

    int id, x, y, direction, secondValue, wings;
};

// Dereferences without a check, so it may be called only after the net controller has accepted the
// same id.
template <class Actor>
Actor& actorOf(int id) {
    return *actorManager::Inst()->GetActor<Actor>(id);
}

void showNameAndHp(gameActor& actor, const ActorInView& record) {
    actor.SetNameHUD(record.plate.name, record.plate.color);
    actor.SetHPHUD(record.hp, record.maxHp);
}

gameActor* admitPlayer(const Header& header, const ActorInView& record) {
    const gameActorPlayer::Parameter parameter{.variant = record.variant,
                                               .secondValue = header.secondValue,
                                               .cloth = record.cloth,
                                               .weapon = record.weapon,
                                               .wings = header.wings,
                                               .buffStatus = record.buffBits};
    if (netPlayerController::Inst()->AddNetPlayerToWorld(header.id, header.x, header.y, header.direction,
                                                         parameter) < 0)
        return nullptr;

    auto& player = actorOf<gameActorPlayer>(header.id);
    showNameAndHp(player, record);
    if (record.plate.guild) player.SetGuildNameHUD(*record.plate.guild, kGuildColor);
    for (const int mark : record.plate.titleMarks) player.SetNickName(mark, true);
    player.SetPOWERHUD(record.power, record.maxPower);

    auto* own = gamePlayerController::Inst();
    // The main player arrives by the same message as the others and is recognised by its id. It is
    // bound only while no main player is bound, so a later arrival does not replace the binding.
    if (!own->mainPlayer() && header.id == own->mainPlayerId()) {
        own->BindMainActor(player, {record.cloth, record.weapon, header.wings});
    }
    gameMapController::Inst()->SendMsg(kAskLevel, header.id);
    playerManager::Inst()->AddPlayer(&player);
    // Comes last, so that the activity gets a player whose plate is complete and who is already
    // registered.
    if (PlayerPropertyMgr::Inst()->mapRules().isActivityMap) {
        ActivityMgr::inst()->Handle_MSG_SC_ADD_PLAYER_TO_ACTIVITY_MAP(player);
    }
    return &player;
}

gameActor* admitMonster(const Header& header, const ActorInView& record) {
    const gameActorMonster::Parameter parameter{
        .look = record.look,
        .buffStatus = record.buffBits,
        .stepMilliseconds = static_cast<float>(record.stepTimeMs),
        .secondMovementValue = static_cast<float>(record.secondMovementValue)};
    if (netMonsterController::Inst()->AddNetMonsterToWorld(header.id, header.x, header.y, header.direction,
                                                           parameter) < 0)
        return nullptr;

    auto& monster = actorOf<gameActorMonster>(header.id);
    monster.SetFootRing(record.footRing);
    showNameAndHp(monster, record);
    gameMapController::Inst()->SendMsg(kAskLevel, header.id);
    monsterManager::Inst()->AddMonster(&monster);
    netMonsterController::Inst()->CheckIsBiaoCheAndUpdateHp(header.id);
    return &monster;
}

gameActor* admitNpc(const Header& header, const ActorInView& record) {
    if (netNpcController::Inst()->AddNetNpcToWorld(header.id, header.x, header.y, header.direction,
                                                   {.look = record.look}) < 0)
        return nullptr;

    auto& npc = actorOf<gameActorNpc>(header.id);
    gameMapController::Inst()->SendMsg(kAskTaskMark, header.id);
    showNameAndHp(npc, record);
    npcManager::Inst()->AddNpc(&npc);
    return &npc;
}

}  // namespace

gameActor* admitActor(const netMessage& message, const ActorInView& record) {
    const Header header(message);
    if (record.kind == ActorInView::kPlayer) return admitPlayer(header, record);
    // A kind that is neither player nor NPC is admitted as a monster.
    return record.kind == ActorInView::kNpc ? admitNpc(header, record) : admitMonster(header, record);
}
