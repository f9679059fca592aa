/*
 * Throws a flying number over an actor that was hit, and adds the sound and the hurt effect when
 * that actor is the main player. Both damage messages end in one handler, which finds the actor
 * and calls throwNumber. Number animations are reused: throwNumber takes one from the pool of its
 * digit set or makes one, and the end of the flight puts it back. A number is therefore either in
 * a pool or on the damage layer, not in both.
 */
#include "world/skills/throw_damage_number.h"

#include "base/format.h"
#include "common/audio/game_audio_controller.h"
#include "engine/scene/keyframe_player.h"
#include "engine/ui/text.h"
#include "hud/main/main_item_mgr.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_monster.h"
#include "world/actors/player_manager.h"
#include "world/player/player_property_mgr.h"
#include "world/scene/scene_graph.h"
#include "world/skills/injured_layer_mgr.h"

using namespace engine;

namespace {

enum MessageId { kDamage = 881, kCriticalHit = 896 };

// In each picture ";" is the minus sign, and "<=>" a word.
struct DigitSet {
    const char* image;
    Size glyph;
    Vec2 offset;
    const char* format;
};
constexpr std::array<DigitSet, 2> kDigitSets{{
    {"android/zhcn/ui/damage_number/damage_number.pvr.ccz", {17, 24}, {-17, 0}, ";%d"},
    {"android/zhcn/ui/damage_number/damage_number2.pvr.ccz", {20, 26}, {-60, 26}, "<=>;%d"},
}};

constexpr const char* kFlightFile = "android/zhcn/ui/damage_number/damageNumFly.ExportJson";
constexpr const char* kDigitsName = "damage_digits";
constexpr Vec2 kAboveFeet{0, 100};
constexpr int kLastRightwardDirection = 4;

Ref<KeyframePlayer> makeNumber(const DigitSet& set) {
    auto number = make<KeyframePlayer>(kFlightFile);
    if (!number) return nullptr;
    auto carrier = make<Node>();
    // Lets an opacity that the flight gives to the carrier reach the digits, which are its child.
    carrier->setCascadeOpacity(true);
    auto* digits = carrier->add<Digits>("", set.image, set.glyph);
    digits->setName(kDigitsName);
    digits->place(set.offset, kCenter);
    number->setDisplay("flyingNumber", carrier);
    return number;
}

// Numbers on others fly the way the main player faces, as if knocked out by its blow.
std::string flightName(bool onMainPlayer, int kind) {
    // On the main player a critical hit flies like any other, since the kind is not looked at
    // here.
    if (onMainPlayer) return "normal_up";
    const gameActor* player = playerManager::Inst()->mainPlayer();
    const int facing = player ? player->GetDirection() : 0;
    return std::string(kind == throwDamageNumber::kCritical ? "critical_" : "normal_") +
           (facing >= 1 && facing <= kLastRightwardDirection ? "right" : "left");
}

void reactToHit(const gameActorPlayer& mainPlayer, int attackerId) {
    gameAudioController::Inst()->PlayPlayerSound(mainPlayer.variant() == 0 ? gameAudioController::kMaleHit
                                                                           : gameAudioController::kFemaleHit);
    const auto* attacker = actorManager::Inst()->GetActor<gameActorPlayer>(attackerId);
    // Only another player is reported as the attacker; the sound and the hurt effect run whoever
    // struck.
    if (attacker && attacker != &mainPlayer) mainItemMgr::Inst()->UpdateAttackPlayer(attackerId);
    InjuredLayerMgr::inst()->runHurtAction();
}

}  // namespace

throwDamageNumber* throwDamageNumber::Inst() {
    return base::singleton<throwDamageNumber>();
}

throwDamageNumber::throwDamageNumber()
    : NetMgr({{kDamage, &throwDamageNumber::handle_MSG_SC_NET_ACTOR_DAMAGE_NUMBER_SHOW},
              {kCriticalHit, &throwDamageNumber::handle_MSG_SC_NET_ACTOR_DAMAGE_NUMBER_SHOW}}) {}

int throwDamageNumber::handle_MSG_SC_NET_ACTOR_DAMAGE_NUMBER_SHOW(const netMessage& message) {
    const gameActor* actor = actorManager::Inst()->GetActor(message.recog());
    // An actor that is not known here leaves the message unconsumed.
    if (!actor) return kNotMine;
    const gameActorPlayer* mainPlayer = playerManager::Inst()->mainPlayer();
    // A critical message settles the kind by its id, and only the other one takes it from param2.
    throwNumber(message.param1(), actor->GetNode()->position(), actor == mainPlayer,
                message.id() == kCriticalHit ? kCritical : message.param2());

    auto* monster = actorManager::Inst()->GetActor<gameActorMonster>(message.recog());
    if (monster && !PlayerPropertyMgr::Inst()->mapRules().isActivityMap) {
        monster->SetHpBarVisible(true);
        monster->SetNameVisible(true);
    }
    // actor is not null at this point, so being equal also proves that mainPlayer can be
    // dereferenced.
    if (actor == mainPlayer) reactToHit(*mainPlayer, message.param4());
    return kConsumed;
}

int throwDamageNumber::throwNumber(int value, Vec2 position, bool onMainPlayer, int kind) {
    const size_t set = kind == kSecondDigits ? 1 : 0;
    Pool& pool = idleNumbers_[set];
    if (pool.empty()) pool.push_back(makeNumber(kDigitSets[set]));
    // Moved out before the checks, so a null from a failed makeNumber does not stay in the pool
    // and the next call tries again.
    const Ref<KeyframePlayer> number = std::move(pool.back());
    pool.pop_back();
    Node* layer = sceneGraph::Inst()->damageNumberLayer();
    if (!number || !layer) return -1;

    // The number is captured as a plain pointer, because a Ref inside its own callback would keep
    // it alive for good. The pool must take its reference before removeFromParent drops the
    // layer's, which may be the last one.
    const auto land = [&pool, landed = number.get()] {
        pool.push_back(landed->ref<KeyframePlayer>());
        landed->removeFromParent();
    };
    // With the first set a value of 250 becomes ";250", and with the second "<=>;250".
    number->get<Digits>(kDigitsName)->setText(base::format(kDigitSets[set].format, value));
    number->setPosition(position + kAboveFeet);
    layer->addChild(number);
    // When play fails its callback is not relied on, so the number is landed by hand and does not
    // stay on the layer.
    if (!number->play(flightName(onMainPlayer, kind), land)) land();
    return 1;
}

void throwDamageNumber::Cleanup() {
    // Only idle numbers are dropped; one still in flight joins its pool again when it lands.
    for (Pool& pool : idleNumbers_) pool.clear();
}
