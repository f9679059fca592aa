/*
 * Fills the detail half of the skill window from a SkillStanding. bind must run first, because it
 * looks up the root widget and creates the level-up animation that the other methods use.
 * UpdateView then writes icon, name and descriptions, and goes on to the requirements only when
 * the skill can still rise. Skill points come from SkillLayerMgr and the player's level from
 * PlayerPropertyMgr at each update, so a change in either shows only after another call.
 */
#include "world/skills/skill_detail_view.h"

#include <algorithm>

#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_icons.h"
#include "world/skills/skill_layer_mgr.h"
#include "world/skills/skill_standing.h"

using namespace engine;

namespace {

constexpr int kRaiseText = 30702;
constexpr int kLearnText = 30703;
constexpr int kLevelUpAnimation = 507;
constexpr int kAnimationZ = 999;
constexpr Color kMetColor{72, 255, 0};

// Shown only while a next level exists. IsBaseLevel switches them together, so a new control of
// that kind belongs in this list.
constexpr std::array kRaiseControls{"chose_skill_name_1_2",
                                    "chose_skill_name_1_3",
                                    "chose_skill_name_1_4",
                                    "page",
                                    "lv",
                                    "chose_image_3",
                                    "exp",
                                    "cur_slider",
                                    "learing",
                                    "skill_level",
                                    "player_level",
                                    "dialogua_2",
                                    "skill_exp"};

// A level past the end gives the last entry: with 4 entries, level 4 reads index 3. The table must
// hold at least one entry.
const SkillInfoMgr::Level& levelOf(const SkillStanding& skill, int level) {
    return skill.info.levels[std::min<size_t>(level, skill.info.levels.size() - 1)];
}

// Learning is all or nothing, so its bar is either empty or full.
float progressOf(const SkillStanding& skill) {
    const int held = SkillLayerMgr::Inst()->skillPoints();
    // Truncated, so that 99.6 percent shows as 99 and does not pass for a full bar.
    if (skill.learned) return std::trunc(percentOf(held, skill.rules->pointsFor(skill.nextStep())));
    // Without the test for a positive price, a price of 0 would fill the bar even with no points
    // held.
    return skill.listedPrice() > 0 && held >= skill.listedPrice() ? 100 : 0;
}

}  // namespace

void SkillDetailView::bind(Widget& page) {
    root_ = page.get("skill_detail");
    root_->get("mp")->setVisible(false);
    root_->get("mp_3")->setVisible(false);

    levelUpAnim_ =
        page.addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(kLevelUpAnimation), kAnimationZ);
    // Placed over the "exp" text, which is looked up through root_, so root_ has to be set by now.
    levelUpAnim_->place(page.toLocal(text("exp").screenBounds().center()), kCenter);
    levelUpAnim_->eventCallback = [](actorSequenceFrameAnim* ended, auto) { ended->setVisible(false); };
}

Text& SkillDetailView::text(std::string_view name) const {
    return *root_->get<Text>(name);
}

void SkillDetailView::showNothing() {
    root_->setVisible(false);
}

void SkillDetailView::UpdateView(const SkillStanding& skill) {
    root_->get<Image>("image_bg")->setImage(skillIconPath(skill.info.id));
    text("chose_skill_name").setText(skill.info.name);
    skill.showLevel(text("is_learn"));
    for (const char* name : {"mp", "mp_3"}) text(name).setText(base::format("MP:%d", skill.info.mp));
    showDescriptions(skill);

    // Must come before IsLearingOrUpdown: it shows all raise controls, "skill_exp" and
    // "chose_image_3" among them, and the later call hides one of these two again.
    IsBaseLevel(skill.isAtTop());
    if (skill.isAtTop()) return;
    IsLearingOrUpdown(skill.isBoughtWithPoints());
    showRequirements(skill);
}

// A bought skill at level 0 shows entry 1 in both texts, since the first is raised to 1 and the
// second is level + 1.
void SkillDetailView::showDescriptions(const SkillStanding& skill) {
    // The first description of a skill that is bought is its price.
    const int shown = skill.isBoughtWithPoints() ? std::max(skill.level, 1) : skill.level;
    text("dialogua").setText(StrReplace(levelOf(skill, shown).desc));
    // When level + 1 runs past the table, levelOf repeats the last entry; at the top IsBaseLevel
    // hides this text anyway.
    text("dialogua_2").setText(StrReplace(levelOf(skill, skill.level + 1).desc));
}

void SkillDetailView::showRequirements(const SkillStanding& skill) {
    const bool bought = skill.isBoughtWithPoints();
    const int neededLevel = bought && skill.rules ? skill.rules->playerLevelFor(skill.nextStep())
                                                  : levelOf(skill, skill.level).need;
    Text& needed = text("player_level");
    needed.setText(std::to_string(neededLevel));
    // A player exactly at the needed level meets it.
    needed.setColor(PlayerPropertyMgr::Inst()->GetSample()->level < neededLevel ? kRed : kMetColor);
    // A learned skill at level 0 shows 2, at level 1 it shows 3; one not yet learned shows 0.
    text("skill_level").setText(std::to_string(skill.learned ? skill.level + 2 : 0));

    text("exp").setText(bought ? skill.pointsText() : "");
    root_->get<Bar>("cur_slider")->setPercent(progressOf(skill));
    root_->get<Button>("learing")->setText(tr(skill.learned ? kRaiseText : kLearnText));
}

void SkillDetailView::IsBaseLevel(bool atTop) {
    for (const char* name : kRaiseControls) root_->get(name)->setVisible(!atTop);
    root_->get("level_tishi")->setVisible(atTop);
}

void SkillDetailView::IsLearingOrUpdown(bool boughtWithPoints) {
    root_->get<Image>("skill_learn")
        ->setImage(uiImage(boughtWithPoints ? "layers_ui/skill_layer_ui/skill_learn"
                                            : "layers_ui/skill_layer_ui/skill_up"));
    root_->get("skill_exp")->setVisible(!boughtWithPoints);
    root_->get("chose_image_3")->setVisible(boughtWithPoints);
}

// The callback set in bind hides the animation after a run, so it has to be made visible again
// before each one.
void SkillDetailView::PlayLevelUpAni() {
    levelUpAnim_->setVisible(true);
    levelUpAnim_->Stop();
    levelUpAnim_->Play(kActionIdle, 0, false);
}

// "a\nb" becomes "ab", while "\na\nb" comes back unchanged, its leading line feed included.
std::string SkillDetailView::StrReplace(std::string_view text) {
    return text.starts_with('\n') ? std::string(text) : base::replaceAll(text, "\n", "");
}
