/*
 * Runs the skill buttons: their cool-downs, the long press that sets a slot, and the launch of a
 * skill. A tap goes through onSlotTapped to SetRequiredSkillID and LaunchRequiredSkillID, which
 * fires at once, looks for a target, or leaves the skill armed until GetRequiredSkillID is asked
 * for it. SkillFastSetMgr keeps the cool-downs by skill, while the buttons only display them, so a
 * skill can change slots midway. update switches itself off when idle, so whatever starts a
 * cool-down or a press has to switch it on again.
 */
#include "hud/main/main_skills.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/events.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/shortcut_picker.h"
#include "world/actors/actor_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/animation/window_anims.h"
#include "world/auto/auto_operation.h"
#include "world/skills/skill_fast_set_mgr.h"
#include "world/skills/skill_ids.h"
#include "world/skills/skill_layer_mgr.h"

using namespace engine;

namespace {

// A tap only arms these skills and launches nothing.
constexpr std::array kTapTargetSkills{15, 19, 21, 22, 29, 33, 77};
// These launch at once, with an empty target and cell 0.
constexpr std::array kUntargetedSkills{2, 8, 18, 24, 30, 31, 46, 48, 76, 78, 101, 102, 103};
constexpr int kFirstNobleSkill = 101;
constexpr int kNobleAnimCount = 3;

enum AnimId { kFirstNobleAnim = 1030, kSelectAnim = 1501, kLargeSelectAnim = 1502 };
enum TextId { kCannotLaunch = 49, kNoTarget = 990000 };
enum NobleState { kNobleOff = 0, kNobleOn = 1 };

constexpr int kFrameZ = 100;
constexpr int kPickerZ = 4;
constexpr float kNobleRise = 30;
constexpr float kLongPressSeconds = 0.8f;
constexpr float kMillisecondsPerSecond = 1000;

bool isAmong(int skillId, const auto& skills) {
    return std::ranges::find(skills, skillId) != skills.end();
}

float coolDownOf(int skillId) {
    return SkillLayerMgr::Inst()->GetSkillCDByID(skillId);
}

// The selected target, or else the nearest monster, which becomes the selected one.
const gameActor* acquireTarget() {
    auto* play = autoOperation::Inst();
    if (play->selectedTarget().isTarget()) {
        actorPicker::Inst()->Assign(play->selectedTarget());
    } else {
        play->PickOneNearestMonster();
        play->ProcessTargetSelect();
        mainItemMgr::Inst()->UpdateRoleSelected();
    }
    // Read again after the search, which may have found nothing. The result is also null when the
    // selected actor no longer exists.
    const actorPicker::Pickable& target = play->selectedTarget();
    return target.isTarget() ? actorManager::Inst()->GetActor(target.id) : nullptr;
}

}  // namespace

bool MainSkills::init() {
    for (int slot = 0; slot < kSlotCount; ++slot) buildSlot(slot);

    // The noble button's number follows the last slot's, so the layout needs one button more than
    // there are slots.
    Widget* noble = host().get(numbered("skill_button_", kSlotCount));
    noble_.attach(*noble, false);
    noble->onTap([this] { skillButtonCallBackN(); });
    noble->setVisible(false);
    noble->setY(noble->position().y + kNobleRise);

    SkillFastSetMgr::inst()->setSkillBar({.updateShortcuts = guarded([this] { UpdateSkillShortcut(); }),
                                          .closeSelectEffect = guarded([this] { CloseSelectEffect(); })});
    events::listen(*this, kStateEvent, [this](const std::any& value) {
        // A payload that is not a bool is ignored and leaves the buttons as they were.
        if (const bool* enabled = std::any_cast<bool>(&value)) enabled_ = *enabled;
    });
    setTouchable(true);
    setSwallowTouches(true);
    return true;
}

void MainSkills::buildSlot(int slot) {
    const bool large = slot == kLargeSlot;
    Widget* button = host().get(numbered("skill_button_", slot));
    button->onTouch([this, slot](Widget&, TouchEvent event) { skillButtonCallBack(slot, event); });
    button->setVisible(true);
    buttons_[slot].attach(*button, large);

    auto* frame = selectFrames_[slot] =
        addLoopingAnim(*button, large ? kLargeSelectAnim : kSelectAnim, kFrameZ);
    frame->setName("select_frame");
    frame->setPosition(buttons_[slot].faceCentre());
    frame->setVisible(false);
}

void MainSkills::UpdateSkillShortcut() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SkillButton& button = buttons_[slot];
        button.setSkill(SkillLayerMgr::Inst()->GetShortcut(slot));
        // A skill still cooling resumes where it stood: with 8000 ms in total and 3000 elapsed,
        // 5000 are left in its new slot.
        if (const auto* cooling = SkillFastSetMgr::inst()->getCoolingSkill(button.skillId())) {
            button.startCooling(cooling->coolDownMs, cooling->elapsedMs);
            setUpdateEnabled(true);
        } else {
            button.stopCooling();
        }
    }
    // The armed skill may have left its slot, so any pending request is dropped.
    SetRequiredSkillID(kNoSkill);
}

