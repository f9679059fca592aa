/*
 * Shows the guild's bosses as a list, with the details, figure and drops of the selected one, and
 * provides the small window that picks a boss's opening hour. The panel asks GuildMgr for the
 * bosses when it is set up, and UpdatePanelView() rebuilds the rows from the manager's records,
 * restarts the clocks and selects a boss again. Widgets in bossRows_ and records in rows_ are
 * added in step, so one index fits both, while selection and requests go by the boss number. The
 * selected number is written into the buttons' names, where ButtonCallBack() reads it back. The
 * picker keeps its own boss and hour and sends them through GuildMgr.
 */
#include "guild/guild_mission_panel.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/time/clock.h"
#include "guild/guild_mgr.h"
#include "items/cell/goods_item.h"
#include "items/tooltips/item_info_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kSetHourString = 865;
constexpr int kEnterString = 866;
constexpr int kLevelConditionString = 867;
constexpr int kHourString = 868;
constexpr int kLevelWordString = 3;
constexpr float kRowFontSize = 20;
constexpr int kDimmed = 125;
constexpr int kFigureDirection = 4;
// Starting and stopping the clocks must use this same key, or the old count-down would run on.
constexpr const char* kClockKey = "boss_time_schedule_key";

constexpr int kPickerTexts[] = {860, 861, 862};
constexpr int kConfirmString = 864;
constexpr int kPastHourString = 863;
constexpr int kLastHour = 23;

// Compared directly with the state in the manager's boss records. A state outside these three
// shows neither mark and gets no hour or clock.
enum BossState { kWaiting = 1, kOpen = 2, kChallenged = 3 };
// These values are at once the index in buttons_, the widget's tag and the number in its layout
// name, so they can't be reordered on their own.
enum Button { kSetHour = 0, kEnter = 1 };
enum PickerButton { kClose = 0, kEarlier = 1, kLater = 2, kConfirm = 3 };

// Equipment for another job is left out; what has no job requirement suits everyone.
bool suitsPlayer(const ItemDataMgr::ItemInfo& item) {
    // Job matters for equipment alone; other items pass before their requirement is looked at.
    if (!item.isEquipment()) return true;
    const int job = item.requiredJob();
    return job == ItemDataMgr::kAnyJob || job == PlayerPropertyMgr::Inst()->GetSample()->job;
}

}  // namespace

bool GuildMissionPanel::init() {
    Widget& page = layout();
    for (int i = 0; i < std::ssize(details_); ++i) {
        details_[i] = page.get<Text>(numbered("dec_", i));
        details_[i]->setText("");
    }
    for (int tag = 0; tag < std::ssize(buttons_); ++tag) {
        buttons_[tag] = page.get(numbered("btn_", tag));
        buttons_[tag]->setTag(tag);
        buttons_[tag]->onTap([this, tag] { ButtonCallBack(tag); });
    }
    setCaption(*buttons_[kSetHour], tr(kSetHourString));
    setCaption(*buttons_[kEnter], tr(kEnterString));
    // Only the master may set the hour. UpdatePanelView() repeats this, as the position can change
    // while the panel exists.
    buttons_[kSetHour]->setVisible(GuildMgr::Inst()->guildInfo().position == GuildMgr::kMaster);
    // No boss is shown yet, so there is none to enter.
    buttons_[kEnter]->setOpacity(kDimmed);
    buttons_[kEnter]->setEnabled(false);
    bosses_ = page.get<ListView>("boss_list");
    drops_ = page.get<ListView>("fall_list");
    figure_ = page.get("boss_big_icon");
    bossRows_.bind(*bosses_, *page.get("item"), "select");
    // The list reports a row index, which need not match the boss number: row 0 may hold boss 3.
    // The record translates one into the other.
    bossRows_.onSelect([this](int index) { SelectOneBoss(rows_[index].number); });
    // Asked for last, when the widgets that a redraw fills are all in place.
    GuildMgr::Inst()->Send_MSG_CS_GUILD_BOSS_LIST_REQUEST();
    return true;
}

// The records point at widgets of the rows, so both are emptied together; keeping one would leave
// dangling pointers or indexes that no longer match.
void GuildMissionPanel::ClearBossData() {
    bossRows_.clear();
    rows_.clear();
}

