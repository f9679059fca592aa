// The tool bar and the function menu, and walking and fighting by itself.
#include <cmath>

#include "activity/center/activity_mgr.h"
#include "common/audio/game_audio_controller.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "hud/main/auto_action_hint.h"
#include "hud/main/hud_kit.h"
#include "hud/main/main_func_menu.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_item_parts.h"
#include "hud/main/main_public_panel_mgr.h"
#include "hud/main/main_tools_bar.h"
#include "hud/teleport/transfer_mgr.h"
#include "shop/market/market_mgr.h"
#include "world/auto/robot_operate.h"

using namespace engine;

namespace {

// Of the tool bar's top edge, above the bottom of the screen.
constexpr float kToolbarBaseY = 94;
// Taken from the base height, this puts the hidden bar at 94 - 100 = -6, so its top edge ends just
// below the bottom of the screen.
constexpr float kToolbarTravel = 100;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFadeOutDelay = 0.1f;
constexpr std::array kPanelsUnderToolBar{mainItemMgr::kSkills, mainItemMgr::kExpBar, mainItemMgr::kMessage};
enum TopButton { kTopMarket = 0, kTopActivities = 2 };

}  // namespace

void mainItemMgr::SetBtnHintState(int toolButton, bool on) {
    item<MainToolsBar>(kToolsBar)->SetBtnHintState(toolButton, on);
}

void mainItemMgr::SetTopBtnHintState(int menuButton, bool on) {
    item<MainFuncMenu>(kFuncMenu)->SetBtnHintState(menuButton, on);
}

void mainItemMgr::SetTopBtnVisible(int menuButton, bool visible) {
    item<MainFuncMenu>(kFuncMenu)->SetBtnVisible(menuButton, visible);
}

// A panel other than these two is ignored without a report.
void mainItemMgr::SetFuncBtnState(int panel, int button, int state) {
    if (panel == kToolsBar) item<MainToolsBar>(kToolsBar)->SetFuncBtnState(button, state);
    if (panel == kFuncMenu) item<MainFuncMenu>(kFuncMenu)->SetFuncBtnState(button, state);
}

void mainItemMgr::SetFuncMenuType(int type) {
    item<MainFuncMenu>(kFuncMenu)->SetMenuType(type);
}

void mainItemMgr::ShowUnlockHint(int mode, int id) {
    MainPublicPanelMgr::Inst()->ShowUnlockHint(mode, id);
}

bool mainItemMgr::getMainToolBarVisible() const {
    return panels_[kToolsBar]->isVisible();
}

// The slide has to start first, because slideToolBar stops all actions on these panels and would
// cancel a hide queued before it. The hide falls due after 0.1 + 0.2 = 0.3 s, when the fade-out
// ends. On the way back the panels become visible at once, or their fade-in would not be seen.
void mainItemMgr::SetMenuVisible(bool show) {
    slideToolBar(show);
    for (const Item index : kPanelsUnderToolBar) {
        if (show)
            panels_[index]->run(act::sequence({act::delay(kFadeOutDelay + kSlideSeconds), act::hide()}));
        else
            panels_[index]->setVisible(true);
    }
}

void mainItemMgr::ChangeMenuVisible() {
    // menuVisible_ changes only when a slide ends, so a second call within the 0.2 s aims the same
    // way as the first.
    const bool show = !menuVisible_;
    slideToolBar(show);
    if (show) panels_[kSkills]->setVisible(false);
}

void mainItemMgr::slideToolBar(bool show) {
    Widget& bar = *panels_[kToolsBar];
    // Starting from the present height lets a slide that interrupts another go on from where the
    // bar is, without a jump.
    const float from = bar.position().y;
    const float to = show ? kToolbarBaseY : kToolbarBaseY - kToolbarTravel;
    // This also drops the closing call of an unfinished slide, so menuVisible_ takes its value
    // from the latest slide alone.
    bar.stopAllActions();
    // Only the height changes: a window that opens meanwhile may change the screen's width.
    bar.run(act::sequence(
        {act::tween(kSlideSeconds, [&bar, from, to](float t) { bar.setY(std::lerp(from, to, t)); }),
         act::call([this, show] { menuVisible_ = show; })}));
    // The panels and the bar take turns in the same place. On show the panels fade from 0.1 to 0.3
    // s, while the bar is coming in; on hide they wait 0.2 s until the bar has gone and are back
    // at full opacity after 0.4 s.
    for (const Item index : kPanelsUnderToolBar) {
        // Besides an old fade this removes a hide that SetMenuVisible may have queued, which would
        // otherwise make a panel vanish after it had been asked back.
        panels_[index]->stopAllActions();
        panels_[index]->run(act::sequence(
            {act::delay(show ? kFadeOutDelay : kSlideSeconds), act::fadeTo(kSlideSeconds, show ? 0 : 255)}));
    }
}

void mainItemMgr::mgrButtonCallBack() {
    playButtonSound();
    if (hud::isMainActivityRunning()) return showHint(tr(hud::kNoTeleportText));
    TransferMgr::inst()->createTransferLayer();
}

void mainItemMgr::TopBtnCallBack(int tag) {
    playButtonSound();
    if (tag == kTopMarket) MarketMgr::Inst()->CreateMarketLayer();
    if (tag == kTopActivities) ActivityMgr::inst()->createActivityLayer();
}

// --- Walking and fighting by itself

void mainItemMgr::ShowAutoActionHint(int state) {
    autoActionState_ = state;
    parts_->autoHint->show(state);
    // Walking leaves the auto-fight display as it is, and a state that is neither walk nor fight
    // clears it. Turning it on is left to GuajiButtonCallBack.
    if (state != kAutoWalk && state != kAutoFight) item<MainFuncMenu>(kFuncMenu)->showAutoFight(false);
}

void mainItemMgr::GuajiButtonCallBack() {
    // Auto-walk counts as not fighting, so a tap during a walk starts the fight instead of
    // stopping the walk.
    const bool start = autoActionState_ != kAutoFight;
    ShowAutoActionHint(start ? kAutoFight : kAutoNone);
    robotOperate::Inst()->EnableRobotRun(start);
    playButtonSound();
    if (start) item<MainFuncMenu>(kFuncMenu)->showAutoFight(true);
}
