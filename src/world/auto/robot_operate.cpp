/*
 * Fights, loots and drinks potions on the player's behalf. The fight is driven by the completion
 * callback registered in the constructor: after each finished action looting comes first, and if
 * no item is being fetched a monster is picked, a skill is chosen from a survey of the situation
 * and the request is handed to autoOperation. Potions and the wizard's shield depend on Tick
 * instead and do not look at running_. Thresholds, potion types and the two skills are mirrored in
 * the settings, the skills together with the name of the role they belong to.
 */
#include "world/auto/robot_operate.h"

#include <cmath>
#include <ranges>

#include "base/log.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "hud/main/main_item_mgr.h"
#include "items/records/player_item_controller.h"
#include "login/flow/game_login_in.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/monster_manager.h"
#include "world/auto/auto_item_pick.h"
#include "world/auto/auto_operation.h"
#include "world/auto/robot_tactics.h"
#include "world/buffs/buff_state_mgr.h"
#include "world/controllers/game_player_controller.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/launch_rules.h"
#include "world/skills/skill_layer_mgr.h"

namespace settings = engine::settings;

namespace {

struct PotionKind {
    const char* percentKey;
    int defaultPercent;
    const char* itemKey;
    const char* colorName;
    int noneLeftText;
};
constexpr PotionKind kHpPotions{"red_percent", 80, "Auto_Use_Recover_HP_Item", "red", 990030};
constexpr PotionKind kMpPotions{"blue_percent", 50, "Auto_Use_Recover_MP_Item", "blue", 990031};
constexpr int kDefaultPotionType = 18;
constexpr float kPotionCheckSeconds = 2;

constexpr const char* kSingleSkillKey = "GuaJiSkillID0";
constexpr const char* kGroupSkillKey = "GuaJiSkillID1";
constexpr const char* kSkillOwnerKey = "GJSkillOfRoleName";

constexpr int kHolyArmourBuff = 34;
constexpr int kNoneInView = -1;

robotOperate::Potion loadPotion(const PotionKind& kind) {
    // Settings hold whole percents and the potion holds a fraction, so a stored 80 becomes 0.8.
    return {.threshold = static_cast<float>(settings::getInt(kind.percentKey, kind.defaultPercent)) / 100,
            .itemType = settings::getInt(kind.itemKey, kDefaultPotionType)};
}

void storePercent(const PotionKind& kind, float fraction) {
    // Rounded, not cut off, so that a product such as 28.9999 is stored as 29 and not as 28.
    settings::setInt(kind.percentKey, static_cast<int>(std::lround(fraction * 100)));
}

void drinkIfLow(const PotionKind& kind, const robotOperate::Potion& potion, int value, int maximum) {
    // A maximum of 0 would make the division meaningless. The threshold itself counts as low: with
    // 0.8, a value of 80 out of 100 already leads to a drink.
    if (maximum <= 0 || static_cast<float>(value) / static_cast<float>(maximum) > potion.threshold) return;
    // Searched from the end of the bag. The return after the first match limits a check to one
    // potion and keeps the message below for a bag without any.
    for (const auto& [itemId, item] : playerItemController::Inst()->bagItems() | std::views::reverse) {
        if (item.typeId != potion.itemType) continue;
        base::logDebug(
            base::format("Auto drug %s, typeID %d, itemID %u", kind.colorName, item.typeId, itemId));
        return PlayerPropertyMgr::Inst()->UseItem(itemId);
    }
    MessageMgr::Inst()->ShowSystemMsg(tr(kind.noneLeftText));
}

const gameActor* actorOf(const actorPicker::Pickable& pick) {
    return pick.isTarget() ? actorManager::Inst()->GetActor(pick.id) : nullptr;
}

FightSituation survey(const gameActorPlayer& player, const actorPicker::Pickable& pick) {
    const auto& monsters = *monsterManager::Inst();
    // Searched among monsters only. When the pick is a player, the ground or a monster out of
    // view, this is null, so the count around the target is 0 and targetLacksPoison is false.
    const auto* target = pick.isTarget() ? monsters.FindOneMonsterInCurrViewFieldById(pick.id) : nullptr;
    return {.job = PlayerPropertyMgr::Inst()->GetSample()->job,
            .isAble = [](int skillId) { return SkillLayerMgr::Inst()->IsAbleToLaunch(skillId); },
            .knowsSkills = !SkillLayerMgr::Inst()->learnedSkills().empty(),
            .monstersAroundPlayer = monsters.CountMonsterOfAround(player.GetMapX(), player.GetMapY()),
            .monstersAroundTarget = target ? monsters.CountMonsterOfAround(pick.id) : 0,
            .hasShield = player.IsHaveShield(),
            .hasSummon = monsters.ownSummonId() != monsterManager::kNoSummon,
            .hasHolyArmour = BuffStateMgr::Inst()->IsBuffExist(kHolyArmourBuff),
            .targetLacksPoison = target && !target->IsPoisoning()};
}

void launchSkill(int skillId, const gameActor& player, const actorPicker::Pickable& pick) {
    // The id must have a launch rule. Skills that need no target go out with an empty pick and
    // cell 0, whatever is picked at the moment.
    if (skill::findLaunchRule(skillId)->condition == skill::LaunchCondition::NoTarget)
        return autoOperation::Inst()->InputLaunchSkill(skillId, {}, 0);
    // Holy armour is aimed at the player's own cell and so works without a target. For the rest, a
    // pick that leads to no actor sends no request and leaves the earlier one in place.
    if (const gameActor* target = skillId == skill::kHolyArmour ? &player : actorOf(pick))
        autoOperation::Inst()->InputLaunchSkill(skillId, pick, target->cell().packed());
}

void attack() {
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    if (!player) return;
    const actorPicker::Pickable pick = actorPicker::Inst()->current();
    if (const auto skillId = chooseRobotSkill(survey(*player, pick))) {
        launchSkill(*skillId, *player, pick);
    } else {
        // Without a possible skill the pending launch and path are dropped, so that the last skill
        // is not simply repeated.
        autoOperation::Inst()->InputIdle();
    }
}

void keepShieldUp() {
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    // Tick comes here all the time, so only an idle player casts; during a walk or an attack the
    // request would replace the one under way.
    if (!player || player->GetAction() != kActionIdle || player->IsHaveShield()) return;
    if (PlayerPropertyMgr::Inst()->GetSample()->job == kWizard &&
        SkillLayerMgr::Inst()->IsAbleToLaunch(skill::kMagicShield)) {
        launchSkill(skill::kMagicShield, *player, {});
    }
}

}  // namespace

