// The skill window's second page: choose a learned skill, then the shortcut slot to put it in.
#pragma once

#include "engine/fwd.h"
#include "world/skills/skill_ids.h"

// A member of the window whose widgets it is given.
class SkillShortcutPage {
public:
    void bind(engine::Widget& page);
    // Rebuilds the grid of learned skills.
    void UpdateSetting();
    void UpdateSCIcon();

private:
    void choose(int skillId);
    void SetSCCallBack(int slot) const;

    engine::Widget* page_ = nullptr;
    engine::ScrollView* grid_ = nullptr;
    engine::Widget* cellModel_ = nullptr;
    int settingSkill_ = skill::kNone;
};
