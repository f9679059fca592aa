// The skill bar: five shortcut buttons and the noble skill's. It launches skills, keeps the one that waits
// for a tap on the map, and opens the quick-set panel on a long press.
#pragma once

#include <array>
#include <optional>

#include "hud/main/hud_kit.h"
#include "hud/main/skill_button.h"

class actorSequenceFrameAnim;

class MainSkills : public HudWidget {
public:
    static constexpr int kNoSkill = SkillButton::kNoSkill;
    // Sent through engine::events with a bool: whether the buttons launch skills.
    static constexpr const char* kStateEvent = "skill_state";

    using HudWidget::HudWidget;

    bool init() override;
    void update(float dt) override;

    void UpdateSkillShortcut();
    void SetSkillCDByID(int skillId);
    void SetSkillPublicCD();
    // State 1 shows the noble skill's button, which then has to cool down once; 0 hides it.
    void ActivateNobleSkill(int state, int skillId);
    void CloseSelectEffect();

    // A skill that is aimed by a tap is given for as long as it is armed; any other only once.
    int GetRequiredSkillID();
    void SetRequiredSkillID(int skillId);
    void LaunchRequiredSkillID();

    // A list of the learned skills for the button that was pressed last.
    void OpenShotcutPanel();
    void CloseShotcutPanel();
    bool isShortcutPanelOpen() const { return static_cast<bool>(shortcutPanel_); }
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    static constexpr int kSlotCount = 5;
    static constexpr int kLargeSlot = 4;
    static constexpr int kNoSlot = -1;

    enum class Mark { Armed, BeingSet };

    void buildSlot(int slot);
    void SetSkillCD(SkillButton& button);
    void SetShortcutCallBack(int skillId);
    void CleanShortcutCallBack();
    void skillButtonCallBack(int slot, engine::TouchEvent event);
    void onSlotTapped(int slot);
    void skillButtonCallBackN();
    void launchAtTarget();
    void advanceLongPress(float dt);
    void beginSetting(int slot);
    // Hides the frames of the other slots.
    void markSlot(int slot, Mark mark);

    std::array<SkillButton, kSlotCount> buttons_;
    std::array<actorSequenceFrameAnim*, kSlotCount> selectFrames_{};
    SkillButton noble_;
    actorSequenceFrameAnim* nobleAnim_ = nullptr;
    base::Weak<engine::Node> shortcutPanel_;

    int heldIndex_ = kNoSlot;
    std::optional<float> pressTime_;
    int requiredSkill_ = kNoSkill;
    bool armed_ = false;
    bool enabled_ = true;
};
