/*
 * Shows the side panel of the activity under way, one of four that init finds in a single layout
 * and binds once. updateMainActivityLayer picks the panel, starts the clock when the activity
 * starts, and redraws; each tick of the clock redraws too. Scores, ranks and monsters are read
 * from ActivityMgr at every redraw, while the time left is counted here in secondsLeft_. During a
 * brawl or a camp battle the clock also asks the server for the player's standing at regular
 * intervals.
 */
#include "hud/tracker/main_activity_layer.h"

#include "activity/center/activity_mgr.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "hud/main/side_panel.h"
#include "hud/missions/mission_mgr.h"

using namespace engine;

namespace {

// The labels that label() fills need consecutive numbers. The tower's three are 4620 to 4622, the
// brawl's four are 4635 to 4638, the last being kBrawlEndsIn, and the camp battle's four are 4640
// to 4643.
enum StringId {
    kLeaveTowerQuestion = 4600,
    kLeaveEscortQuestion = 4602,
    kLeaveBrawlQuestion = 4604,
    kLeaveCampQuestion = 4606,
    kFirstTowerLabel = 4620,
    kGiveUp = 4623,
    kContinueTower = 4624,
    kEscortTitle = 4630,
    kContinueEscort = 4631,
    kGiveUpEscort = 4632,
    kFirstBrawlLabel = 4635,
    kBrawlEndsIn = 4638,
    kBrawlStartsIn = 4639,
    kFirstCampLabel = 4640,
    kRanking = 4644,
    kUnranked = 51000,
};

constexpr const char* kClockTimer = "updateTime";
constexpr float kCaptionSize = 20;
constexpr int kEscortPassItem = 22;
constexpr int kTowerFloorCleared = 2;
constexpr int kDimmedOpacity = 125;
constexpr int kBrawlFightSeconds = 600;  // what the count holds beyond them is the wait before the fight
constexpr int kStandingEverySeconds = 5;

ActivityMgr& activities() {
    return *ActivityMgr::inst();
}

void label(Widget& panel, std::string_view prefix, int count, int firstString) {
    for (int i = 0; i < count; ++i) panel.get<Text>(numbered(prefix, i))->setText(tr(firstString + i));
}

void bindButton(Widget& panel, std::string_view name, int caption, std::function<void()> action) {
    Widget* button = panel.get(name);
    setCaption(*button, tr(caption), kCaptionSize);
    button->onTap(std::move(action));
}

void show(Widget& panel, std::string_view name, int number) {
    panel.get<Text>(name)->setText(std::to_string(number));
}

// The window closes at once, without waiting for an answer. The escort's button does not come
// through here: it only sends its request.
void leaveWith(int recog, int param1) {
    activities().Send_MSG_CS_ACTIVITY_FMT_REQUEST(recog, param1);
    MissionMgr::Inst()->closeMainActivityLayer();
}

}  // namespace

bool MainActivityLayer::init() {
    Widget* root = addLayout(*this, "main_activity_layer");
    if (!root) return false;
    hud::fitSidePanel(*root);
    // The panels in the layout are numbered by tracker kind, so the two must keep the same order.
    // All stay hidden until the first update names a kind.
    for (int kind = 0; kind < tracker::kKindCount; ++kind) {
        panels_[kind] = root->get(numbered("panel_", kind));
        panels_[kind]->setVisible(false);
    }
    bindTower(*panels_[tracker::kTower]);
    bindEscort(*panels_[tracker::kEscort]);
    bindBrawl(*panels_[tracker::kBrawl]);
    bindCampBattle(*panels_[tracker::kCampBattle]);
    return true;
}

void MainActivityLayer::bindTower(Widget& panel) {
    label(panel, "desc_", 3, kFirstTowerLabel);
    bindButton(panel, "continue_btn", kContinueTower,
               [] { activities().Send_MSG_CS_ACTIVITY_FMT_REQUEST(activity::kTower, activity::kTowerGoOn); });
    bindGiveUp(panel, kGiveUp, kLeaveTowerQuestion,
               [] { leaveWith(activity::kTower, activity::kTowerGiveUp); });
}

void MainActivityLayer::bindEscort(Widget& panel) {
    panel.get<Text>("title")->setText(tr(kEscortTitle));
    Widget* place = panel.get("biaoche_pos");
    const auto* pass = ItemDataMgr::Inst()->FindItemDataByID(kEscortPassItem);
    // If the item is not in the table, the path is made for icon 0.
    place->add<Image>(itemIconPath(pass ? pass->icon : 0))->setPosition(place->size().center());
    auto* cart = place->add<Image>(uiImage("layers_ui/activity_layer_ui/car"));
    cart->setPosition(place->size().center());
    cart->setScale(0.7f);

    bindButton(panel, "continue_btn", kContinueEscort,
               [] { activities().Send_MSG_CS_ACTIVITY_YB_CONTINUE_REQUEST(); });
    bindGiveUp(panel, kGiveUpEscort, kLeaveEscortQuestion,
               [] { activities().Send_MSG_CS_ACTIVITY_YB_GIVEUP_REQUEST(); });
}

void MainActivityLayer::bindBrawl(Widget& panel) {
    // The fourth label, des_3, is only a first value: updateSinglePKPanel rewrites it at each
    // redraw.
    label(panel, "des_", 4, kFirstBrawlLabel);
    bindButton(panel, "rank_btn", kRanking, [] {
        activities().CreateActivityRankLayer(ActivityMgr::kBrawlRanking);
        activities().Send_MSG_CS_PK_ALL_RANK_REQUEST();
    });
    bindGiveUp(panel, kGiveUp, kLeaveBrawlQuestion, [] { leaveWith(activity::kBrawl, activity::kGiveUp); });
}

