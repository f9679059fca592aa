/*
 * Shows a running stage with its boss and remaining time, and after it the result with the
 * rewards. Both layers take their figures from the manager when updataLayer is called, and that
 * call also starts their clocks, so it must follow init. The result's kind decides its title, its
 * buttons and whether it can go on to the next stage by itself.
 */
#include "activity/instances/hlsy_activity_layers.h"

#include "activity/instances/hlsy_activity_mgr.h"
#include "base/saturate.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "hud/main/main_item_mgr.h"
#include "items/cell/reward_strip.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kTimeText = 40024;   // minutes and seconds
constexpr int kStageText = 40027;  // the stage's number
constexpr int kNextStageText = 40028;
constexpr const char* kRestartAutoFight = "doSomething";
constexpr const char* kRemainTime = "updataRemainTime";
constexpr const char* kContinue = "updataTime";
// The count starts three seconds on, so that the first tick after 100 seconds shows 96.
constexpr int kFirstTick = 3;
constexpr int kNext = 2;
constexpr int kLeave = 1;

void showTimeIn(Text& text, int seconds) {
    // The hours are not shown.
    const ClockParts clock = splitSeconds(seconds);
    // An hour or more loses its hours: 3725 seconds reads as 2 minutes and 5 seconds.
    text.setText(tr(kTimeText, clock.minutes, clock.seconds));
}

}  // namespace

bool HlsyActivityLeftLayer::init() {
    Widget* root = addLayout(*this, "hlsy_activity_left_panel");
    if (!root) return false;
    setSize(root->size());
    Widget* action = root->get("image_bg")->get("action");
    stage_ = action->get<Text>("curLevel");
    name_ = action->get<Text>("name");
    timer_ = action->get<Text>("timer");
    action->get("close")->onTap([] { HlsyActivityMgr::inst()->createHlsyExitLayer(); });
    return true;
}

void HlsyActivityLeftLayer::updataLayer() {
    const auto& info = HlsyActivityMgr::inst()->leftInfo();
    stage_->setText(tr(kStageText, info.stage));
    name_->setText("lv." + std::to_string(info.bossLevel) + info.bossName);
    // Undoes the hiding at the end of an earlier count.
    timer_->setVisible(true);
    showTimeIn(*timer_, info.seconds);
    // Drops the clocks of the stage before. Otherwise its count could go on beside the new one,
    // and its end would hide the timer in the middle of this stage.
    unscheduleAll();
    scheduleOnce(kRestartAutoFight, 1, [this] { doSomething(); });
    // Subtracted in 64 bits and then saturated, so that a very low number of seconds cannot
    // overflow. As the first call waits for a tick, the full time set above stays until then.
    startCountDown(
        *this, kRemainTime, base::saturated(int64_t{info.seconds} - kFirstTick),
        [this](int secondsLeft) { updataRemainTime(secondsLeft); },
        [this] {
            timer_->setVisible(false);
            unscheduleAll();
        },
        {.callNow = false});
}

// Auto-fight ends as it was, but a running one starts afresh on the new stage.
void HlsyActivityLeftLayer::doSomething() {
    // The two calls belong together: one alone would leave auto-fight switched over.
    mainItemMgr::Inst()->GuajiButtonCallBack();
    mainItemMgr::Inst()->GuajiButtonCallBack();
}

void HlsyActivityLeftLayer::updataRemainTime(int secondsLeft) {
    showTimeIn(*timer_, secondsLeft);
}

bool HlsyActivityResultLayer::init() {
    Widget* root = addLayout(*this, "hlsy_activity_result_panel");
    if (!root) return false;
    list_ = root->get<ListView>("listview");
    texts_ = root->get("hlsy_text_panel");
    // The window is left through its buttons, whose handlers also tell the manager what comes
    // next.
    root->get("close")->setVisible(false);
    Widget* no = root->get("button_no");
    Widget* yes = root->get("button_yes");
    Widget* leave = root->get("btn");
    no->onTap([this] { onClickedExitCallback(); });
    leave->onTap([this] { onClickedExitCallback(); });
    yes->onTap([this] { onClickedNextCallback(); });
    root->get<Image>("title")->setImage(
        uiImage(kind_ == HlsyActivityMgr::kClearAllResult
                    ? "layers_ui/hlsy_activity_layer/hlsy_activity_saodang_succee_text"
                    : "layers_ui/hlsy_activity_layer/hlsy_activity_succee_text"));
    // Just the result of a stage offers a choice between going on and leaving; the other kinds
    // show the single leave button in place of the two.
    const bool withNext = kind_ == HlsyActivityMgr::kStageResult;
    no->setVisible(withNext);
    yes->setVisible(withNext);
    leave->setVisible(!withNext);
    if (kind_ == HlsyActivityMgr::kClearAllResult) texts_->setVisible(false);
    return true;
}

void HlsyActivityResultLayer::updataLayer() {
    const auto* challenge = HlsyActivityMgr::inst();
    fillRewardStrip(*list_, challenge->rewards());
    // The rewards above are filled in for each kind, but the texts speak of the next stage, which
    // the other kinds do not have.
    if (kind_ != HlsyActivityMgr::kStageResult) {
        texts_->setVisible(false);
        return;
    }
    // From the required VIP level on, the window goes on by itself when the count ends. With 2
    // required, a player of level 1 gets no count and has to tap a button.
    if (PlayerPropertyMgr::Inst()->GetSample()->vipLevel >= challenge->requiredVip()) {
        texts_->setVisible(true);
        texts_->get<Text>("hlsy_text1")->setText("vip" + std::to_string(challenge->requiredVip()));
        // A second update starts the count afresh instead of running two of them.
        unscheduleAll();
        startCountDown(
            *this, kContinue, challenge->continueSeconds(),
            [this](int secondsLeft) { updataTime(secondsLeft); },
            [] {
                // Does the same as a tap on yes. It fetches the manager anew and captures nothing
                // of the layer, which it closes as its last step.
                auto* challenge = HlsyActivityMgr::inst();
                challenge->send(kNext);
                challenge->CloseHlsyResultLayer();
            },
            {.callNow = false});
    }
    // Set here because the count makes no call before its first tick; without a count this number
    // stands still.
    texts_->get<Text>("hlsy_text2")->setText(tr(kNextStageText, challenge->continueSeconds()));
}

void HlsyActivityResultLayer::updataTime(int secondsLeft) {
    texts_->get<Text>("hlsy_text2")->setText(tr(kNextStageText, secondsLeft));
}

// Leaving after clearing all stages needs no answer.
void HlsyActivityResultLayer::onClickedExitCallback() {
    auto* challenge = HlsyActivityMgr::inst();
    if (kind_ != HlsyActivityMgr::kClearAllResult) challenge->send(kLeave);
    // Leaving ends the whole run, so the side panel and an open leave box close along with the
    // result.
    challenge->CloseHlsyResultLayer();
    challenge->CloseHlsyLeftLayer();
    challenge->CloseHlsyExitLayer();
}

void HlsyActivityResultLayer::onClickedNextCallback() {
    auto* challenge = HlsyActivityMgr::inst();
    challenge->send(kNext);
    // The side panel stays open, as the next stage will fill it again.
    challenge->CloseHlsyResultLayer();
}