// --- Cool-downs

void MainSkills::SetSkillCDByID(int skillId) {
    SkillFastSetMgr::inst()->insertCoolingSkillFromMap(skillId);
    // The entry has to run down even when no button shows it.
    setUpdateEnabled(true);
    // The plain attack has no sweep of its own here; it puts the shared one on the buttons.
    if (skillId == skill::kPlainAttack) return SetSkillPublicCD();
    for (SkillButton& button : buttons_) {
        if (!button.isCooling() && button.skillId() == skillId) return SetSkillCD(button);
    }
    if (noble_.skillId() == skillId) SetSkillCD(noble_);
}

void MainSkills::SetSkillCD(SkillButton& button) {
    // The skill's own cool-down starts first. SetSkillPublicCD passes over buttons that are
    // cooling, so the shared one cannot replace it.
    button.startCooling(coolDownOf(button.skillId()));
    SetSkillPublicCD();
}

void MainSkills::SetSkillPublicCD() {
    // Seconds where the sweep counts milliseconds, so it is over by the next frame.
    const float duration =
        static_cast<float>(SkillLayerMgr::Inst()->plainAttackCooldown()) / kMillisecondsPerSecond;
    for (SkillButton& button : buttons_) {
        // Empty slots get no sweep, and a button already cooling keeps its own.
        if (!button.isCooling() && button.skillId() != kNoSkill) button.startCooling(duration);
    }
    setUpdateEnabled(true);
}

void MainSkills::ActivateNobleSkill(int state, int skillId) {
    if (state == kNobleOff) noble_.widget().setVisible(false);
    // States other than off and on change nothing.
    if (state != kNobleOn) return;
    noble_.widget().setVisible(true);
    if (nobleAnim_) nobleAnim_->removeFromParent();
    // Picks one of three animations in turn: skill 103 gives 2 and animation 1032, while 104 wraps
    // round to 1030. The max keeps ids below 101 from giving a negative remainder.
    const int variant = (std::max(skillId, kFirstNobleSkill) - kFirstNobleSkill) % kNobleAnimCount;
    nobleAnim_ = addLoopingAnim(noble_.widget(), kFirstNobleAnim + variant, kFrameZ);
    nobleAnim_->setName("ready_anim");
    // Stays hidden until update finds the cool-down over. A noble skill therefore starts out
    // cooling, not ready.
    nobleAnim_->setVisible(false);
    noble_.setSkill(skillId);
    noble_.startCooling(coolDownOf(skillId));
    setUpdateEnabled(true);
}

void MainSkills::update(float dt) {
    auto* quickSet = SkillFastSetMgr::inst();
    quickSet->updateCoolingSkill(dt);
    // The frame time is in seconds, the buttons count milliseconds.
    for (SkillButton& button : buttons_) button.advance(dt * kMillisecondsPerSecond);
    noble_.advance(dt * kMillisecondsPerSecond);
    if (nobleAnim_) nobleAnim_->setVisible(!noble_.isCooling());
    advanceLongPress(dt);

    const bool cooling = quickSet->haveCoolSkill() || noble_.isCooling() ||
                         std::ranges::any_of(buttons_, &SkillButton::isCooling);
    // A press in progress also keeps the updates going, since the long press is timed here.
    if (!cooling && !pressTime_) setUpdateEnabled(false);
}

// --- Pressing

void MainSkills::skillButtonCallBack(int slot, TouchEvent event) {
    if (event == TouchEvent::Moved) return;
    // Ended and cancelled touches both stop the timing. heldIndex_ is kept, because the skill list
    // uses it after the finger is up.
    pressTime_.reset();
    if (event == TouchEvent::Began) {
        pressTime_ = 0;
        heldIndex_ = slot;
        setUpdateEnabled(true);
    } else if (event == TouchEvent::Ended) {
        onSlotTapped(slot);
    }
}

void MainSkills::onSlotTapped(int slot) {
    auto* quickSet = SkillFastSetMgr::inst();
    // With the quick-set panel open, a tap chooses the slot to set and launches nothing. This
    // comes before the enabled_ check, so slots can be set while launching is off.
    if (quickSet->isPanelVisible()) {
        if (quickSet->settingSlot() == kNoSlot) return;
        beginSetting(slot);
        return quickSet->switchShortCutPanel();
    }
    const SkillButton& button = buttons_[slot];
    if (button.skillId() == kNoSkill || button.isCooling() || !enabled_) return;
    SetRequiredSkillID(button.skillId());
    LaunchRequiredSkillID();
    // Only a skill that waits for its target is still armed after the launch call.
    if (armed_) markSlot(slot, Mark::Armed);
}

void MainSkills::skillButtonCallBackN() {
    if (!enabled_ || noble_.skillId() == kNoSkill || noble_.isCooling()) return;
    SetRequiredSkillID(noble_.skillId());
    LaunchRequiredSkillID();
}

