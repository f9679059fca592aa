/*
 * Builds the busy overlay from its layout and flips it between two looks: a progress panel with
 * bar and tip, and a turning picture. The other methods use the widget pointers without checking
 * them, so init must have returned true before any of them is called.
 */
#include "common/loading/loading_layer.h"

#include <array>

#include "common/kit/widget_kit.h"
#include "engine/render/texture.h"
#include "engine/time/clock.h"

using namespace engine;

namespace {

constexpr float kSecondsPerTurn = 0.5f;

// Makes one of the three pictures stand for the one that the layout names.
void chooseBackground() {
    // The repeats are the weights: 2 fills three of the six slots, 3 two and 1 one.
    static constexpr std::array kWeighted{2, 3, 2, 2, 1, 3};
    constexpr std::string_view kBackground = "layers_ui/loading_layar/loading_layer_bg";
    const int choice = kWeighted[random::between(0, kWeighted.size() - 1)];
    if (auto picture = textures::load(uiImage(numbered(std::string(kBackground) + "_", choice)))) {
        textures::put(uiImage(kBackground), picture);
    }
}

}  // namespace

bool LoadingLayer::init() {
    // Has to come before the layout is built, which looks the background up by its plain name.
    chooseBackground();
    setCascadeOpacity(true);
    Widget* root = addLayout(*this, "loading_layer");
    spinner_ = root ? root->find<Widget>("juhuaPanel") : nullptr;
    if (!spinner_) return false;

    progressPanel_ = root->get("loadingbarPanel");
    bar_ = progressPanel_->get<Bar>("bar");
    bar_->setPercent(0);
    tip_ = progressPanel_->get<Text>("tips");
    tip_->setText("");
    progressPanel_->get("effect")->setVisible(false);

    // As the overlay it is offered every touch before the scene.
    blockTouches();
    return true;
}

void LoadingLayer::switchTo(LoadingType type) {
    const bool spins = type == LoadingType::Spinner;
    progressPanel_->setVisible(!spins);
    spinner_->setVisible(spins);
    // Without this, a second switch to the spinner would add another endless turn to the one still
    // running.
    spinner_->stopAllActions();
    if (spins) spinner_->run(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
}

void LoadingLayer::setProgress(float percent) {
    if (progressPanel_->isVisible()) bar_->setPercent(percent);
}

void LoadingLayer::setTip(std::string_view text) {
    tip_->setText(text);
    tip_->setVisible(true);
}
