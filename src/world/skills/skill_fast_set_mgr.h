// The panel that a long press on the skill bar opens to fill a slot, and the record of running cool-down
// sweeps, from which the bar resumes them after a redraw.
#pragma once

#include <functional>
#include <map>

#include "base/lifetime.h"
#include "engine/fwd.h"

class SkillFastSetMgr {
public:
    struct CoolingSkill {
        int skillId = 0;
        float coolDownMs = 0;
        float elapsedMs = 0;
    };

    // What the panel has the skill bar do.
    struct SkillBar {
        std::function<void()> updateShortcuts = [] {};
        std::function<void()> closeSelectEffect = [] {};
    };

    static SkillFastSetMgr* inst();

    // `host` holds "maskPanel" and "skillfastpanel"; null does nothing.
    void mountLayer(engine::Node* host);
    void setSkillBar(SkillBar bar) { skillBar_ = std::move(bar); }
    // -1 until one has been set.
    int settingSlot() const { return settingSlot_; }
    void setSettingSlot(int slot) { settingSlot_ = slot; }
    bool isPanelVisible() const;
    void openSkillFastLayer();
    void closeSkillFastLayer();
    // Call it after a change of the slot: only the large button may take the plain attack.
    void switchShortCutPanel();

    void insertCoolingSkillFromMap(int skillId);
    void removeCoolingSkillFromMap(int skillId) { coolingSkills_.erase(skillId); }
    void updateCoolingSkill(float dt);
    bool haveCoolSkill() const { return !coolingSkills_.empty(); }
    bool isCoolSkill(int skillId) const { return coolingSkills_.contains(skillId); }
    const CoolingSkill* getCoolingSkill(int skillId) const;

private:
    void fillJobPanel(int job);
    void chooseSkill(int skillId);

    std::map<int, CoolingSkill> coolingSkills_;
    int settingSlot_ = -1;
    SkillBar skillBar_;
    base::Weak<engine::Widget> maskPanel_;
    base::Weak<engine::Node> fastPanel_;
    base::Weak<engine::Widget> firstButton_;
};
