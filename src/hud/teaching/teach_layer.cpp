/*
 * Draws one teaching step over the screen and turns touches into progress through the lesson.
 * Touches that begin inside the step's rectangle pass through to the control and are reported to
 * TeachController; those outside are swallowed. An ordinary step ends when such a touch is also
 * released inside, and a step that must be held ends by a timer.
 */
#include "hud/teaching/teach_layer.h"

#include "common/kit/widget_kit.h"
#include "engine/action/actions.h"
#include "engine/events.h"
#include "engine/input/touch.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/ui/layout.h"
#include "hud/main/main_skills.h"
#include "hud/teaching/teach_controller.h"

using namespace engine;

namespace {

constexpr const char* kHoldTimer = "teach_layer_schedule_key";
constexpr float kHoldSeconds = 1;
constexpr int kDimOpacity = 38;
constexpr float kFrameBorder = 20;
constexpr float kBobDistance = 20;
constexpr float kBobSeconds = 0.3f;

// This is the outward half of a bob. addArrow follows it with its negative, so the arrow comes
// back to where it was placed. A side outside the enum gives no movement.
Vec2 bobOf(int arrowSide) {
    switch (arrowSide) {
        case TeachStep::kAbove:
            return {0, kBobDistance};
        case TeachStep::kRight:
            return {kBobDistance, 0};
        case TeachStep::kBelow:
            return {0, -kBobDistance};
        case TeachStep::kLeft:
            return {-kBobDistance, 0};
    }
    return {};
}

}  // namespace

bool TeachLayer::init() {
    blockTouches();
    addSpotlight();
    if (step_.display == TeachStep::kTalk || step_.display == TeachStep::kTalkAndArrow) addTalkPanel();
    if (step_.display == TeachStep::kArrow || step_.display == TeachStep::kTalkAndArrow) addArrow();
    addSkipButton();
    // This places skip_, so it has to follow addSkipButton.
    followVisibleArea();
    events::listen(*this, stage::kVisibleRectChanged, [this](const std::any&) { followVisibleArea(); });
    return true;
}

void TeachLayer::addSpotlight() {
    add<ColorRect>(size(), kBlack, kDimOpacity)->setHole(step_.rect);

    auto* frame = add<Image>("android/zhcn/ui/ui/layers_ui/teach_layer/yellow_rect.png");
    frame->setName("teach_frame");
    frame->setNineSlice(Insets{kFrameBorder, kFrameBorder, kFrameBorder, kFrameBorder});
    frame->setSize(step_.rect.size);
    frame->place(step_.rect.origin, kBottomLeft);
}

void TeachLayer::addTalkPanel() {
    const auto layout = loadLayout(uiLayout("teach_layer"));
    if (!layout) return;
    Widget* panel = addChild(layout->get("talk_panel")->get("talk_bg")->ref<Widget>());
    panel->place(step_.talkPosition, kBottomLeft);
    panel->get<Text>("hint_type")->setText(step_.title);
    panel->get<Text>("hint_text")->setText(step_.talk);
}

void TeachLayer::addArrow() {
    auto* arrow = add<Sprite>(uiImage("layers_ui/teach_layer/hint_arrow"));
    arrow->setName("teach_arrow");
    arrow->place(step_.arrowPosition, kTop);
    // Side 1 gives 180 degrees, side 2 gives 270, and side 4 gives 450, which is a full turn and
    // 90.
    arrow->setRotation(static_cast<float>(step_.arrowSide) * 90 + 90);
    const Vec2 bob = bobOf(step_.arrowSide);
    arrow->run(act::forever(act::sequence({act::moveBy(kBobSeconds, bob), act::moveBy(kBobSeconds, -bob)})));
}

void TeachLayer::addSkipButton() {
    skip_ = add<Button>(uiImage("layers_ui/teach_layer/teach_skip_0"),
                        uiImage("layers_ui/teach_layer/teach_skip_1"));
    skip_->setName("teach_skip");
    skip_->onTap([] { TeachController::Inst()->SkipTeach(); });
}

void TeachLayer::followVisibleArea() {
    const Rect visible = stage::visibleRect();
    if (options_.followsVisibleArea) setPosition(visible.origin);
    // The button is a child of this layer, so the layer's own position is subtracted. It therefore
    // sits at the top centre of the visible area whether or not the layer was moved.
    skip_->place(visible.at(0.5f, 1) - position(), kTop);
}

bool TeachLayer::onTouchBegan(const Touch& touch) {
    const bool inside = isInside(touch.position);
    // Set anew for each touch, because the same layer must let one through and stop the next.
    setSwallowTouches(!inside);
    if (inside) TeachController::Inst()->noteStepTouch(true);
    if (inside && options_.mustBeHeld) startHold();
    return true;
}

void TeachLayer::startHold() {
    events::send(MainSkills::kStateEvent, false);
    heldSeconds_ = 0;
    schedule(kHoldTimer, 0.1f, [this](float dt) {
        heldSeconds_ += dt;
        if (heldSeconds_ > kHoldSeconds) TeachController::Inst()->goToNextStep();
    });
}

void TeachLayer::onTouchEnded(const Touch& touch) {
    // Letting go early stops the count, and startHold begins again from zero at the next touch.
    unschedule(kHoldTimer);
    // Judged by where the touch began, as in onTouchBegan, so that a finger that slid off the
    // control still clears the mark.
    if (isInside(touch.start)) TeachController::Inst()->noteStepTouch(false);
    if (!options_.mustBeHeld && isInside(touch.start) && isInside(touch.position))
        TeachController::Inst()->goToNextStep();
}

// However the step ends, the skill buttons must work again.
void TeachLayer::onExit() {
    if (options_.mustBeHeld) events::send(MainSkills::kStateEvent, true);
}
