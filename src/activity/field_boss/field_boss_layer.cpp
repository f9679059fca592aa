/*
 * Draws the window of field bosses from what the manager holds and asks for a fresh list when the
 * window is entered. The manager answers by calling updateListView, setCellSelect and
 * updateInfoPanel in that order, or startClocks alone after a quiet request. Rows carry the boss
 * id as their tag, which ties taps, clocks and lookups together. One schedule drives the counts of
 * the rows; rowSeconds_ holds what they show, and on ticks and taps the panel takes its time from
 * there, so that the two agree.
 */
#include "activity/field_boss/field_boss_layer.h"

#include "activity/field_boss/field_boss_mgr.h"
#include "activity/kit/activity_kit.h"
#include "base/format.h"
#include "base/text.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/messages/message_mgr.h"
#include "common/tables/scene_node_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "hud/missions/mission_mgr.h"
#include "items/cell/reward_strip.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kMinutesText = 40024;  // minutes and seconds
constexpr int kHoursText = 40025;    // hours and minutes
constexpr int kAliveText = 40026;
constexpr int kPanelHoursText = 400251;  // hours, minutes and seconds
constexpr int kTooLowText = 400252;
constexpr int kLeastHuntingLevel = 55;
constexpr int kHour = 3600;
constexpr Color kAlertRed{255, 60, 50};
constexpr Color kGreen{80, 230, 80};
constexpr std::string_view kTimer = "updateTimeSchedule";

// What the list shows for `seconds` to the respawn: nothing left means alive.
void showCountDown(Text& text, int64_t seconds) {
    // Zero and negative values both land here, so the end of a count needs no text of its own.
    if (seconds < 1) {
        text.setText(tr(kAliveText));
        text.setColor(kGreen);
        return;
    }
    const ClockParts clock = splitSeconds(seconds);
    // 3600 seconds reads as 1 hour and 0 minutes, 3599 as 59 minutes and 59 seconds.
    text.setText(seconds >= kHour ? tr(kHoursText, clock.hours, clock.minutes)
                                  : tr(kMinutesText, clock.minutes, clock.seconds));
    text.setColor(kAlertRed);
}

// Each text follows the one before it on the same line.
void ajustTextPosition(Widget& panel, std::initializer_list<const char*> names) {
    // The first name keeps its place and the later ones move, so the names must come in reading
    // order. The texts must be set beforehand, as their widths decide the places: a text at x 10
    // that is 40 wide puts the next one at 50.
    Node* before = nullptr;
    for (const char* name : names) {
        Node* text = panel.get(name);
        if (before) text->setX(before->position().x + before->size().width);
        before = text;
    }
}

}  // namespace

bool FieldBossLayer::init() {
    Widget* root = addLayout(*this, "field_boss_layer");
    if (!root) return false;
    // The info panel has a list of that name too.
    auto* list = requiredChild<ListView>(*root, "listview");
    if (!list) return false;
    root->get("close_btn")->onTap([] { FieldBossMgr::inst()->CloseFieldBossLayer(); });
    rows_.bind(*list, *root->get("temp_cell"), "select");
    rows_.onSelect([this](int index) { onClickedCellCallback(rows_.row(index)->tag()); });

    panel_ = root->get("panel");
    // The panel stays hidden until updateInfoPanel finds its boss; until then updateInfoPanelTime
    // returns at once.
    panel_->setVisible(false);
    panel_->get("btn")->onTap([this] { onClickedBtnCallback(); });
    respawning_ = panel_->get("state_panel1");
    alive_ = panel_->get("state_panel2");
    return true;
}

void FieldBossLayer::onEnter() {
    Layer::onEnter();
    // Not quietly, so that the answer rebuilds the rows instead of just announcing the live
    // bosses.
    FieldBossMgr::inst()->SendMsgBossDataResponse(false);
}

void FieldBossLayer::updateListView() {
    rows_.clear();
    for (const auto& [id, boss] : FieldBossMgr::inst()->bosses()) {
        Widget& row = rows_.addRow();
        row.setTag(id);
        row.get<Text>("boss_name")->setText(boss.name);
        row.get<Image>("icon")->setImage(bossIconPath(boss.monsterId));
        row.get<Text>("lv")->setText(base::format("LV.%d", boss.level));
        showCountDown(*row.get<Text>("time"), boss.respawnSeconds);
    }
    // Comes after the rows are built, because the clocks take their number and order from them.
    startClocks();
}

// Each tick shows the seconds that were left before it: a row shows its seconds twice, then counts down to
// 1, and the tick after that shows the boss alive.
void FieldBossLayer::startClocks() {
    std::vector<int> seconds;
    for (int index = 0; index < rows_.count(); ++index) {
        const auto* boss = FieldBossMgr::inst()->boss(rows_.row(index)->tag());
        // A row whose boss is gone still gets an entry, so that the positions keep matching the
        // rows; showRowSeconds then leaves its text alone.
        seconds.push_back(boss ? boss->respawnSeconds : 0);
    }
    // Before the first tick the panel shows a second more than the row, as each tick shows what was left
    // before it.
    rowSeconds_.clear();
    // Widened before the addition, as INT32_MAX plus 1 does not fit an int. With 5 seconds left
    // the entry starts at 6, the first tick brings 4 and stores 5, the tick that brings 0 stores
    // 1, and the end stores 0.
    for (const int left : seconds) rowSeconds_.push_back(left == 0 ? 0 : int64_t{left} + 1);
    startCountDowns(
        *this, kTimer, std::move(seconds),
        [this](std::size_t row, int secondsLeft) { showRowSeconds(row, int64_t{secondsLeft} + 1); },
        [this](std::size_t row) { showRowSeconds(row, 0); }, {.doneAfterZero = true, .callNow = false});
}