robotOperate* robotOperate::Inst() {
    return base::singleton<robotOperate>();
}

robotOperate::robotOperate() : hpPotion_(loadPotion(kHpPotions)), mpPotion_(loadPotion(kMpPotions)) {
    // The callback holds a pointer to this object and stays registered while the robot is off;
    // running_ decides whether it does anything.
    gamePlayerController::Inst()->addCompletionCallback(
        [this](gameActor*, uint8_t action) { postActionCompleted(action); });
    loadRoleSkills();
}

void robotOperate::loadRoleSkills() {
    const std::string& role = gameLoginIn::Inst()->roleName();
    // The stored skills count only for the role that saved them. If role A stored them and role B
    // enters, they are reset to none and B becomes the owner; an empty role name resets them too.
    if (!role.empty() && settings::getString(kSkillOwnerKey) == role) {
        singleSkill_ = settings::getInt(kSingleSkillKey, skill::kNone);
        groupSkill_ = settings::getInt(kGroupSkillKey, skill::kNone);
        return;
    }
    settings::setString(kSkillOwnerKey, role);
    settings::setInt(kSingleSkillKey, skill::kNone);
    settings::setInt(kGroupSkillKey, skill::kNone);
}

void robotOperate::EnableRobotRun(bool on) {
    if (!on) {
        // The potion timer starts over only when a running robot is stopped; a repeated switch-off
        // leaves it alone. Item picking is stopped in both cases.
        if (running_) secondsSincePotionCheck_ = 0;
        autoItemPick::Inst()->StopPickItem();
    }
    running_ = on;
}