void GuildMissionPanel::UpdatePanelView() {
    // Taken as copies, so the redraw works on one unchanging state even if the manager's records
    // are replaced.
    const std::vector<GuildMgr::OneBossData> bosses = GuildMgr::Inst()->bosses();
    const GuildMgr::GuildInfo info = GuildMgr::Inst()->guildInfo();
    buttons_[kSetHour]->setVisible(info.position == GuildMgr::kMaster);
    ClearBossData();
    // Open bosses count down even while the guild's level hides their clock; the others stand still.
    std::vector<int> clocks;
    for (const GuildMgr::OneBossData& boss : bosses) {
        Widget* row = &bossRows_.addRow();
        row->setEnabled(true);
        row->setName(numbered("boss_", boss.number));
        // The reference holds only until the next emplace_back(), which may move the records, so
        // it is not kept beyond this turn of the loop.
        GuildBossRow& record = rows_.emplace_back(GuildBossRow{.number = boss.number, .row = row});
        // Boss numbers start at 1 and the pictures at 0, so boss 3 takes picture 2.
        row->get<Image>("icon")->setImage(
            uiImage(numbered("layers_ui/guild_layer/boss_icon/guild_boss_1_", boss.number - 1)));
        record.name = row->get<Text>("name");
        record.name->setText(boss.name);
        record.level = row->get<Text>("level");
        record.level->setText(std::to_string(boss.level) + tr(kLevelWordString));
        for (Text* text : {record.name, record.level}) {
            text->setColor(kYellow);
            text->setFontSize(kRowFontSize);
        }
        record.state = boss.state;
        record.open = record.state == kOpen;
        row->get("open_mark")->setVisible(record.state == kOpen);
        row->get("chanlenge_mark")->setVisible(record.state == kChallenged);
        record.condition = row->get<Text>("condition");
        record.condition->setFontSize(kRowFontSize);
        record.openingHour = boss.openingHour;
        record.description = boss.description;
        record.figureId = boss.figureId;
        // The level requirement comes before the state: with a guild of level 3, a boss that needs
        // level 5 shows the requirement even while it is open, and its clock isn't marked as
        // shown.
        if (info.level < boss.requiredGuildLevel) {
            record.condition->setText(tr(kLevelConditionString, boss.requiredGuildLevel));
            record.condition->setColor(kRed);
        } else if (record.state == kWaiting || record.state == kChallenged) {
            record.condition->setText(tr(kHourString, record.openingHour));
            record.condition->setColor(kRed);
        } else if (record.state == kOpen) {
            // No text is set here; UpdateTime() writes the clock into this label as the count-down
            // reports.
            record.showsClock = true;
            record.condition->setColor(kRed);
        }
        // Every row adds an entry, 0 when it isn't open, because the count-down reports by
        // position and that position must be the row's index.
        clocks.push_back(record.open ? boss.secondsLeftNow() : 0);
    }
    // From what the manager has left now, taking the seconds that have passed. At 0 a row stops and shows
    // 00:00.
    if (std::ranges::any_of(rows_, &GuildBossRow::open))
        startCountDowns(
            *this, kClockKey, std::move(clocks),
            [this](std::size_t row, int secondsLeft) { UpdateTime(row, secondsLeft); },
            [this](std::size_t row) { UpdateTime(row, 0); }, {.countsElapsed = true});
    else
        unschedule(kClockKey);
    // The rows are new, so the mark and details must be set again. The earlier choice survives a
    // redraw; without one, boss 1 is taken.
    SelectOneBoss(selected_ > 0 ? selected_ : 1);
}

void GuildMissionPanel::SelectOneBoss(int boss) {
    // Kept even if no row has this number, so a later redraw that brings the boss selects it.
    selected_ = boss;
    // Without a row of that number none is marked, and the details and the buttons stay with the boss shown
    // before.
    const auto found = std::ranges::find(rows_, boss, &GuildBossRow::number);
    bossRows_.select(found != rows_.end() ? static_cast<int>(found - rows_.begin()) : -1);
    if (found != rows_.end()) showDetails(*found);
    showDrops(boss);
}

void GuildMissionPanel::showDetails(const GuildBossRow& row) {
    details_[0]->setText(row.name->text());
    details_[1]->setText(row.level->text());
    // Needs both texts set first, since they decide the widths. If the name ends at 120 and the
    // level is 40 wide, the level's position becomes 160; its height stays.
    details_[1]->setPosition(
        {details_[0]->bounds().right() + details_[1]->width(), details_[1]->position().y});
    details_[2]->setText(row.description);
    details_[3]->setText(tr(kHourString, row.openingHour));
    details_[3]->setColor(row.open ? kGreen : kRed);
    // Look and function change together: full opacity and enabled for an open boss, dimmed and
    // disabled otherwise.
    buttons_[kEnter]->setOpacity(row.open ? 255 : kDimmed);
    buttons_[kEnter]->setEnabled(row.open);
    // The buttons act on the boss whose details they stand under.
    for (Widget* button : buttons_) button->setName(std::to_string(row.number));
    // The previous boss's animation is removed first, or the figures would pile up on each
    // selection.
    figure_->removeAllChildren();
    auto animation = actorSequFrameAnimManager::Inst()->CreateActorMonsterAnim(row.figureId);
    const Rect box = animation->GetBoundingBox();
    figure_->addChild(animation);
    animation->setSize(box.size);
    animation->setAnchor({0, 0});
    animation->setScale(1.0f);
    animation->Play(0, kFigureDirection, true);
    figure_->setVisible(true);
}

