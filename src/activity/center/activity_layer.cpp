/*
 * Runs the activity window: a list for the current tab on one side and, on the other, either the
 * panel of one activity or the list of progress rewards. Taps on tabs and rows record the choice
 * in ActivityMgr and send requests; they do not fill the panels. That is done by initTabListView()
 * and the update methods, which draw from the manager's data. The tags matter: a row's tag is its
 * activity id, and the tags of the two right-hand panels tell which content is showing.
 */
#include "activity/center/activity_layer.h"

#include <algorithm>

#include "activity/center/activity_mgr.h"
#include "activity/center/auto_go_to_delegate.h"
#include "base/format.h"
#include "base/text.h"
#include "common/kit/tab_strip.h"
#include "common/kit/widget_kit.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "guild/guild_mgr.h"
#include "hud/notices/main_bubble_push_mgr.h"
#include "items/cell/reward_strip.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

// The progress row shares the id space of the activities, but leads to the reward list instead of
// the task panel.
constexpr int kProgressRow = 0;
// Tag of the right-hand panel that is not shown, so that OnClickedCellBtn() does not take it for
// the current one.
constexpr int kHidden = -111;
constexpr int kArena = 13;
constexpr int kFirstTimedActivity = 9;
enum GuildActivity { kGuildGo = 2, kGuildBoss = 9, kGuildInfo = 18 };
enum Action { kGoThere = 0, kAskServer = 1 };
enum Answer { kJoin = 2, kBox = 1 };
enum TextId {
    kDoneText = 40001,
    kLockedText = 40002,
    kLevelText = 40003,
    kProgressText = 40004,
    kCountLabel = 40005,
    kConsumeCountLabel = 40006,
    kConsumeLabel = 40007,
    kFirstDayText = 40010,
    kRewardTaken = 40020,
    kRewardRefused = 40021,
    kNoGuildText = 3114,
};
constexpr Color kAlertRed{255, 60, 50};
constexpr Color kNoteColor{221, 181, 109};
constexpr int kDimmed = 100;

std::string activityImage(std::string_view name) {
    return uiImage(std::string("layers_ui/activity_layer_ui/") + std::string(name));
}

int playerLevel() {
    // The level is the low 16 bits of the field, so comparisons with required levels need this
    // mask.
    return PlayerPropertyMgr::Inst()->GetSample()->level & 0xFFFF;
}

int playerProgress() {
    return PlayerPropertyMgr::Inst()->GetSample()->activityPoints;
}

bool isLocked(const ActivityListviewData& row) {
    // A row that needs level 30 is locked at 29 and open at 30.
    return playerLevel() < row.level;
}

std::vector<Reward> rewardsOf(const std::vector<ItemBase>& items) {
    std::vector<Reward> rewards;
    for (const ItemBase& item : items) rewards.push_back({.typeId = item.typeId, .count = item.count});
    return rewards;
}

void send(int recog, int param1 = 0, int param2 = 0, int param3 = 0) {
    ActivityMgr::inst()->Send_MSG_CS_ACTIVITY_FMT_REQUEST(recog, param1, param2, param3);
}

// The model's copy, taken out of the layout.
Ref<Widget> takeModel(Widget& model) {
    // The copy is made before the removal, which may free the original.
    auto copy = model.clone();
    model.removeFromParent();
    return copy;
}

}  // namespace

// Sets input and look together, so a disabled button also appears dark.
void setButtonEnable(Widget& button, bool on) {
    button.setEnabled(on);
    button.setTouchable(on);
    button.setBright(on);
}

