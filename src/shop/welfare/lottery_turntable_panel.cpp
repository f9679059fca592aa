/*
 * Runs the prize wheel: the buttons send requests through GiftBoxMgr, and SetLotteryState() draws
 * the page from the state the manager holds. A spin is a chain of actions on the pointer:
 * PlayStartEffect() brings it up to speed and ends by calling PlayEndEffect(), which turns it onto
 * the won sector, slows it down and ends by calling ShowCanGetReward(). The turns are relative, so
 * lastSector_ must agree with the angle at which the pointer rests between spins.
 */
#include "shop/welfare/lottery_turntable_panel.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "items/cell/goods_item.h"
#include "items/cell/reward_strip.h"
#include "shop/welfare/gift_box_mgr.h"
#include "shop/welfare/lottery_record_layer.h"

using namespace engine;
using namespace engine::act;
using namespace welfare;

namespace {

constexpr int kStartString = 51608, kTakePrizeString = 51609;
constexpr int kFinishedString = 51610, kNoDrawString = 51611, kDrawsString = 51612, kWaitingString = 51613,
              kOneDrawString = 51614, kNoDrawEndString = 51615, kDrawsEndString = 51616,
              kOneDrawEndString = 51617;
constexpr int kRule = 12;
constexpr int kRecordZ = 3;
constexpr float kSectorDegrees = 30;
constexpr Color kStateTextColor{221, 180, 106};

enum TurnState { kNoDraw, kOneDraw, kDraws, kPrizeWaiting, kFinished };

struct Turn {
    float degrees;
    float seconds;
};
// The pointer speeds up, then the turn onto the sector follows, then it slows down.
constexpr Turn kSpeedUp[] = {{360, 0.5f}, {360, 0.35f}, {360, 0.25f}, {720, 0.4f}};
// The speed falls from 1800 degrees a second to 100. These steps add up to 1440 degrees, four
// whole turns, and those of kSpeedUp to 1800, five whole turns, so neither list shifts the sector
// the pointer ends on. A changed step must keep its list's sum a multiple of 360.
constexpr Turn kSlowDown[] = {{720, 0.4f}, {144, 0.18f}, {144, 0.21f}, {108, 0.14f}, {108, 0.21f},
                              {72, 0.16f}, {72, 0.24f},  {36, 0.18f},  {36, 0.36f}};

// Won sectors count from 1, and the pointer rests in the middle of one: sector 1 is at 15 degrees,
// sector 12 at 345. 0 stands for the upright pointer that no draw has moved yet.
float restAngle(int sector) {
    return sector == 0 ? 0 : sector * kSectorDegrees - kSectorDegrees / 2;
}

}  // namespace

bool LotteryTurntablePanel::init() {
    bindCountDown();
    bindRechargeButton();
    pointer_ = layout().get("img_pointer");
    start_ = layout().get("btn_start");
    setCaption(*start_, tr(kStartString));
    start_->onTap([this] { startBtnCallBack(); });
    reward_ = layout().get("btn_reward");
    setCaption(*reward_, tr(kTakePrizeString));
    reward_->setVisible(false);
    reward_->onTap([] { rewardBtnCallBack(); });
    layout().get("btn_rule")->onTap([] { HintMgr::Inst()->CreateRuleHintLayer(kRule); });
    layout().get("btn_record")->onTap([this] { recordBtnCallBack(); });
    state_ = layout().get("text_state");

    const auto& sectors = GiftBoxMgr::Inst()->data().turntableSectors;
    for (int i = 0; i < kSectors; ++i) {
        Node& anchor = *layout().get(numbered("item_pos_", i + 1));
        // The map counts sectors from 0, while the anchors are named from 1. A sector missing from
        // the map gets an empty Reward, and where rewardCell() gives no cell the anchor stays
        // bare.
        const auto found = sectors.find(i);
        auto cell = rewardCell(found == sectors.end() ? Reward{} : found->second);
        if (cell) anchor.addChild(cell, 1)->setPosition(anchor.size().center());
    }
    SetLotteryState();
    return true;
}

void LotteryTurntablePanel::UpdatePanelView() {
    GiftBoxMgr::Inst()->sendWaiting(kTurntable, kTurnState);
}

void LotteryTurntablePanel::ClosePanelView() {
    // This also drops the chain's pending call of PlayEndEffect() or ShowCanGetReward().
    pointer_->stopAllActions();
}

void LotteryTurntablePanel::showStateLine(int before, const std::string& figure, int after) {
    showLine(
        *state_, kCenter,
        {words(tr(before), kStateTextColor), words(figure, kFigureColor), words(tr(after), kStateTextColor)},
        state_->size().center());
}

