/*
 * Builds the start screen from its layout, keeps a shine gliding across the card, and on a tap
 * clears the remembered role name, closes the window and starts the first mission.
 */
#include "hud/teaching/start_play_layer.h"

#include "common/kit/widget_kit.h"
#include "engine/action/actions.h"
#include "hud/teaching/start_play_mgr.h"
#include "hud/teaching/teach_controller.h"

using namespace engine;

namespace {

void glideAcross(Widget& shine, Widget& panel) {
    shine.setTouchable(false);
    panel.setTouchable(false);
    // This must come before the actions are built, since the jump back reads position(). A shine
    // 100 wide in a panel 400 wide runs from -50 to 400.
    shine.setX(-shine.width() / 2);
    shine.run(act::forever(act::sequence({
        act::eased(Ease::SineInOut, act::moveBy(0.5f, {shine.width() / 2 + panel.width(), 0})),
        act::moveTo(0, shine.position()),
        act::delay(1),
    })));
}

}  // namespace

bool StartPlayLayer::init() {
    Widget* root = addLayout(*this, "start_play_layer");
    if (!root) return false;
    Widget* card = root->get("bg");
    Widget* panel = card->get("clip_node");
    glideAcross(*panel->get("effect"), *panel);
    card->get("btn")->onTap([] {
        StartPlayMgr::inst()->setOnClickBtn();
        StartPlayMgr::inst()->CloseStartPlayLayer();
        TeachController::Inst()->StartFirstTeach();
    });
    return true;
}