void MainActivityLayer::bindCampBattle(Widget& panel) {
    label(panel, "des_", 4, kFirstCampLabel);
    bindButton(panel, "rank_btn", kRanking, [] {
        activities().Send_MSG_CS_ZYS_ALL_RANK_REQUEST();
        activities().CreateActivityRankLayer(ActivityMgr::kCampRanking);
    });
    bindGiveUp(panel, kGiveUp, kLeaveCampQuestion,
               [] { leaveWith(activity::kCampBattle, activity::kGiveUp); });
}

void MainActivityLayer::bindGiveUp(Widget& panel, int caption, int question, std::function<void()> giveUp) {
    // The tap only puts the question, and giveUp is handed on to run upon the answer. Both are
    // captured by copy, because the parameters are gone by the time the button is tapped.
    bindButton(panel, "giveup_btn", caption,
               [this, question, giveUp] { askToConfirm(tr(question), guarded(giveUp)); });
}

void MainActivityLayer::updateMainActivityLayer(int kind, int update) {
    // The kind is used as an index into panels_, so one out of range is dropped here.
    if (kind < 0 || kind >= tracker::kKindCount) return;
    // This comes first, since start and redraw both work on shown_.
    showPanel(kind);
    // Other updates leave the clock running and only redraw. The escort's panel shows no time, so
    // it never starts one.
    if (update == tracker::kStart && kind != tracker::kEscort) start();
    redraw();
}

void MainActivityLayer::showPanel(int kind) {
    shown_ = kind;
    for (Widget* panel : panels_) panel->setVisible(panel == panels_[kind]);
}

void MainActivityLayer::start() {
    // Whatever is neither tower nor brawl is read as the camp battle. That holds because the
    // caller keeps the escort out; a new timed kind needs a branch of its own.
    secondsLeft_ = shown_ == tracker::kTower   ? activities().tower().seconds
                   : shown_ == tracker::kBrawl ? activities().brawl().seconds
                                               : activities().campBattle().seconds;
    // Asked at once, so that the first standing need not wait until the count reaches a multiple
    // of five.
    requestStanding();
    // 0 is shown for a second of its own; the tick after it stops the clock.
    startCountDown(*this, kClockTimer, secondsLeft_, [this](int secondsLeft) { updateTime(secondsLeft); }, {},
                   {.doneAfterZero = true, .callNow = false});
}

void MainActivityLayer::updateTime(int secondsLeft) {
    secondsLeft_ = secondsLeft;
    redraw();
    // A count from 603 asks at 600, 595 and so on, and a last time at 0.
    if (secondsLeft_ % kStandingEverySeconds == 0) requestStanding();
}

// The tower and the escort have no standing, so for them this sends nothing.
void MainActivityLayer::requestStanding() const {
    if (shown_ == tracker::kBrawl) activities().Send_MSG_CS_PK_SCORE_AND_RANK_REQUEST();
    if (shown_ == tracker::kCampBattle) activities().Send_MSG_CS_ZYS_SCORE_AND_RANK_REQUEST();
}

void MainActivityLayer::redraw() {
    Widget& panel = *panels_[shown_];
    switch (shown_) {
        case tracker::kTower:
            return updateFengMoTaPanel(panel);
        case tracker::kEscort:
            return updateYaBiaoPanel(panel);
        case tracker::kBrawl:
            return updateSinglePKPanel(panel);
        case tracker::kCampBattle:
            return updateCampPKPanel(panel);
    }
}

void MainActivityLayer::updateFengMoTaPanel(Widget& panel) const {
    show(panel, "monster_valve", activities().tower().monsters);
    panel.get<Text>("time_valve")->setText(hoursMinutesAndSeconds(secondsLeft_));
    // The player can go on only once the floor is cleared. Until then the button is dimmed.
    setUsable(*panel.get("continue_btn"), activities().tower().state == kTowerFloorCleared, kDimmedOpacity);
}

void MainActivityLayer::updateYaBiaoPanel(Widget& panel) const {
    panel.get<Bar>("biaoche_progress")->setPercent(activities().cartHealthPercent());
}

void MainActivityLayer::updateSinglePKPanel(Widget& panel) const {
    const auto& brawl = activities().brawl();
    show(panel, "score_valve", brawl.score);
    // Ranks count from 1, and a lower value shows the text for an unranked player.
    panel.get<Text>("rank_valve")->setText(brawl.rank < 1 ? tr(kUnranked) : std::to_string(brawl.rank));

    // The count covers the wait and then the fight. At 630 the panel shows 30 seconds until the
    // start, at 600 it shows 0, and at 599 it changes to 599 seconds until the end.
    const bool fighting = secondsLeft_ < kBrawlFightSeconds;
    auto* caption = panel.get<Text>("des_3");
    caption->setText(tr(fighting ? kBrawlEndsIn : kBrawlStartsIn));
    auto* clock = panel.get<Text>("time_valve");
    clock->setText(hoursMinutesAndSeconds(fighting ? secondsLeft_ : secondsLeft_ - kBrawlFightSeconds));
    // The two captions can differ in width, so the clock is moved after setText, to stay 2 to the
    // right of the current one.
    clock->setX(caption->bounds().right() + 2);
}

void MainActivityLayer::updateCampPKPanel(Widget& panel) const {
    show(panel, "score_valve", activities().campBattle().score);
    show(panel, "rank_valve", activities().campBattle().rank);
    panel.get<Text>("time_valve")->setText(hoursMinutesAndSeconds(secondsLeft_));
}
