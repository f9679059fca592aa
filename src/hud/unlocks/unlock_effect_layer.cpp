/*
 * Plays one unlock presentation as a single timed sequence and then reports back to UnlockMgr.
 * init looks up the widgets, has describe fill in the icon and text, and starts the sequence on
 * the roll, which calls open and close on its way. The last step calls CompletePlayUnlockEffect,
 * which closes this window and starts the next waiting effect, so a sequence that stopped early
 * would hold up the queue.
 */
#include "hud/unlocks/unlock_effect_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/skill_info_mgr.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_icons.h"

using namespace engine;

namespace {

constexpr int kUnlockedText = 50600;
constexpr int kPassiveSkill = 0;
constexpr int kActiveSkill = 1;
constexpr float kFade = 0.2f;
constexpr float kUnroll = 0.3f;

// Opacity drops to 0 before the node becomes visible, so a fade-in does not start with a flash of
// the full picture.
void reveal(Node& node, const Ref<Action>& action) {
    node.setOpacity(0);
    node.setVisible(true);
    node.run(action);
}

// The steps take 0.5 + 0.2 + 0.2 = 0.9 seconds, which is the pause that init leaves between close
// and the rolling up. Change them together.
Ref<Action> flyAway(Vec2 control1, Vec2 control2, Vec2 end) {
    return act::sequence(
        {act::bezierTo(0.5f, control1, control2, end), act::delay(0.2f), act::fadeOut(kFade)});
}

}  // namespace

bool UnlockEffectLayer::init() {
    Widget* root = addLayout(*this, "unlock_effect_layer");
    if (!root) return false;
    title_ = root->get("title");
    wing_ = root->get("wing");
    shaft_ = root->get("scoll_shaft");
    fire_ = root->get("fire");
    textBack_ = root->get("text_bg");
    target_ = root->get<Image>("target");
    // describe writes to target_, so the widgets must be looked up first. A failure here returns
    // before the sequence starts, and no completion call follows.
    if (!describe(*textBack_->get<Text>("desc"))) return false;
    for (Node* part :
         std::initializer_list<Node*>{title_, wing_, shaft_, root->get("chain"), fire_, textBack_, target_})
        part->setVisible(false);

    // The roll takes over the shaft's position, which holds only within the same parent, so it is
    // added beside the shaft.
    Node* stage = shaft_->parent() ? shaft_->parent() : root;
    roll_ =
        stage->add<Sweep>(uiImage("layers_ui/unlock_effect_layer/unlock_scoll_bg"), Sweep::Kind::FromMiddle);
    roll_->setPosition(shaft_->position());
    // Counted from the start, open runs at 0.8 seconds and close at 2.8; the roll shrinks from 3.7
    // to 4.0 and completion comes at 4.3.
    roll_->run(act::sequence({
        act::delay(0.3f),
        act::progress(kUnroll, 0, 100),
        act::delay(0.2f),
        act::call([this] { open(); }),
        act::delay(2),
        act::call([this] { close(); }),
        act::delay(0.9f),
        act::progress(kUnroll, 100, 0),
        act::delay(0.3f),
        act::call([] { UnlockMgr::Inst()->CompletePlayUnlockEffect(); }),
    }));
    return true;
}

bool UnlockEffectLayer::describe(Text& description) {
    if (kind_ == UnlockMgr::kFunction) {
        const auto* row = UnlockMgr::Inst()->findById(id_);
        if (!row) return false;
        target_->setImage(UnlockMgr::iconPath(id_));
        description.setText(tr(kUnlockedText, row->name));
        return true;
    }
    // Skills are looked up under the player's job as well as their id. The type is kept because
    // farewell chooses the icon's exit by it.
    const auto* skill = SkillInfoMgr::Inst()->GetSkillInfo(PlayerPropertyMgr::Inst()->GetSample()->job, id_);
    if (!skill) return false;
    target_->setImage(skillIconPath(id_));
    description.setText(tr(kUnlockedText, skill->name));
    skillType_ = skill->type;
    return true;
}

void UnlockEffectLayer::open() {
    roll_->setVisible(false);
    shaft_->setVisible(true);
    for (Widget* part : {title_, wing_, textBack_}) reveal(*part, act::fadeIn(kFade));
    reveal(*fire_, act::sequence({act::fadeIn(kFade), act::delay(0.5f), act::fadeOut(0.8f)}));
    const auto pop =
        act::sequence({act::scaleTo(0.01f, 0.1f), act::scaleTo(0.25f, 2), act::scaleTo(0.12f, 1)});
    reveal(*target_, act::parallel({act::fadeIn(kFade), pop}));
}

void UnlockEffectLayer::close() {
    roll_->setVisible(true);
    shaft_->setVisible(false);
    for (Widget* part : {title_, wing_, fire_, textBack_}) part->run(act::fadeOut(kFade));
    if (const auto action = farewell()) target_->run(action);
}

// The kind is tested first because skillType_ stays 0, the passive value, for a function. With a
// visible height of 640, a function's icon flies by (100, 720) and (300, 20) to (50, 590). A skill
// of any other type gets no action, which close checks for.
Ref<Action> UnlockEffectLayer::farewell() const {
    const auto [width, height] = stage::visibleRect().size;
    if (kind_ == UnlockMgr::kFunction)
        return flyAway({100, height / 2 + 400}, {300, height / 2 - 300}, {50, height - 50});
    if (skillType_ == kActiveSkill)
        return flyAway({width / 2 + 200, height / 2 - 400}, {width / 2 + 300, height / 2 + 300},
                       {width - 80, 100});
    return skillType_ == kPassiveSkill ? act::fadeOut(0.9f) : nullptr;
}
