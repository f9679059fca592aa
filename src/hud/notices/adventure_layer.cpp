/*
 * Moves the banner's opacity up and then down by a repeating timer, and asks AdventureMgr to close
 * it at the end.
 */
#include "hud/notices/adventure_layer.h"

#include "common/kit/widget_kit.h"
#include "engine/scene/stage.h"
#include "hud/notices/adventure_mgr.h"

using namespace engine;

namespace {

constexpr int kFaintest = 75;
constexpr int kTurnAbove = 249;
constexpr int kOpacityStep = 2;
constexpr float kStepSeconds = 0.01f;

}  // namespace

bool AdventureLayer::init() {
    Widget* root = addLayout(*this, "adventure_layer");
    if (!root) return false;
    panel_ = root->get("Panel");
    text_ = panel_->get<Text>("text");
    panel_->setOpacity(kFaintest);
    setPosition(stage::designSize().center() - Vec2(width() / 5, 0));
    schedule("fade", kStepSeconds, [this](float) { fadeOneStep(); });
    return true;
}

void AdventureLayer::setText(std::string_view text) {
    text_->setText(text);
}

// Rises from 75 to 251 in 88 steps, the first value above 249, then takes 88 steps back to 75,
// where it closes. The first step already gives 77, so the starting value does not trigger the
// close.
void AdventureLayer::fadeOneStep() {
    panel_->setOpacity(panel_->opacity() + (fadingOut_ ? -kOpacityStep : kOpacityStep));
    if (panel_->opacity() > kTurnAbove) fadingOut_ = true;
    if (panel_->opacity() <= kFaintest) AdventureMgr::Inst()->CloseAdventure();
}
