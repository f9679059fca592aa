/*
 * Keeps the target frame in step with the selection held by autoOperation. UpdateRoleSelected
 * reads that selection, fills the frame through showTarget and moves the ring to the chosen actor.
 * From then on a timer polls health, and when the target can no longer be found it calls
 * CancelSelect, which clears the selection and hides the frame. Name, level and owner are copied
 * when the target is shown, so only health stays live.
 */
#include "hud/main/main_role_select.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/ui_paths.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "platform/crash_log.h"
#include "world/actors/actor_manager.h"
#include "world/actors/monster_manager.h"
#include "world/actors/player_manager.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/auto/auto_operation.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kMonsterPortrait = 999;
constexpr float kMonsterPortraitScale = 0.75f;
constexpr int kMaxShownLevel = 200;
constexpr int kOwnerText = 51200;
constexpr const char* kHpKey = "UpdateHp";
constexpr float kHpInterval = 0.1f;
constexpr int kEffectZ = -10;
constexpr int kEffectTag = 10;

}  // namespace

bool MainRoleSelect::init() {
    face_ = host().get<Image>("face");
    nameText_ = host().get<Text>("name");
    levelText_ = host().get<Text>("level");
    hpBar_ = host().get<Bar>("hp_bar");
    ownerBg_ = host().get("belong_bg");
    ownerText_ = host().get<Text>("belong_text");

    face_->onTap([this] { RoleSelectedCallBack(); });
    ownerText_->onTap([this] { OwnerCallBack(); });
    host().get("btn_cancel")->onTap([this] { CloseBtnCallBack(); });
    host().setVisible(false);
    return true;
}

void MainRoleSelect::UpdateRoleSelected() {
    const actorPicker::Pickable target = autoOperation::Inst()->selectedTarget();
    if (target.isTarget()) {
        showTarget(target);
        moveSelectEffect(target);
    } else if (target.kind == actorPicker::kNone && selectEffect_) {
        // Only detached: the reference keeps the ring alive for the next target. A selection that
        // is neither a target nor kNone leaves frame and ring as they are.
        selectEffect_->removeFromParent();
    }
}

void MainRoleSelect::showTarget(const actorPicker::Pickable& target) {
    const actorManager& actors = *actorManager::Inst();
    if (target.kind == actorPicker::kMonster) {
        const auto* monster = actors.GetActor<gameActorMonster>(target.id);
        // The actor may be gone already. The frame then keeps what it showed before.
        if (!monster) return;
        showActor(*monster, roleIconPath(kMonsterPortrait, kMonsterPortrait), kMonsterPortraitScale);
        showOwner(monster);
    } else if (const auto* player = actors.GetActor<gameActorPlayer>(target.id)) {
        showActor(*player, roleIconPath(player->secondValue(), player->variant()), 1);
        showOwner(nullptr);
    } else {
        if (const gameActor* other = actors.GetActor(target.id))
            platform::crashLog("UpdateRoleSelected - actor type was changed",
                               std::to_string(other->GetType()));
        return;
    }
    // Has to be set before targetHpPercent, which reads it. A target out of view starts at 0, and
    // the next poll cancels it.
    target_ = target;
    hpBar_->setPercent(targetHpPercent().value_or(0));
    host().setVisible(true);
    schedule(kHpKey, kHpInterval, [this](float) { updateRoleHP(); });
}

void MainRoleSelect::showActor(const MovingActor& actor, const std::string& portrait, float portraitScale) {
    targetName_ = actor.GetName();
    // On activity maps the name is cut at the first bracket, so "Rin(7)" becomes "Rin". Without a
    // bracket, find returns npos and the whole name stays.
    if (PlayerPropertyMgr::Inst()->mapRules().isActivityMap)
        targetName_ = targetName_.substr(0, targetName_.find('('));
    targetLevel_ = actor.GetLevel();

    face_->setImage(imageOr(portrait, ""));
    face_->setScale(portraitScale);
    nameText_->setText(targetName_);
    levelText_->setText(std::to_string(targetLevel_));
    // A level outside 1 to 200 is hidden, though targetLevel_ still holds it.
    levelText_->setVisible(targetLevel_ >= 1 && targetLevel_ <= kMaxShownLevel);
}

void MainRoleSelect::showOwner(const gameActorMonster* monster) {
    const bool owned = monster && monster->ownerId() != gameActorMonster::kNoOwner;
    ownerBg_->setVisible(owned);
    ownerText_->setVisible(owned);
    if (!owned) return;
    ownerName_ = monster->ownerName();
    ownerText_->setText(tr(kOwnerText, ownerName_));
}

void MainRoleSelect::moveSelectEffect(const actorPicker::Pickable& target) {
    const gameActor* actor = actorManager::Inst()->GetActor(target.id);
    if (!actor) return;
    // One ring is created on first use and then moved from target to target.
    if (!selectEffect_) selectEffect_ = actorSequFrameAnimManager::Inst()->CreateSFXAnim(kSfxTarget);
    // The ring is already on this actor, so a repeated update does not restart its animation.
    if (selectEffect_->parent() == actor->GetNode()) return;
    actor->GetNode()->addChild(selectEffect_, kEffectZ, kEffectTag);
    selectEffect_->Stop();
    selectEffect_->Play();
}

std::optional<float> MainRoleSelect::targetHpPercent() const {
    if (target_.kind == actorPicker::kPlayer) {
        // A player out of view falls through to the empty result; the monsters are not searched
        // for that id.
        if (const auto* player = playerManager::Inst()->FindOnePlayerInCurrViewFieldById(target_.id))
            return percentOf(player->hp(), player->maxHp());
    } else if (const auto* monster = monsterManager::Inst()->FindOneMonsterInCurrViewFieldById(target_.id)) {
        // The ratio is scaled to the bar's percent, so 0.35 becomes 35.
        return monster->hpRatio() * 100;
    }
    return std::nullopt;
}

void MainRoleSelect::updateRoleHP() {
    if (const auto percent = targetHpPercent())
        hpBar_->setPercent(*percent);
    else
        CancelSelect();
}

// The order matters: the selection is cleaned up before UpdateRoleSelected reads it again, since a
// target still selected there would reopen the frame and restart the timer.
void MainRoleSelect::CancelSelect() {
    target_ = {};
    targetName_.clear();
    host().setVisible(false);
    unschedule(kHpKey);
    autoOperation::Inst()->CleanupTargetSelect(false);
    UpdateRoleSelected();
}

void MainRoleSelect::CloseBtnCallBack() {
    autoOperation::Inst()->CleanupTargetSelect(true);
    CancelSelect();
}

void MainRoleSelect::RoleSelectedCallBack() const {
    if (hud::isMainActivityRunning()) return showHint(tr(hud::kNotOnThisMapText));
    // Tapping the portrait of a monster does nothing here, as the menu is for players only.
    if (target_.kind == actorPicker::kPlayer) hud::openPlayerMenu(target_.id, targetName_, *face_);
}

// The owner is known by name alone, so it can be targeted only while in view. The player's own
// name is ignored.
void MainRoleSelect::OwnerCallBack() const {
    if (ownerName_ == PlayerPropertyMgr::Inst()->playerName()) return;
    if (const auto* owner = playerManager::Inst()->FindOnePlayerInCurrViewFieldByName(ownerName_))
        hud::targetPlayer(owner->GetID());
}
