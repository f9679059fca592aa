/*
 * Lays a sweep and an icon over a layout button and keeps the clock that drives the sweep. attach
 * must come first, as it creates the widgets that the other methods use. startCooling then shows
 * the sweep, advance moves it on, and stopCooling hides it when time is up or on request.
 */
#include "hud/main/skill_button.h"

#include "common/kit/widget_kit.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/shapes.h"
#include "world/skills/skill_icons.h"
#include "world/skills/skill_ids.h"

using namespace engine;

namespace {

constexpr int kIconZ = 2;
constexpr int kSweepZ = 4;
// The picture of the large button leaves room above its face.
constexpr Vec2 kLargeFaceOffset{0, -5};

}  // namespace

void SkillButton::attach(Widget& button, bool large) {
    button_ = &button;
    large_ = large;
    // The same blank value that setSkill tests for: the plain attack on the large button, no skill
    // on a small one.
    skillId_ = large ? skill::kPlainAttack : kNoSkill;
    const Vec2 face = faceCentre();

    const auto shade = frames::find(large ? "b_skills_cd.png" : "skills_cd.png");
    timer_ = button.addChild(make<Sweep>(shade, Sweep::Kind::CounterClockwise), kSweepZ);
    timer_->setName("sweep");
    timer_->setPosition(face);
    timer_->setVisible(false);

    icon_ = button.addChild(make<Image>(), kIconZ);
    icon_->setName("skill_icon");
    // The icon has no picture yet, so it takes its size from the sweep, which must exist by now.
    icon_->setSize(timer_->size());
    icon_->setPosition(face);
}

Vec2 SkillButton::faceCentre() const {
    return button_->size().center() + (large_ ? kLargeFaceOffset : Vec2());
}

void SkillButton::setSkill(int skillId) {
    skillId_ = skillId;
    const bool blank = skillId == (large_ ? skill::kPlainAttack : kNoSkill);
    icon_->setImage(blank ? uiImage("public_ui/p_alpha") : skillButtonIconPath(skillId, large_));
}

// Replaces a cool-down that is still running. With a duration of 8000 and 2000 elapsed, the sweep
// starts at 6000 of 8000.
void SkillButton::startCooling(float duration, float elapsed) {
    cooling_ = true;
    duration_ = duration;
    elapsed_ = elapsed;
    timer_->setPercent(percentOf(duration_ - elapsed_, duration_));
    timer_->setVisible(true);
}

void SkillButton::stopCooling() {
    cooling_ = false;
    timer_->setVisible(false);
}

void SkillButton::advance(float milliseconds) {
    if (!cooling_) return;
    elapsed_ += milliseconds;
    if (elapsed_ >= duration_) return stopCooling();
    timer_->setPercent(percentOf(duration_ - elapsed_, duration_));
}