void MainSkills::advanceLongPress(float dt) {
    if (!pressTime_) return;
    *pressTime_ += dt;
    if (*pressTime_ < kLongPressSeconds || SkillFastSetMgr::inst()->isPanelVisible()) return;
    // Cleared so that one press opens the panel only once.
    pressTime_.reset();
    // The slot comes first, because the panel offers the plain attack for the large button only.
    beginSetting(heldIndex_);
    SkillFastSetMgr::inst()->openSkillFastLayer();
}

void MainSkills::beginSetting(int slot) {
    SkillFastSetMgr::inst()->setSettingSlot(slot);
    markSlot(slot, Mark::BeingSet);
}

void MainSkills::markSlot(int slot, Mark mark) {
    // Clearing every frame first leaves at most one slot marked.
    CloseSelectEffect();
    const bool setting = mark == Mark::BeingSet;
    actorSequenceFrameAnim& frame = *selectFrames_[slot];
    // The suffixes combine: the large slot being set uses skill_range_select_b2, a small armed one
    // plain skill_range_select.
    frame.setImage(uiImage(
        base::format("main_ui/skill_range_select%s%s", slot == kLargeSlot ? "_b" : "", setting ? "2" : "")));
    frame.setColor(setting ? kGreen : kWhite);
    frame.setVisible(true);
}

void MainSkills::CloseSelectEffect() {
    for (actorSequenceFrameAnim* frame : selectFrames_) frame->setVisible(false);
}

// --- Launching

void MainSkills::SetRequiredSkillID(int skillId) {
    const bool wasArmed = armed_;
    // A second tap on the same armed skill disarms it. Tapping 15 arms it, 15 again disarms, and
    // 19 in place of the second 15 arms 19 instead.
    armed_ = isAmong(skillId, kTapTargetSkills) && !(wasArmed && skillId == requiredSkill_);
    // While the quick-set panel shows, the frame marks the slot being set instead.
    if (wasArmed && !armed_ && !SkillFastSetMgr::inst()->isPanelVisible()) CloseSelectEffect();
    requiredSkill_ = skillId;
}

int MainSkills::GetRequiredSkillID() {
    // An armed skill is handed out without being used up, so it can be asked for repeatedly.
    if (armed_) return requiredSkill_;
    const int skillId = std::exchange(requiredSkill_, kNoSkill);
    // Any other request is taken once and cleared. A skill that was disarmed by a second tap is
    // still stored, and this turns it into kNoSkill.
    return isAmong(skillId, kTapTargetSkills) ? kNoSkill : skillId;
}

void MainSkills::LaunchRequiredSkillID() {
    if (isAmong(requiredSkill_, kTapTargetSkills)) return;
    if (isAmong(requiredSkill_, kUntargetedSkills))
        autoOperation::Inst()->InputLaunchSkill(GetRequiredSkillID(), {}, 0);
    else
        launchAtTarget();
}

void MainSkills::launchAtTarget() {
    // Taken before the checks, so a launch refused below leaves no request behind.
    const int skillId = GetRequiredSkillID();
    // May change the selection, which is why the launch reads selectedTarget afterwards.
    const gameActor* target = acquireTarget();
    if (!target) return showHint(tr(kNoTarget));
    if (!SkillLayerMgr::Inst()->IsAbleToLaunch(skillId)) return showHint(tr(kCannotLaunch));
    auto* play = autoOperation::Inst();
    play->InputLaunchSkill(skillId, play->selectedTarget(), target->cell().packed());
}

// --- The list of skills in the bar

void MainSkills::OpenShotcutPanel() {
    CloseShotcutPanel();
    std::vector<int> learned;
    for (const auto& record : SkillLayerMgr::Inst()->learnedSkills()) learned.push_back(record.id);
    if (learned.empty() || heldIndex_ == kNoSlot) return;
    const auto choose = [this](std::optional<int> skillId) {
        // An empty choice from the picker clears the slot.
        skillId ? SetShortcutCallBack(*skillId) : CleanShortcutCallBack();
    };
    shortcutPanel_ = host().addChild(make<ShortcutPicker>(learned, choose), kPickerZ);
    shortcutPanel_->setPosition(buttons_[heldIndex_].widget().position());
}

void MainSkills::SetShortcutCallBack(int skillId) {
    // Goes to the slot pressed last, so a press on another button while the picker is open changes
    // where the skill lands.
    SkillLayerMgr::Inst()->SetShortcut(heldIndex_, skillId, false);
    UpdateSkillShortcut();
}

void MainSkills::CleanShortcutCallBack() {
    SkillLayerMgr::Inst()->CleanShortcut(heldIndex_);
    UpdateSkillShortcut();
}

void MainSkills::CloseShotcutPanel() {
    if (shortcutPanel_) shortcutPanel_->removeFromParent();
    // Dropping the reference marks the picker as closed, which onTouchBegan relies on.
    shortcutPanel_.reset();
}

bool MainSkills::onTouchBegan(const Touch& touch) {
    // Claims only touches outside an open picker; those on it are left to the picker itself.
    return shortcutPanel_ && !shortcutPanel_->hitTest(touch.position);
}
