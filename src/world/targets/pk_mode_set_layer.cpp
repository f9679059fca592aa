/*
 * Builds the chooser folded away and swings it in; a choice or a tap on the root swings it out
 * again. The window is closed through PkModeSetMgr when the outward turn has ended, not at the
 * tap.
 */
#include "world/targets/pk_mode_set_layer.h"

#include <array>

#include "common/audio/game_audio_controller.h"
#include "common/kit/widget_kit.h"
#include "engine/action/actions.h"
#include "hud/main/side_panel.h"
#include "world/targets/pk_mode_set_mgr.h"

using namespace engine;

namespace {

// Indexed by button number: select_btn_0 stands for mode 1 and select_btn_3 for mode 8.
constexpr std::array kModeOfButton{1, 4, 5, 8, 6, 0};
constexpr float kFoldedDegrees = 180;
constexpr float kTurnSeconds = 0.25f;

}  // namespace

bool PkModeSetLayer::init() {
    Widget* root = addLayout(*this, "pk_mode_set_layer");
    if (!root) return false;
    root->place(stage::visibleRect().at(0, 1), kTopLeft);
    root->onTap([this] { runCloseAction(); });
    panel_ = root->get("bg");
    hud::shrinkBelowTopLeft(*panel_);
    panel_->setRotation(kFoldedDegrees);

    for (int i = 0; i < std::ssize(kModeOfButton); ++i) {
        const int mode = kModeOfButton[i];
        Widget* button = panel_->get(numbered("select_btn_", i));
        Widget* mark = button->get("select_img");
        mark->setVisible(mode == PkModeSetMgr::inst()->currentMode());
        // Stays null when the current mode has no button, such as 2, which is why onBtnCallback
        // tests it.
        if (mark->isVisible()) shownMark_ = mark;
        button->onTap([this, mode, mark] { onBtnCallback(mode, *mark); });
    }
    runCreateAction();
    return true;
}

void PkModeSetLayer::onBtnCallback(int mode, Widget& mark) {
    if (mode != PkModeSetMgr::inst()->currentMode()) {
        if (shownMark_) shownMark_->setVisible(false);
        // The mark moves at once, while currentMode keeps its old value until setCurrentMode is
        // called.
        shownMark_ = &mark;
        mark.setVisible(true);
        PkModeSetMgr::inst()->requestMode(mode);
        playButtonSound();
    }
    runCloseAction();
}

void PkModeSetLayer::runCreateAction() {
    turnTo(0, [] {});
}

void PkModeSetLayer::runCloseAction() {
    turnTo(kFoldedDegrees, [] { PkModeSetMgr::inst()->closePkModeSetLayer(); });
}

void PkModeSetLayer::turnTo(float degrees, std::function<void()> onArrival) {
    // A second turn is dropped together with its onArrival, so a close tapped during the opening
    // swing has no effect.
    if (panel_->hasActions()) return;
    panel_->run(act::sequence({act::eased(Ease::SineInOut, act::rotateTo(kTurnSeconds, degrees)),
                               act::call(std::move(onArrival))}));
}