void LotteryTurntablePanel::SetLotteryState() {
    const auto& data = GiftBoxMgr::Inst()->data();
    start_->setVisible(true);
    state_->removeAllChildren();
    const std::string value = std::to_string(data.turntableValue);
    switch (data.turntableState) {
        case kNoDraw:
            showStateLine(kNoDrawString, value, kNoDrawEndString);
            setUsable(*start_, false, kDimmed);
            reward_->setVisible(false);
            break;
        case kOneDraw:
            showStateLine(kOneDrawString, "1", kOneDrawEndString);
            setUsable(*start_, true, kDimmed);
            reward_->setVisible(false);
            pointer_->setRotation(0);
            // Reset together with the pointer, or the next spin would be reckoned from the wrong
            // angle.
            lastSector_ = 0;
            break;
        case kDraws:
            showStateLine(kDrawsString, value, kDrawsEndString);
            setUsable(*start_, true, kDimmed);
            reward_->setVisible(false);
            break;
        case kPrizeWaiting:
            start_->setVisible(false);
            reward_->setVisible(true);
            showLine(*state_, kCenter, {words(tr(kWaitingString), kStateTextColor)}, state_->size().center());
            lastSector_ = data.turntableSector;
            // Puts the pointer on the prize without a spin: sector 5 gives 5 * 30 - 15 = 135
            // degrees.
            pointer_->setRotation(lastSector_ * kSectorDegrees - kSectorDegrees / 2);
            break;
        case kFinished:
            showLine(*state_, kCenter, {words(tr(kFinishedString), kStateTextColor)},
                     state_->size().center());
            setUsable(*start_, false, kDimmed);
            reward_->setVisible(false);
            break;
    }
}

void LotteryTurntablePanel::startBtnCallBack() {
    // The button stays dimmed until SetLotteryState() finds a state with a draw left.
    setUsable(*start_, false, kDimmed);
    GiftBoxMgr::Inst()->sendWaiting(kTurntable, kTurnDraw);
}

void LotteryTurntablePanel::rewardBtnCallBack() {
    GiftBoxMgr::Inst()->sendWaiting(kTurntable, kTurnTake);
}

void LotteryTurntablePanel::recordBtnCallBack() {
    // One list at a time; the window's close takes it away with the tab.
    if (!records_) records_.openIn(*UINode::Inst(), kRecordZ);
    GiftBoxMgr::Inst()->sendWaiting(kTurntable, kTurnWinners);
}

void LotteryTurntablePanel::UpdateLotteryRecordLayer() {
    if (records_) records_->InitInfo();
}

void LotteryTurntablePanel::CloseLotteryRecordLayer() {
    records_.close();
}

void LotteryTurntablePanel::PlayStartEffect() {
    pointer_->stopAllActions();
    // A spin that was cut short leaves the pointer at some angle between sectors, so it goes back
    // to its known rest before the relative turns begin.
    pointer_->setRotation(restAngle(lastSector_));
    std::vector<Ref<Action>> steps;
    for (const Turn& turn : kSpeedUp) steps.push_back(rotateBy(turn.seconds, turn.degrees));
    steps.push_back(call([this] { PlayEndEffect(); }));
    pointer_->run(sequence(std::move(steps)));
}

void LotteryTurntablePanel::PlayEndEffect() {
    // The won sector is read here, after the 1.5 seconds of kSpeedUp, so the manager must hold it
    // by then.
    const int won = GiftBoxMgr::Inst()->data().turntableSector;
    const int from = lastSector_;
    // Adding kSectors keeps the turn forward when the won sector lies behind the last one. From 3
    // to 5 it is 14 * 30 = 420, and 75 + 420 = 495 is 135 degrees, the middle of sector 5. From 0
    // the pointer starts upright, half a sector before the middle of sector 1, hence the 15 less:
    // 17 * 30 - 15 = 495 again.
    const float angle = static_cast<float>((won - from + kSectors) * 30 - (from == 0 ? 15 : 0));
    lastSector_ = won;
    // 1800 degrees a second is the speed at which kSpeedUp ends and kSlowDown begins, so the joins
    // don't show.
    std::vector<Ref<Action>> steps{rotateBy(angle / 1800, angle)};
    for (const Turn& turn : kSlowDown) steps.push_back(rotateBy(turn.seconds, turn.degrees));
    steps.push_back(call([this] { ShowCanGetReward(); }));
    pointer_->run(sequence(std::move(steps)));
}

void LotteryTurntablePanel::ShowCanGetReward() {
    // The manager's state changes too, so that a later SetLotteryState() still shows the waiting
    // prize.
    GiftBoxMgr::Inst()->setTurntableState(kPrizeWaiting);
    start_->setVisible(false);
    reward_->setVisible(true);
    showLine(*state_, kCenter, {words(tr(kWaitingString), kStateTextColor)}, state_->size().center());
}
