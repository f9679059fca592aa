/*
 * Shows a box whose text comes once from a hook or is rewritten with the seconds left. A tap and
 * the end of the countdown both lead to confirm, which reports the kind and closes the box.
 */
#include "common/hints/count_down_msg_box_layer.h"

#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"

using namespace engine;

namespace {

constexpr int kSeconds = 8;
constexpr int kEnterInstanceText = 40029;
constexpr int kQuickMissionText = 40030;

}  // namespace

bool CountDownMsgBoxLayer::init() {
    Widget* root = addLayout(*this, "main_task_msg_box");
    if (!root) return false;

    Widget* panel = root->get("countdownPanel");
    panel->get("ok_btn")->onTap([this] { confirm(); });
    content_ = panel->get<Text>("content");
    if (kind_ == CountDownKind::ScriptText) {
        content_->setText(HintMgr::Inst()->hooks.scriptText());
    } else {
        startCountDown(
            *this, "count_down", kSeconds, [this](int left) { showSeconds(left); }, [this] { confirm(); });
    }
    return true;
}

void CountDownMsgBoxLayer::showSeconds(int secondsLeft) {
    // ScriptText starts no countdown and so does not get here; what remains is the quick mission.
    content_->setText(kind_ == CountDownKind::EnterInstance
                          ? tr(kEnterInstanceText, secondsLeft)
                          : tr(kQuickMissionText, secondsLeft, HintMgr::Inst()->hooks.mapName()));
}

void CountDownMsgBoxLayer::confirm() {
    // Closing comes last, since the box may not outlive it and kind_ is still needed here.
    HintMgr::Inst()->hooks.countDownConfirmed(kind_);
    HintMgr::Inst()->CloseCountDownMsgBoxLayer();
}