bool ActivityLayer::init() {
    Widget* root = addLayout(*this, "activity_layer_ui");
    if (!root) return false;
    list_ = required<ListView>(*root, "listview");
    Widget* rewardModel = required(*root, "progress_info_tempcell");
    // Checked before either is used; if one is missing, init() fails with nothing bound.
    if (!list_ || !rewardModel) return false;
    rows_.bind(*list_, "select_img");
    // A row selects itself only when its activity is not the one shown already.
    rows_.onTap([this](int index) { OnClickedCellBtn(rows_.row(index)->tag()); });
    setCascadeOpacity(true);
    setOpacity(255);
    root->get("close_btn")->onTap([this] { CloseButtonCallBack(); });

    // The dots are hidden before the models are copied, so each clone starts without one until
    // updataBubblePushPoint() shows it.
    for (const char* name : {"activity_progress_tempcell", "activity_task_tempcell"})
        root->get(name)->get("point")->setVisible(false);
    progressModel_ = takeModel(*root->get("activity_progress_tempcell"));
    activityModel_ = takeModel(*root->get("activity_task_tempcell"));
    rewardModel->get("recive_ok")->setVisible(false);
    // Clones of this model start hidden too, which is why updateProgressInfoPanel() shows each
    // one.
    rewardModel->setVisible(false);
    rewardModel_ = takeModel(*rewardModel);

    progressList_ = root->get<ListView>("progress_listview");
    progressList_->setVisible(false);
    progressList_->setTag(kHidden);
    taskPanel_ = root->get("task_info_panel");
    taskPanel_->setVisible(false);
    taskPanel_->setTag(kHidden);
    Widget* line = taskPanel_->get("content");
    line->get<Text>("content")->setText("");
    lineModel_ = takeModel(*line);
    // The tag is read at the time of the tap, because updateTaskInfoPanel() gives this one button
    // a new activity id each time.
    taskPanel_->get("btn")->onTap([this](Widget& button) { OnClickedFuncBtn(button.tag()); });

    dailyButton_ = root->get("day_activity_btn");
    timedButton_ = root->get("time_activity_btn");
    dailyButton_->setTag(kDailyTab);
    timedButton_->setTag(kTimedTab);
    dailyButton_->onTap([this] { OnClickedTabBtn(kDailyTab); });
    timedButton_->onTap([this] { OnClickedTabBtn(kTimedTab); });
    // Taken from the manager, which outlives the layer, so the window opens on the tab recorded
    // there.
    tab_ = ActivityMgr::inst()->firstShown().tab;
    updataTabBtnState();
    return true;
}

void ActivityLayer::onEnter() {
    Layer::onEnter();
    const auto shown = ActivityMgr::inst()->firstShown();
    // Two requests go out: one for the tab's list and one for the entry to show beside it.
    send(shown.tab);
    send(activity::kTask, shown.activityId);
}

void ActivityLayer::onExit() {
    ids_.clear();
    Layer::onExit();
}

// --- Requests

void ActivityLayer::OnClickedTabBtn(int tab) {
    // A tap does not change tab_ here. initTabListView() sets it together with the rows, so that
    // the tab and its list stay in step.
    if (tab == tab_) return;
    if (tab == kTimedTab) send(activity::kTask, kArena, 50);
    send(tab);
    // The timed tab starts with activity 9, the daily tab with the progress row.
    const int first = tab == kTimedTab ? kFirstTimedActivity : kProgressRow;
    ActivityMgr::inst()->SetFirstShowUIState(tab, first);
    send(activity::kTask, first);
}

void ActivityLayer::OnClickedCellBtn(int activityId) {
    // An activity already shown is not requested again. For the progress row this works because
    // the visible reward list carries tag 0.
    if (taskPanel_->tag() == activityId || progressList_->tag() == activityId) return;
    ActivityMgr::inst()->SetFirstShowUIState(tab_, activityId);
    switchSelectBtnStateByIndex(activityId);
    send(activity::kTask, activityId);
}

void ActivityLayer::OnClickedGetRewardItemBtn(int reward) {
    // Rewards are counted from 1 in this request: the first step sends 1, not 0.
    send(activity::kTask, kProgressRow, reward);
}

void ActivityLayer::OnClickedFuncBtn(int activityId) {
    if (activityId == kGuildGo || activityId == kGuildBoss || activityId == kGuildInfo) {
        // Position 0 is treated as having no guild, so the three guild activities end here with a
        // message and no request.
        if (GuildMgr::Inst()->guildInfo().position == 0) {
            MessageMgr::Inst()->ShowSystemMsg(tr(kNoGuildText));
            return;
        }
        if (activityId == kGuildInfo) {
            GuildMgr::Inst()->SetLayerType(0);
            GuildMgr::Inst()->SetInfoPanelBtnFunc(1);
            GuildMgr::Inst()->Send_MSG_OpenGuildLayer();
            return;
        }
        if (activityId == kGuildBoss) {
            GuildMgr::Inst()->SetLayerType(2);
            GuildMgr::Inst()->Send_MSG_OpenGuildLayer();
            return;
        }
    }
    // The guild's errand always goes there; any other activity does what its list record says.
    const auto* row = ActivityMgr::inst()->GetActivityListviewDataMapIndex(activityId);
    // Past this point row can be null just for kGuildGo, and the next line does not read it in
    // that case.
    if (activityId != kGuildGo && !row) return;
    const int action = activityId == kGuildGo ? kGoThere : row->goAction;
    if (action == kGoThere) {
        send(activity::kTask, activityId, kJoin);
        // After the close nothing of this layer is used; the last step touches the delegate's
        // singleton alone.
        ActivityMgr::inst()->CloseActivityLayer();
        AutoGoToDelegate::inst()->isSet = true;
    } else if (action == kAskServer) {
        send(activity::kTask, activityId, kBox);
    }
}

