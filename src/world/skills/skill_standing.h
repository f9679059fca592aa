// How far the main player has come with one skill of its job, in the words of the skill window.
#pragma once

#include <string>

#include "common/tables/skill_info_mgr.h"
#include "engine/fwd.h"
#include "world/skills/skill_protocol.h"

struct SkillStanding {
    explicit SkillStanding(const SkillInfoMgr::SkillInfo& skill);

    bool isBoughtWithPoints() const { return info.isStream == 1; }
    bool isAtTop() const;
    // Of the requirements: 0 for learning it, else the level that raising it gives.
    int nextStep() const { return learned ? level + 1 : 0; }
    // What the first description of a skill that is bought with points holds.
    int listedPrice() const;
    // Held and needed.
    std::string pointsText() const;
    void showLevel(engine::Text& label) const;

    const SkillInfoMgr::SkillInfo& info;
    const skill::Rules* rules;  // null when the server has none; the skill then counts as not learned
    bool learned = false;
    int level = 0;
};
