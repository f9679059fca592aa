/*
 * Small helpers for the main screen's widgets: padlocks and dots on buttons, a crash-log note, and
 * dealings with another player. They keep no state of their own, but change the widget they are
 * given or pass the work on to the managers.
 */
#include "hud/main/hud_kit.h"

#include "activity/center/activity_mgr.h"
#include "common/kit/widget_kit.h"
#include "hud/main/main_item_mgr.h"
#include "platform/crash_log.h"
#include "social/menu/func_btn_mgr.h"
#include "world/auto/auto_operation.h"

using namespace engine;

namespace hud {
namespace {

constexpr const char* kLockMarkName = "lockMark";
constexpr Vec2 kDotInset{20, 20};
constexpr int kTargetMenu = 24;

}  // namespace

void setLockState(Widget& button, int state) {
    // Any other value leaves the button as it is, padlock included.
    if (state != mainItemMgr::kLocked && state != mainItemMgr::kUnlocked) return;
    const bool unlocked = state == mainItemMgr::kUnlocked;
    // The old padlock goes in both cases, so locking a locked button again does not stack a second
    // one.
    button.removeChildByName(kLockMarkName);
    button.setTouchable(unlocked);
    button.setBright(unlocked);
    if (unlocked) return;
    auto* mark = button.add<Image>(uiImage("main_ui/func_lock"));
    mark->setName(kLockMarkName);
    mark->setPosition(button.size().center());
}

void setButtonDot(Widget& button, bool shown) {
    setRedDot(button, shown, kDotInset);
}

void noteWindow(std::string_view name) {
    platform::setCrashValue("lastFunUI", name);
}

bool isMainActivityRunning() {
    return ActivityMgr::inst()->trackedActivity() == ActivityMgr::kTrackBrawl;
}

void targetPlayer(int actorId) {
    // The next two calls take no id, so the new target is put in place before them.
    actorPicker::Inst()->Assign({.kind = actorPicker::kPlayer, .id = actorId});
    autoOperation::Inst()->ProcessTargetSelect();
    mainItemMgr::Inst()->UpdateRoleSelected();
}

void openPlayerMenu(int actorId, const std::string& name, const Node& widget) {
    const Vec2 place = widget.screenBounds().at(widget.anchor().x, widget.anchor().y);
    FuncBtnMgr::Inst()->SetFuncLayerTypeWithAnchor(actorId, name, kTargetMenu, place, kTopRight);
}

}  // namespace hud