void ActivityLayer::CloseButtonCallBack() {
    ActivityMgr::inst()->CloseActivityLayer();
}

// --- The list

// A pairwise exchange, kept as the server's players know the order.
void ActivityLayer::sortShow(int tab) {
    const auto& activities = ActivityMgr::inst()->activities();
    ids_.clear();
    for (const auto& [id, row] : activities) {
        if (row.tab == tab) ids_.push_back(id);
    }
    for (size_t i = 0; i < ids_.size(); ++i) {
        for (size_t j = i + 1; j < ids_.size(); ++j) {
            // Looked up afresh for each j, because an exchange in the round before may have put
            // another id at i.
            const ActivityListviewData& p = activities.at(ids_[i]);
            const ActivityListviewData& q = activities.at(ids_[j]);
            const bool pLocked = isLocked(p);
            const bool qLocked = isLocked(q);
            bool swap = false;
            if (tab == kDailyTab) {
                // No exchange is made while the progress row is at i, so at the head of the list
                // it keeps its place whatever its level.
                if (ids_[i] == kProgressRow) continue;
                // Open rows come before locked ones, and lower levels first within each group. For
                // a player of level 50, the levels 70, 40, 60, 30 end as 30, 40, 60, 70.
                swap = (pLocked && !qLocked) || (pLocked == qLocked && q.level < p.level);
            } else if (pLocked && qLocked) {
                swap = q.level < p.level;
            } else if (pLocked) {
                // A locked row gives way to an unlocked one only if that one is open now; an
                // unlocked row with openState 0 does not move ahead of it here.
                swap = q.openState != 0;
            } else if (!qLocked) {
                // With both unlocked, the one open now goes first, and equal states are ordered by
                // level. An unlocked row never yields to a locked one.
                swap = p.openState == q.openState ? q.level < p.level : q.openState != 0;
            }
            if (swap) std::swap(ids_[i], ids_[j]);
        }
    }
}

Ref<Widget> ActivityLayer::progressRow(int target) const {
    auto row = progressModel_->clone();
    row->setTag(kProgressRow);
    const int value = playerProgress();
    // A target of 0 counts as reached and avoids a division by zero. The bar stops at 100, while
    // the text keeps the true numbers, such as 150/120.
    const float percent = target == 0 ? 100 : std::min(100.0f, percentOf(value, target));
    row->get<Bar>("progress_bar")->setPercent(percent);
    row->get<Text>("progress_number")->setText(base::format("%d/%d", value, target));
    row->get<Image>("select_img")->setImage(activityImage("activity_cell_select"));
    return row;
}

Ref<Widget> ActivityLayer::activityRow(int activityId) const {
    // The record is dereferenced without a test, so the caller must know that it exists;
    // initTabListView() checks this first.
    const auto& data = *ActivityMgr::inst()->GetActivityListviewDataMapIndex(activityId);
    auto row = activityModel_->clone();
    row->setTag(activityId);
    row->setTouchable(true);
    row->get<Image>("name")->setImage(activityImage(base::format("activity_name_%d", activityId)));
    row->get<Image>("icon")->setImage(activityImage(base::format("activity_cell_icon_%d", activityId)));
    row->get<Image>("select_img")->setImage(activityImage("activity_cell_select"));

    auto* content = row->get<Text>("content");
    const bool locked = isLocked(data);
    if (locked) {
        content->setColor(kAlertRed);
        content->setText(tr(kLockedText, data.level));
    } else if (tab_ == kDailyTab) {
        content->setColor(kNoteColor);
        content->setText(tr(kDoneText, data.doneCount, data.totalCount));
        // Unlocked daily activities 17 to 19 show no count. The locked text above stays visible
        // for them.
        content->setVisible(activityId < 17 || activityId > 19);
    } else {
        content->setColor(kNoteColor);
        content->setText(data.stateText);
    }

    auto* state = row->get<Image>("cell_state");
    // The arena is judged by its own conditions, the others by the state in their list record.
    const bool open = activityId == kArena ? ActivityMgr::inst()->arenaConditions().availableCount > 0
                                           : data.openState != 0;
    // Activities 9 and 11 never show the open mark, even when their record says they are open.
    const bool showsState = tab_ == kTimedTab && !locked && open && activityId != 9 && activityId != 11;
    if (showsState) state->setImage(activityImage("activity_cell_open"));
    state->setVisible(showsState);
    return row;
}

