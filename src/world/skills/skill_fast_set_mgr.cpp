/*
 * Opens and folds away the panel on which the player picks a skill for a shortcut slot, and
 * separately keeps the clock of the cool-down sweeps. mountLayer has to supply the widgets first;
 * without them opening and closing do nothing. A tap on a skill button puts that skill into the
 * slot last given to setSettingSlot and has the skill bar redraw, but the shortcuts are saved only
 * when the panel closes. The sweeps advance only through updateCoolingSkill.
 */
#include "world/skills/skill_fast_set_mgr.h"

#include <array>

#include "base/format.h"
#include "base/log.h"
#include "common/kit/widget_kit.h"
#include "common/util/lookup.h"
#include "engine/action/actions.h"
#include "hud/main/main_public_panel_mgr.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_icons.h"
#include "world/skills/skill_layer_mgr.h"

using namespace engine;

namespace {

struct JobPanel {
    const char* name;
    int buttonCount;
};
// Indexed by the player's job, so the order of the rows matters. Buttons are numbered from 1 up to
// the count.
constexpr std::array<JobPanel, 3> kJobPanels{{{"WarriorPanel", 7}, {"MagePanel", 10}, {"TaoistPanel", 11}}};

constexpr Color kLockedColor{100, 100, 100};
constexpr float kFoldedDegrees = -90;
constexpr float kTurnSeconds = 0.3f;

Ref<Action> turnTo(float degrees) {
    return act::eased(Ease::BackInOut, act::rotateTo(kTurnSeconds, degrees));
}

// The lock covers the button and takes its taps.
void setUnlocked(Widget& button, bool unlocked) {
    button.setColor(unlocked ? kWhite : kLockedColor);
    Widget* lock = button.getChild("lock");
    lock->setTouchable(true);
    lock->setVisible(!unlocked);
}

void showMask(Widget& mask, bool shown) {
    mask.setTouchable(shown);
    mask.setVisible(shown);
}

}  // namespace

SkillFastSetMgr* SkillFastSetMgr::inst() {
    return base::singleton<SkillFastSetMgr>();
}

// All job panels start hidden; fillJobPanel later shows the one for the player's job.
void SkillFastSetMgr::mountLayer(Node* host) {
    if (!host) return;
    maskPanel_ = host->get("maskPanel");
    maskPanel_->onTap([this] { closeSkillFastLayer(); });
    maskPanel_->setColor(kRed);
    showMask(*maskPanel_.get(), false);

    fastPanel_ = host->get<Node>("skillfastpanel");
    fastPanel_->setVisible(false);
    for (const JobPanel& panel : kJobPanels) fastPanel_->get(panel.name)->setVisible(false);
}

// Stays true while the panel folds away, because it is hidden only at the end of that turn.
bool SkillFastSetMgr::isPanelVisible() const {
    return fastPanel_ && fastPanel_->isVisible();
}

void SkillFastSetMgr::openSkillFastLayer() {
    if (!fastPanel_ || !maskPanel_) return;
    MainPublicPanelMgr::Inst()->SetLayerUIVisible(false);
    fillJobPanel(PlayerPropertyMgr::Inst()->GetSample()->job);
    showMask(*maskPanel_.get(), true);
    fastPanel_->setVisible(true);
    // Ends a fold still in progress, whose final hide would otherwise make the newly opened panel
    // vanish. Its closeSelectEffect call is dropped as well.
    fastPanel_->stopAllActions();
    fastPanel_->setRotation(kFoldedDegrees);
    fastPanel_->run(turnTo(0));
}

void SkillFastSetMgr::closeSkillFastLayer() {
    if (!fastPanel_ || !maskPanel_) return;
    base::logDebug("-->closeSkillFastLayer");
    showMask(*maskPanel_.get(), false);
    fastPanel_->stopAllActions();
    fastPanel_->run(act::sequence(
        {turnTo(kFoldedDegrees), act::hide(), act::call([this] { skillBar_.closeSelectEffect(); })}));
    // chooseSkill sets shortcuts without saving them, so this one call stores all choices made
    // while the panel was open.
    SkillLayerMgr::Inst()->SaveShortcut();
    MainPublicPanelMgr::Inst()->SetLayerUIVisible(true);
}

// The layout gives each button its skill as its tag.
void SkillFastSetMgr::fillJobPanel(int job) {
    // A job without a row leaves the panels as they are.
    if (job < 0 || job >= std::ssize(kJobPanels)) return;
    Widget* panel = fastPanel_->get(kJobPanels[job].name);
    for (int number = 1; number <= kJobPanels[job].buttonCount; ++number) {
        auto* button = panel->find<Button>(numbered("skill_btn", number));
        if (!button) continue;
        const std::string icon = skillButtonIconPath(button->tag());
        button->setNormalImage(icon);
        button->setDisabledImage(icon);
        button->onTap([this](Widget& sender) { chooseSkill(sender.tag()); });
        setUnlocked(*button, SkillLayerMgr::Inst()->isActiveSkill(button->tag()));
        if (number == 1) firstButton_ = button;
    }
    // Has to follow the loop, which sets the first button's lock like the others'; here the lock
    // is set again according to the slot being filled.
    switchShortCutPanel();
    panel->setVisible(true);
}

void SkillFastSetMgr::switchShortCutPanel() {
    if (firstButton_) setUnlocked(*firstButton_.get(), settingSlot_ == SkillLayerMgr::kMainSlot);
}

// The bar is redrawn even when SetShortcut turns the skill down.
void SkillFastSetMgr::chooseSkill(int skillId) {
    base::logDebug(base::format("-->BtnCallBack, tag = %d", skillId));
    SkillLayerMgr::Inst()->SetShortcut(settingSlot_, skillId, false);
    skillBar_.updateShortcuts();
}

void SkillFastSetMgr::insertCoolingSkillFromMap(int skillId) {
    const auto& skills = *SkillLayerMgr::Inst();
    // The plain attack has no sweep of its own: so short an entry ends at the next update.
    const bool isNewPlainAttack = skillId == skill::kPlainAttack && !isCoolSkill(skillId);
    // 1200 ms becomes 1.2, which a frame of 16 ms already exceeds.
    const float coolDown = isNewPlainAttack ? static_cast<float>(skills.plainAttackCooldown()) / 1000
                                            : skills.GetSkillCDByID(skillId);
    // Replaces an entry that is still running, so its sweep starts again from 0.
    coolingSkills_[skillId] = {.skillId = skillId, .coolDownMs = coolDown};
}

// dt is in seconds. Finished entries are erased after the loop, since erasing inside it would
// invalidate its iterator.
void SkillFastSetMgr::updateCoolingSkill(float dt) {
    for (auto& [skillId, cooling] : coolingSkills_) cooling.elapsedMs += dt * 1000;
    std::erase_if(coolingSkills_,
                  [](const auto& entry) { return entry.second.elapsedMs >= entry.second.coolDownMs; });
}

// Null when the skill has no running sweep. The pointer holds only until the entry is erased.
const SkillFastSetMgr::CoolingSkill* SkillFastSetMgr::getCoolingSkill(int skillId) const {
    return findOrNull(coolingSkills_, skillId);
}
