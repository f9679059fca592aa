// The skill window: the skills of the main player's job on one page, the shortcut slots on the other.
#pragma once

#include "common/kit/row_list.h"
#include "engine/scene/node.h"
#include "world/skills/skill_detail_view.h"
#include "world/skills/skill_shortcut_page.h"

class SkillNewLayer : public engine::Layer {
public:
    bool init() override;

    void UpdateSCIcon() { shortcuts_.UpdateSCIcon(); }
    // Redraws the rows, and shows that skill in detail, or without `keep` the chosen one.
    void UpdateInger(bool keep, int skillId);
    void PlayLevelUpAni() { detail_.PlayLevelUpAni(); }

private:
    void bindButtons();
    void showPage(bool shortcuts);
    void UpdateListView();
    void showSkill(int skillId);

    engine::Widget* root_ = nullptr;
    RowList rows_;
    SkillDetailView detail_;
    SkillShortcutPage shortcuts_;
    int currentSkill_ = skill::kNone;
};