void robotOperate::SetAutoDrugHPPercent(float fraction) {
    hpPotion_.threshold = fraction;
    storePercent(kHpPotions, fraction);
}

void robotOperate::SetAutoDrugMPPercent(float fraction) {
    mpPotion_.threshold = fraction;
    storePercent(kMpPotions, fraction);
}

void robotOperate::SetHPDrugItem(int itemType) {
    hpPotion_.itemType = itemType;
    settings::setInt(kHpPotions.itemKey, itemType);
}

void robotOperate::SetMPDrugItem(int itemType) {
    mpPotion_.itemType = itemType;
    settings::setInt(kMpPotions.itemKey, itemType);
}

void robotOperate::SetSkillSingle(int skillId) {
    // The old value comes back from the exchange, so the setting is written only on a real change.
    if (std::exchange(singleSkill_, skillId) != skillId) settings::setInt(kSingleSkillKey, skillId);
}

void robotOperate::SetSkillGroup(int skillId) {
    if (std::exchange(groupSkill_, skillId) != skillId) settings::setInt(kGroupSkillKey, skillId);
}

void robotOperate::Cleanup() {
    running_ = false;
    secondsSincePotionCheck_ = 0;
    // Only the copies in memory are cleared; the settings keep the skills for the same role.
    singleSkill_ = groupSkill_ = skill::kNone;
}

void robotOperate::Tick(float dt) {
    // Turning potions off pauses the timer without resetting it. Steps of 0.5 seconds lead to a
    // check at every fourth one.
    if (drinks_) secondsSincePotionCheck_ += dt;
    if (secondsSincePotionCheck_ >= kPotionCheckSeconds) {
        // Reset to zero instead of reduced by the interval, so one long step of 7 seconds causes a
        // single check, not three.
        secondsSincePotionCheck_ = 0;
        autoDrugHPMP();
    }
    keepShieldUp();
}

void robotOperate::autoDrugHPMP() const {
    const PlayerSample& player = *PlayerPropertyMgr::Inst()->GetSample();
    drinkIfLow(kHpPotions, hpPotion_, player.hp, player.maxHp);
    drinkIfLow(kMpPotions, mpPotion_, player.mp, player.maxMp);
}

void robotOperate::postActionCompleted(uint8_t action) {
    if (!running_) return;
    autoItemPick::Inst()->PickMyItem();
    // An item on its way holds the fight back, so no attack request replaces the walk towards it.
    if (autoItemPick::Inst()->isPicking()) return;

    if (action == kActionIdle) {
        startFight();
    } else if (action == kActionWalk || action == kActionRun) {
        // On a walk to a spot on the ground, a monster in view is attacked on the way. A walk
        // towards a picked monster goes on without a new choice.
        const bool headsForGround = actorPicker::Inst()->current().kind == actorPicker::kGround;
        if (headsForGround && autoOperation::Inst()->PickOneNearestMonster() != kNoneInView) attack();
    } else if (action == kActionAttack || action == kActionSkill) {
        attack();
    }
}

void robotOperate::startFight() {
    auto& operation = *autoOperation::Inst();
    const int found = monsterName_.empty() ? operation.PickOneNearestMonster()
                                           : operation.PickOneNearestMonsterWithName(monsterName_);
    // The pick may already have changed by now, but a walk or launch under way is not replaced by
    // a new attack.
    if (found == kNoneInView || operation.state() != autoOperation::kIdle) return;
    attack();
    // The pick becomes the selected target first, because the display updated next shows the
    // selection.
    operation.ProcessTargetSelect();
    mainItemMgr::Inst()->UpdateRoleSelected();
}
