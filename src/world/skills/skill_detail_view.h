// The right half of the skill window: one skill's descriptions, and what learning or raising it takes.
#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"

class actorSequenceFrameAnim;
struct SkillStanding;

// A member of the window whose widgets it is given.
class SkillDetailView {
public:
    void bind(engine::Widget& page);
    void UpdateView(const SkillStanding& skill);
    // For a job without skills.
    void showNothing();
    void PlayLevelUpAni();

    // Without its line feeds, unless it starts with one.
    static std::string StrReplace(std::string_view text);

private:
    void showRequirements(const SkillStanding& skill);
    void showDescriptions(const SkillStanding& skill);
    void IsBaseLevel(bool atTop);
    void IsLearingOrUpdown(bool boughtWithPoints);
    engine::Text& text(std::string_view name) const;

    engine::Widget* root_ = nullptr;
    actorSequenceFrameAnim* levelUpAnim_ = nullptr;
};
