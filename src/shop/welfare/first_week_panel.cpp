/*
 * Builds seven day boxes once and then moves a single selection among them. New states arrive
 * through refresh in UpdateDayState, which picks the day to show, while a tap on a box goes
 * straight to SetOnDay. SetOnDay takes the selected look off the old box, gives it to the new one
 * and fills the large pictures, the button and the reward strip for that day. Indexes run from 0
 * inside the code, but picture names, the number shown and the take request use index + 1.
 */
#include "shop/welfare/first_week_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/action/actions.h"
#include "items/cell/reward_strip.h"
#include "shop/welfare/gift_box_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;
using namespace engine::act;
using namespace welfare;

namespace {

constexpr float kDayScale = 0.75f;
constexpr int kDayOpacity = 180;
constexpr float kTurnSeconds = 1.5f;
constexpr Size kStrikeGlyph{22, 33};
constexpr Size kExpGlyph{20, 27};

std::string dayPicture(std::string_view format, int day) {
    // The format must take the day first and the job second, both as whole numbers, because the
    // pictures differ by job.
    return art(base::format(format, day, PlayerPropertyMgr::Inst()->GetSample()->job));
}

}  // namespace

bool FirstWeekPanel::init() {
    button_ = layout().get("btn_get_reward");
    setCaption(*button_, {});
    button_->onTap([this] { rewardBtnCallBack(); });
    layout().get("item")->setVisible(false);
    // Only a model: createBoxItem clones it for each day and shows the clone.
    layout().get("item_box")->setVisible(false);
    Node& first = *layout().get("day_pos_0");
    dayNumber_ =
        first.add<Digits>("", uiImage("layers_ui/message_layer/message_strike_attack_num"), kStrikeGlyph);
    dayNumber_->place(first.size().center(), kCenter);
    Node& second = *layout().get("day_pos_1");
    currentDay_ = second.add<Digits>("", uiImage("layers_ui/message_layer/message_exp_num"), kExpGlyph);
    currentDay_->place(second.size().center(), kCenter);
    for (int i = 0; i < std::ssize(boxes_); ++i) createBoxItem(i);
    return true;
}

void FirstWeekPanel::createBoxItem(int index) {
    Node& spot = *layout().get(numbered("pos_", index));
    auto* box = spot.addChild(layout().get("item_box")->clone<Widget>());
    box->setVisible(true);
    box->place(spot.size().center(), kCenter);
    box->setTag(index);
    box->setTouchable(true);
    box->onTap([this, index] { SetOnDay(index); });
    Box& entry = boxes_[index];
    entry.box = box;
    entry.selected = box->get("selected");
    entry.selected->setVisible(false);
    entry.dayOn = box->get("day_on");
    entry.dayOn->setVisible(true);
    // The unselected look. SetOnDay gives the same scale and opacity back to the box it leaves, so
    // the two places must agree.
    entry.dayOn->setScale(kDayScale);
    entry.dayOn->setOpacity(kDayOpacity);
    box->get<Image>("box")->setImage(dayPicture("first_week_day_%d_job_%d_small", index + 1));
    box->get<Image>("day_on")->setImage(art(base::format("first_week_day_on_%d", index + 1)));
    auto* title = box->get<Text>("title");
    title->setVisible(true);
    title->setText(GiftBoxMgr::Inst()->GetFirstWeekInfo(index));
}

void FirstWeekPanel::UpdatePanelView() {
    GiftBoxMgr::Inst()->sendWaiting(kFirstWeekState);
}

void FirstWeekPanel::ClosePanelView() {
    layout().get<ListView>("list_view")->clearItems();
    // Before the first selection selected_ is -1 and there is no box to stop. The selection itself
    // is kept, and the next SetOnDay starts the turning again, even for the same day.
    if (selected_ >= 0) boxes_[selected_].selected->stopAllActions();
}

void FirstWeekPanel::UpdateDayState() {
    const GiftBoxMgr* manager = GiftBoxMgr::Inst();
    // Stands when no day is in state 0 or 1, so the last box is selected and the hint goes off.
    int day = 6;
    bool canTake = false;
    for (int i = 0; i < 7; ++i) {
        const int state = manager->GetFirstWeekState(i);
        // The first day in state 0 or 1 ends the search. States 2, 2, 1 select index 2 with the
        // hint on; 2, 2, 0 select the same box with the hint off.
        if (state == 0 || state == 1) {
            day = i;
            canTake = state == 1;
            break;
        }
    }
    SetOnDay(day);
    GiftBoxMgr::Inst()->SetHintState(kFirstWeekTab, canTake);
}

void FirstWeekPanel::SetOnDay(int index) {
    if (index < 0 || index >= std::ssize(boxes_)) return;
    // Also runs when the selected box is chosen again. Stopping its action first keeps a second
    // rotation from being added to the one still running.
    if (selected_ >= 0) {
        Box& old = boxes_[selected_];
        old.selected->stopAllActions();
        old.selected->setVisible(false);
        old.dayOn->setScale(kDayScale);
        old.dayOn->setOpacity(kDayOpacity);
    }
    selected_ = index;
    Box& box = boxes_[index];
    box.selected->setVisible(true);
    box.selected->run(forever(rotateBy(kTurnSeconds, 360)));
    box.dayOn->setVisible(true);
    box.dayOn->setScale(1);
    box.dayOn->setOpacity(kBright);

    layout().get<Image>("img_box")->setImage(dayPicture("first_week_day_%d_job_%d_big", index + 1));
    layout().get<Image>("img_title")->setImage(art(base::format("first_week_title_%d", index + 1)));
    dayNumber_->setText(std::to_string(index + 1));
    currentDay_->setText(std::to_string(GiftBoxMgr::Inst()->data().firstWeekDay));
    // Reads selected_, so it has to come after the assignment above.
    UpdateRewardBtn();
    fillRewardStrip(*layout().get<ListView>("list_view"), GiftBoxMgr::Inst()->GetFirstWeekReward(index));
}

void FirstWeekPanel::UpdateRewardBtn() {
    const int state = GiftBoxMgr::Inst()->GetFirstWeekState(selected_);
    showTake(layout(),
             state == 1   ? TakeLook::Open
             : state == 2 ? TakeLook::Taken
                          : TakeLook::Locked,
             "btn_get_reward");
}

void FirstWeekPanel::rewardBtnCallBack() const {
    // Days count from 1 in the request: the box at index 0 asks for day 1.
    GiftBoxMgr::Inst()->sendWaiting(kFirstWeekTake, selected_ + 1);
}
