// Bubble-point time.
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_item_parts.h"

namespace {

// The level sent with a request to begin depends on where the request comes from: 60 from the
// button below the unlock hint, 55 through BubblePointBeginCallBack.
constexpr int kFuncButtonBubbleLevel = 60;
constexpr int kMenuBubbleLevel = 55;

}  // namespace

void mainItemMgr::BubblePointCallBack(int tag) {
    // Each tag other than kFuncBubbleBegin counts as a request to end; bindFuncButtons binds just
    // the begin and end buttons here.
    if (tag == kFuncBubbleBegin)
        BubblePointMode::requestBegin(kFuncButtonBubbleLevel);
    else
        BubblePointEndCallBack();
}

void mainItemMgr::BubblePointBeginCallBack() {
    BubblePointMode::requestBegin(kMenuBubbleLevel);
}

void mainItemMgr::BubblePointEndCallBack() {
    // Ending goes through the helper held in Parts, while a request to begin needs no instance.
    parts_->bubblePoint.requestEnd();
}

void mainItemMgr::BubblePointBegin() {
    parts_->bubblePoint.begin();
}

void mainItemMgr::BubblePointExit() {
    parts_->bubblePoint.exit();
}

void mainItemMgr::ExitUpdateBubblePoint() {
    parts_->bubblePoint.offerAgain();
}

void mainItemMgr::SetExitSign() {
    parts_->bubblePoint.keepRunning();
}

bool mainItemMgr::GetBubblePointState() const {
    return parts_->bubblePoint.isCounting();
}

void mainItemMgr::setBubbleSeconds(int seconds) {
    parts_->bubblePoint.setSeconds(seconds);
}
