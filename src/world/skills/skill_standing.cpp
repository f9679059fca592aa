/*
 * Joins the table's entry for a skill with the server's rules and the learned record. learned and
 * level are copied when it is made, while info and rules point into the tables, so a standing is
 * for use at once and must not outlive them.
 */
#include "world/skills/skill_standing.h"

#include "base/text.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "engine/ui/text.h"
#include "world/skills/skill_layer_mgr.h"

namespace {

constexpr int kTopLevel = 4;
constexpr int kNotLearnedText = 6;
constexpr engine::Color kLearnedColor{239, 175, 85};

}  // namespace

SkillStanding::SkillStanding(const SkillInfoMgr::SkillInfo& skill)
    : info(skill), rules(findOrNull(SkillLayerMgr::Inst()->GetSkillInfo(), skill.id)) {
    const auto* record = rules ? SkillLayerMgr::Inst()->FindExpById(skill.id) : nullptr;
    learned = record;
    level = record ? record->level : 0;
}

bool SkillStanding::isAtTop() const {
    return level >= kTopLevel;
}

int SkillStanding::listedPrice() const {
    return base::toInt(info.levels[0].desc);
}

std::string SkillStanding::pointsText() const {
    // A skill learned at level 2 asks for step 3. Without rules the table's price stands in.
    return base::format("%d/%d", SkillLayerMgr::Inst()->skillPoints(),
                        rules ? rules->pointsFor(nextStep()) : listedPrice());
}

void SkillStanding::showLevel(engine::Text& label) const {
    // Levels count from 0, so level 0 reads LV.1 and kTopLevel reads LV.5.
    label.setText(learned ? base::format("LV.%d", level + 1) : tr(kNotLearnedText));
    label.setColor(learned ? kLearnedColor : engine::kRed);
}