void GuildMissionPanel::showDrops(int boss) {
    // Emptied before the lookup, so a boss without a drop list shows none instead of the last
    // boss's items.
    drops_->clearItems();
    const auto& drops = GuildMgr::Inst()->bossDrops();
    const auto list = drops.find(boss);
    if (list != drops.end()) {
        for (int typeId : list->second) {
            const ItemDataMgr::ItemInfo* item = ItemDataMgr::Inst()->FindItemDataByID(typeId);
            // Ids without item data are skipped along with equipment for other jobs, so the list
            // can be shorter than the boss's drops.
            if (!item || !suitsPlayer(*item)) continue;
            auto cell = GoodsItem::create(typeId);
            cell->setName(numbered("drop_", typeId));
            engine::Button* icon = cell->getGoodsIcon();
            icon->setEnabled(true);
            icon->setTag(typeId);
            icon->onTap([typeId] { FallItemCallBack(typeId); });
            drops_->pushItem(cell);
        }
    }
    drops_->layOut();
    drops_->scrollToPercent(100, 0.1f);
}

// The count-down reports a row by index; an index past the present rows is ignored.
void GuildMissionPanel::UpdateTime(std::size_t row, int secondsLeft) {
    // The level condition stays in place of the clock.
    if (row < rows_.size() && rows_[row].showsClock)
        rows_[row].condition->setText(minutesAndSeconds(secondsLeft));
}

void GuildMissionPanel::ButtonCallBack(int tag) {
    // The number comes from the button's name, as showDetails() wrote it, and not from selected_,
    // which may name a boss without a row.
    const int boss = base::toInt(buttons_[tag]->name());
    GuildMgr* guild = GuildMgr::Inst();
    if (tag == kSetHour) {
        const auto row = std::ranges::find(rows_, boss, &GuildBossRow::number);
        // The picker starts from the boss's present hour, or from 0 when the boss has no row.
        return guild->CreateGuildSetTimeLayer(boss, row == rows_.end() ? 0 : row->openingHour);
    }
    guild->Send_MSG_SC_GUILD_ENTER_OPENED_BOSS_MAP_REQUEST(boss);
    // Closed after the request is sent, and nothing of the panel is touched afterwards, since the
    // panel belongs to the window being closed.
    guild->CloseGuildInfoLayer();
}

void GuildMissionPanel::FallItemCallBack(int typeId) {
    if (!ItemDataMgr::Inst()->FindItemDataByID(typeId)) return;
    ItemInfoMgr::Inst()->CreateInfoLayer(typeId, ItemViewSource::TypeOnly, typeId, true);
}

// The hour picker.

bool GuildSetTimeLayer::init() {
    Widget* root = addCenteredLayout("guild_set_time_layer");
    if (!root) return false;
    for (int i = 0; i < 3; ++i) root->get<Text>(numbered("desc_", i))->setText(tr(kPickerTexts[i]));
    // This label shows the chosen hour, so UpdateTime() below replaces the text the loop has just
    // put there.
    hourLabel_ = root->get<Text>("desc_2");
    for (int tag = 0; tag < 4; ++tag) {
        Widget* button = root->get(numbered("btn_", tag));
        button->setTag(tag);
        button->onTap([this, tag] { ButtonCallBack(tag); });
    }
    setCaption(*root->get("btn_3"), tr(kConfirmString));
    UpdateTime();
    return true;
}

void GuildSetTimeLayer::UpdateTime() {
    // The hour has no leading zero: 9 gives "9:00".
    hourLabel_->setText(base::format("%d:00", hour_));
}

void GuildSetTimeLayer::ButtonCallBack(int tag) {
    switch (tag) {
        case kClose:
            return GuildMgr::Inst()->CloseGuildSetTimeLayer(true);
        case kEarlier:
            // The hour stops at the ends instead of wrapping: earlier than 0 stays 0, and later
            // than 23 stays 23.
            hour_ = std::max(0, hour_ - 1);
            return UpdateTime();
        case kLater:
            hour_ = std::min(kLastHour, hour_ + 1);
            return UpdateTime();
        default:
            break;
    }
    // Confirm arrives here. Only whole hours are compared, so at 14:30 a choice of 14 is sent at
    // once, while 13 counts as past and needs a second confirmation.
    if (hour_ >= engine::clock::localTime().tm_hour) return send();
    HintMgr::Inst()->ShowHint(HintKind::Box, tr(kPastHourString));
    HintMgr::Inst()->addHintEventListener(
        *this, [this](HintEventType event, int, int) { SetTimeHintCallBack(event); });
}

void GuildSetTimeLayer::SetTimeHintCallBack(HintEventType event) {
    // Any other answer sends nothing and leaves the picker open with its hour.
    if (event == HintEventType::Confirm) send();
}

void GuildSetTimeLayer::send() {
    // Sent before closing, because boss_ and hour_ belong to the window that the next call closes.
    GuildMgr::Inst()->Send_MSG_CS_GUILD_BOSS_SET_TIME_REQUEST(boss_, hour_);
    GuildMgr::Inst()->CloseGuildSetTimeLayer(true);
}