void ActivityLayer::initTabListView(int tab) {
    // Set before the rows are made, because activityRow() chooses its text and its open mark by
    // tab_.
    tab_ = tab;
    sortShow(tab);
    rows_.clear();
    auto* manager = ActivityMgr::inst();
    for (const int id : ids_) {
        const auto* data = manager->GetActivityListviewDataMapIndex(id);
        if (!data || data->tab != tab) continue;
        rows_.addRow(id == kProgressRow ? progressRow(data->totalCount) : activityRow(id));
    }
    list_->setTag(tab);
    // The selection and the dots find their rows by tag, so both steps must follow the loop that
    // adds the rows.
    switchSelectBtnStateByIndex(manager->firstShown().activityId);
    updataBubblePushPoint();
    updataTabBtnState();
    list_->scrollToTop();
}

// An id without a row leaves the selection as it is.
void ActivityLayer::switchSelectBtnStateByIndex(int activityId) {
    if (const int index = rows_.rowWithTag(activityId); activityId >= 0 && index >= 0) rows_.select(index);
}

// Each tab button is bright when its tag is the current tab.
void ActivityLayer::updataTabBtnState() {
    for (Widget* button : {dailyButton_, timedButton_}) setTabBright(*button, button->tag() == tab_);
}

void ActivityLayer::updataBubblePushPoint() {
    // Keys are activity ids and values are tabs: the value lights the dot on a tab button, the key
    // the dot on a row. An activity of the other tab thus shows on its button alone.
    const auto& pushed = MainBubblePushMgr::inst()->pushedActivities();
    const auto onTab = [&](int tab) {
        return std::ranges::any_of(pushed, [tab](const auto& entry) { return entry.second == tab; });
    };
    for (Widget* button : {dailyButton_, timedButton_}) {
        Node* dot = button->get("newpoint");
        dot->setVisible(onTab(button->tag()));
        dot->get("number")->setVisible(false);
    }
    for (int index = 0; index < rows_.count(); ++index) {
        Widget* row = rows_.row(index);
        row->get("point")->setVisible(pushed.contains(row->tag()));
    }
}

// --- The right side

void ActivityLayer::updateTaskInfoPanel(int activityId) {
    if (activityId == kProgressRow) return;
    taskPanel_->setVisible(true);
    // The two panels swap visibility and tags together, so one of them holds the id shown and the
    // other kHidden.
    taskPanel_->setTag(activityId);
    progressList_->setVisible(false);
    progressList_->setTag(kHidden);
    auto* manager = ActivityMgr::inst();
    const DescribeBase* description = manager->GetDescribeIndex(activityId);
    if (!description) return;
    const auto& arena = manager->arenaConditions();
    const bool isArena = activityId == kArena;

    taskPanel_->get<Image>("titile")->setImage(activityImage(base::format("activity_name_%d", activityId)));
    auto* lines = taskPanel_->get<ListView>("content_listview");
    lines->clearItems();
    for (size_t index = 0; index < description->lines.size(); ++index) {
        std::string text = description->lines[index];
        // The arena's third and sixth lines are format templates filled from its conditions; other
        // lines are shown as they are.
        if (isArena && index == 2) text = base::format(text, arena.descriptionNumber, arena.teamSize);
        if (isArena && index == 5) text = base::format(text, arena.descriptionNumber);
        auto line = lineModel_->clone();
        line->get<Text>("content")->setText(text);
        lines->pushItem(line);
    }

    auto* time = taskPanel_->get<Text>("time");
    auto* level = taskPanel_->get<Text>("lv");
    auto* countLabel = taskPanel_->get<Text>("count_label");
    auto* count = taskPanel_->get<Text>("count");
    auto* consumeLabel = taskPanel_->get<Text>("consume_label");
    auto* consume = taskPanel_->get<Text>("consume");
    // The consume pair starts hidden and the count pair visible, since the panel is reused and the
    // last activity may have left them otherwise. Just the daily branch below shows the consume
    // pair.
    consumeLabel->setVisible(false);
    consume->setVisible(false);
    countLabel->setVisible(true);
    count->setVisible(true);
    countLabel->setText(tr(kCountLabel));
    if (isArena) {
        // The day names are joined with commas, with none before the first, and the time follows
        // directly after the last.
        std::string days;
        for (const int day : arena.days)
            days += (days.empty() ? "" : ",") + tr(shiftedId(kFirstDayText, day));
        time->setText(days + arena.timeText);
        level->setText(tr(kLevelText, arena.minimumLevel));
        count->setText(base::format("%d", arena.count));
    } else {
        time->setText(description->timeText);
        level->setText(tr(kLevelText, description->level));
        count->setText(base::format("%d", description->count));
        if (tab_ == kDailyTab) {
            // A consume text of "-1" is a marker, not a text to show: the numeric consumeCount
            // takes its place, under another label.
            const bool byCount = description->consumeText == "-1";
            consumeLabel->setText(tr(byCount ? kConsumeCountLabel : kConsumeLabel));
            consume->setText(byCount ? base::format("%d", description->consumeCount)
                                     : description->consumeText);
            consumeLabel->setVisible(true);
            consume->setVisible(true);
            // Must follow the lines that show the consume pair, as it hides all four texts again
            // for these two activities.
            if (activityId == 17 || activityId == 18) {
                for (Text* text : {countLabel, count, consumeLabel, consume}) text->setVisible(false);
            }
        }
    }
    fillRewardStrip(*taskPanel_->get<ListView>("reward_listview"), rewardsOf(description->rewards));

    auto* button = taskPanel_->get("btn");
    button->setTag(activityId);
    const auto* row = manager->GetActivityListviewDataMapIndex(activityId);
    // Without a list record the required level is 0, so the level does not hold the player back.
    const int required = isArena ? arena.minimumLevel : (row ? row->level : 0);
    const int available = isArena ? arena.availableCount : description->availableCount;
    // The level must suffice on both tabs. Beyond that, the timed tab asks for at least one
    // available entry, while the daily tab looks at consumeCount instead: with 0 there the button
    // is off, even if availableCount is 3.
    const bool mayGo =
        playerLevel() >= required && (tab_ == kTimedTab ? available >= 1 : description->consumeCount > 0);
    setButtonEnable(*button, mayGo);
}