void FieldBossLayer::stopClocks() {
    unschedule(kTimer);
}

// A row whose boss the list no longer holds stands still.
void FieldBossLayer::showRowSeconds(std::size_t row, int64_t seconds) {
    Widget* cell = rows_.row(static_cast<int>(row));
    if (!cell || !FieldBossMgr::inst()->boss(cell->tag())) return;
    // Stored before the panel is refreshed, because updateInfoPanelTime reads this entry.
    rowSeconds_[row] = seconds;
    showCountDown(*cell->get<Text>("time"), seconds);
    if (cell->tag() == FieldBossMgr::inst()->selectedBoss()) updateInfoPanelTime();
}

// A boss without a row selects none.
void FieldBossLayer::setCellSelect(int bossId) {
    rows_.select(rows_.rowWithTag(bossId));
}

// The tapped row is selected already.
void FieldBossLayer::onClickedCellCallback(int bossId) {
    // The choice is stored first, as updateInfoPanelTime asks the manager for it. updateInfoPanel
    // fills in the seconds as the list brought them, and the last call replaces them with what the
    // row has counted down to since.
    FieldBossMgr::inst()->selectBoss(bossId);
    updateInfoPanel(bossId);
    updateInfoPanelTime();
}

// Swaps the two state panels and lets the button follow, so that it takes taps just while the boss
// counts as alive.
void FieldBossLayer::showState(bool alive) {
    respawning_->setVisible(!alive);
    alive_->setVisible(alive);
    auto* button = panel_->get("btn");
    button->setTouchable(alive);
    button->setBright(alive);
}

void FieldBossLayer::updateInfoPanel(int bossId) {
    const auto* boss = FieldBossMgr::inst()->boss(bossId);
    // An unlisted boss leaves the panel as it was, shown or hidden.
    if (!boss) return;
    showMonsterPreview(*panel_->get("boss_img"), boss->monsterId, boss->scaleX, boss->scaleY);
    panel_->get<Text>("boss_name")->setText(boss->name);
    panel_->get<Text>("lv")->setText("LV." + std::to_string(boss->level));
    panel_->get<Text>("content")->setText(boss->description);

    const std::string address = "[" + SceneNodeMgr::Inst()->GetMapNameByMapId(boss->mapCode) + "]";
    respawning_->get<Text>("address")->setText(address);
    alive_->get<Text>("address")->setText(address);
    const int64_t seconds = boss->respawnSeconds;
    if (seconds != 0) {
        const ClockParts clock = splitSeconds(seconds);
        respawning_->get<Text>("time")->setText(
            seconds >= kHour ? tr(kHoursText, clock.hours, clock.minutes, clock.seconds)
                             : tr(kMinutesText, clock.minutes, clock.seconds));
        ajustTextPosition(*respawning_, {"time", "label1", "address", "label2"});
    } else {
        ajustTextPosition(*alive_, {"label1", "address", "label2"});
    }
    std::vector<Reward> drops;
    for (const std::string& name : boss->drops) drops.push_back({.name = name});
    fillRewardStrip(*panel_->get<ListView>("listview"), drops);

    // The button carries the boss's id, which onClickedBtnCallback looks up again, so a tap goes
    // to the boss that the panel shows.
    panel_->get("btn")->setTag(bossId);
    showState(seconds == 0);
    auto* button = panel_->get("btn");
    // The state panel above was chosen by the seconds. Here the boss's own alive flag decides
    // about the button and overrides what showState has just set.
    button->setTouchable(boss->alive);
    button->setBright(boss->alive);
    panel_->setVisible(true);
}

void FieldBossLayer::updateInfoPanelTime() {
    if (!panel_->isVisible()) return;
    const int bossId = FieldBossMgr::inst()->selectedBoss();
    const int row = rows_.rowWithTag(bossId);
    // The row check guards the index below: a quiet answer can list a boss for which no row has
    // been built.
    if (!FieldBossMgr::inst()->boss(bossId) || row < 0) return;
    // A live boss has nothing left to count.
    const int64_t left = rowSeconds_[static_cast<std::size_t>(row)];
    if (left < 1) {
        showState(true);
        ajustTextPosition(*alive_, {"label1", "address", "label2"});
        return;
    }
    const ClockParts clock = splitSeconds(left);
    respawning_->get<Text>("time")->setText(
        left >= kHour ? tr(kPanelHoursText, clock.hours, clock.minutes, clock.seconds)
                      : tr(kMinutesText, clock.minutes, clock.seconds));
    // Placed again after the new time is set, since its width can change from tick to tick and
    // would shift the texts behind it.
    ajustTextPosition(*respawning_, {"time", "label1", "address", "label2"});
    showState(false);
}

void FieldBossLayer::onClickedBtnCallback() {
    auto* bosses = FieldBossMgr::inst();
    const auto* boss = bosses->boss(panel_->get("btn")->tag());
    // A later list may have dropped the boss since the panel was filled; the tap then does nothing
    // and the window stays open.
    if (!boss) return;
    // Level 55 may go, level 54 gets the message and keeps the window.
    if (PlayerPropertyMgr::Inst()->GetSample()->level < kLeastHuntingLevel) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kTooLowText));
        return;
    }
    MissionMgr::Inst()->SetAutoMission(true, boss->x, boss->y, boss->mapCode);
    bosses->CloseFieldBossLayer();
}