void ActivityLayer::updateProgressInfoPanel() {
    progressList_->setVisible(true);
    // Tag 0 equals kProgressRow, which marks the progress row as the entry shown.
    progressList_->setTag(0);
    taskPanel_->setVisible(false);
    taskPanel_->setTag(kHidden);
    progressList_->clearItems();
    const auto steps = ActivityMgr::inst()->progressRewards();
    for (size_t index = 0; index < steps.size(); ++index) {
        const Progressbase& step = steps[index];
        auto row = rewardModel_->clone();
        row->setVisible(true);
        row->setTag(static_cast<int>(index));
        auto* button = row->get("recive_btn");
        // The step at index 0 is reward 1. The number is captured by value, so each button asks
        // for its own step.
        const int reward = static_cast<int>(index) + 1;
        button->setTag(reward);
        button->onTap([this, reward] { OnClickedGetRewardItemBtn(reward); });
        const bool taken = step.state >= 1;
        button->setVisible(!taken);
        row->get("recive_ok")->setVisible(taken);
        if (!taken) {
            // A step can be claimed from exactly its required progress on: with 60 points a step
            // of 60 is bright, while one of 80 is dimmed and takes no touch.
            const bool reached = playerProgress() >= step.requiredProgress;
            button->setTouchable(reached);
            button->setOpacity(reached ? 255 : kDimmed);
        }
        row->get<Text>("info_title")->setText(tr(kProgressText, step.requiredProgress));
        row->get("reset_label")->setVisible(index == 0);
        fillRewardStrip(*row->get<ListView>("item_listview"), rewardsOf(step.rewards));
        progressList_->pushItem(row);
    }
}

// The index is the row's position counted from 0, one less than the reward number that the row's
// button sends.
void ActivityLayer::updateProgressRewardState(int index, int result) {
    // The cast gives null for a null item as well as for one that is not a widget, so a single
    // test covers both.
    auto* row = dynamic_cast<Widget*>(progressList_->item(index));
    if (!row) return;  // a result without its row
    auto* button = row->get("recive_btn");
    // Result 1 puts the row in the state that a rebuild would give a taken step, without drawing
    // the list again.
    if (result == 1) {
        button->setVisible(false);
        button->setTouchable(false);
        row->get("recive_ok")->setVisible(true);
        MessageMgr::Inst()->ShowSystemMsg(tr(kRewardTaken), kAlertRed);
    } else {
        // Any other result leaves the button in place and touchable, so the player can try again.
        button->setTouchable(true);
        MessageMgr::Inst()->ShowSystemMsg(tr(kRewardRefused), kAlertRed);
    }
}
