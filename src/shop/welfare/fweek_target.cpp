/*
 * Shows the target groups as heads in one list and the targets of the selected group as rows in
 * another, both read from the manager's targetHeads. UpdatePanelView empties the lists, rebuilds
 * the heads and goes through toToday or toTomorrow to SelectedHead, which fills the rows. Heads
 * and rows are tied to the data by index alone. Progress comes in two kinds: in kOwnProgressGroup
 * each target has its own, while in the other groups the head's one figure is measured against the
 * thresholds. isDone, percentOf and the rows must all keep to that split.
 */
#include "shop/welfare/fweek_target.h"

#include "base/format.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "shop/money/money_mgr.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace engine;
using namespace welfare;

namespace {

constexpr int kGoString = 20853;
constexpr int kGroupString = 20854;  // and one a group
constexpr int kLastGroupString = 20861;
constexpr int kTodayFigureString = 20862, kPointsString = 20863, kTopString = 20864, kBonusEndString = 20865;
// The group is added to this id, so groups 0 to 4 take 20866 to 20870, and the next number is
// already kTopPictureString.
constexpr int kNotDoneString = 20866;  // and one a group
constexpr int kTopPictureString = 20871;
constexpr int kTargetTakenString = 20875;
constexpr int kTodayString = 20877, kTomorrowTooSoonString = 20878, kTomorrowString = 20879;
constexpr int kRule = 7;
constexpr int kOwnProgressGroup = 1;
constexpr int kLastNamedGroup = 4;
constexpr int kFirstMoneyType = 12;
constexpr int kDaySeconds = 86400;

constexpr Color kPosLabelColor{225, 201, 136};
constexpr Color kPosFigureColor{255, 246, 0};
constexpr Color kTopLabelColor{255, 246, 150};
constexpr Color kBonusColor{255, 168, 0};

// In the own-progress group the requirement decides, and the threshold serves only for the texts.
// Elsewhere a head's progress of 50 completes the thresholds 30 and 50 but not 80.
bool isDone(int group, const FWTargetHeadData& head, const FWeekTargetData& target) {
    return group == kOwnProgressGroup ? target.ownProgress >= target.requirement
                                      : head.progress >= target.threshold;
}

// A threshold of 5 reads "+5" in the own-progress group and "5" in the others.
std::string thresholdText(int group, int threshold) {
    return base::format(group == kOwnProgressGroup ? "+%d" : "%d", threshold);
}

}  // namespace

bool FWeekTarget::init() {
    layout().get("to_today")->onTap([this] { toToday(); });
    layout().get("to_torrowom")->onTap([this] { toTomorrow(); });
    bindCountDown();
    Widget& go = *layout().get("btn_go");
    go.onTap([this] { goBtnCallBack(); });
    setCaption(go, tr(kGoString));
    layout().get("rule_btn")->onTap([] { HintMgr::Inst()->CreateRuleHintLayer(kRule); });
    for (const char* model : {"head_tmp", "item_tmp", "dir_tmp"}) layout().get(model)->setVisible(false);
    return true;
}

void FWeekTarget::clearLists() {
    layout().get<ListView>("head_list_view")->clearItems();
    layout().get<ListView>("item_list_view")->clearItems();
    // The entries are bare pointers to widgets of the head list, so they have to go together with
    // its items.
    heads_.clear();
}

void FWeekTarget::UpdatePanelView() {
    clearLists();
    // The heads come before the selection, because SelectedHead marks its choice in heads_ and
    // skips the marks when the entry is not there.
    initHeadTmpVec();
    today_ ? toToday() : toTomorrow();
    UpdateTopShow();
}

void FWeekTarget::ClosePanelView() {
    clearLists();
    // The next opening starts again at the first group with today's figures.
    selected_ = 0;
    today_ = true;
}

void FWeekTarget::initHeadTmpVec() {
    auto* list = layout().get<ListView>("head_list_view");
    const auto& groups = GiftBoxMgr::Inst()->data().targetHeads;
    for (int i = 0; i < std::ssize(groups); ++i) {
        auto* head = list->pushItem(layout().get("head_tmp")->clone<Widget>());
        head->setVisible(true);
        head->setTouchable(true);
        head->setTag(i);
        head->onTap([this, i] { SelectedHead(i); });
        head->get<Image>("head")->setImage(art(numbered("fwtarget_head_", i)));
        heads_.push_back({head, head->get("pointer"), head->get("selected"), head->get("red_dot")});
        heads_.back().pointer->setVisible(false);
        heads_.back().selected->setVisible(false);
        // Works through heads_, so the entry must have been pushed before.
        UpdateHead(i);
    }
}

// Outside the own-progress group the last target's threshold is the whole: progress 30 of 80 gives
// 37, the fraction being dropped. In the own-progress group the targets are summed, so 2 of 5 and
// 4 of 5 make 6 of 10, or 60. A group without targets gives 0.
int FWeekTarget::percentOf(int group, const FWTargetHeadData& head) {
    if (head.targets.empty()) return 0;
    // 64 bits keep the sums, and the product with 100 below, from overflowing an int.
    int64_t part = head.progress;
    int64_t whole = head.targets.back().threshold;
    if (group == kOwnProgressGroup) {
        part = whole = 0;
        for (const FWeekTargetData& target : head.targets) {
            part += target.ownProgress;
            whole += target.requirement;
        }
    }
    if (whole <= 0) return 0;
    // Progress beyond the last threshold stays at 100, and a negative one at 0.
    return static_cast<int>(std::clamp<int64_t>(part * 100 / whole, 0, 100));
}

void FWeekTarget::UpdateHead(int group) {
    const FWTargetHeadData& data = GiftBoxMgr::Inst()->data().targetHeads.at(group);
    Widget& head = *heads_.at(group).head;
    // The dot needs a target that is both done and still in state 0; one already taken, in state
    // 1, does not light it.
    const bool canTake = std::ranges::any_of(data.targets, [&](const FWeekTargetData& target) {
        return target.state == 0 && isDone(group, data, target);
    });
    heads_[group].redDot->setVisible(canTake);
    const int percent = percentOf(group, data);
    head.get<Bar>("progress")->setPercent(static_cast<float>(percent));
    head.get<Text>("txt_progress")->setText(base::format("%d%%", percent));
}

void FWeekTarget::toToday() {
    layout().get("to_today")->setVisible(false);
    layout().get("to_torrowom")->setVisible(true);
    today_ = true;
    // Redraws the same group, because the rows' extra figure and its label depend on today_.
    SelectedHead(selected_);
}

void FWeekTarget::toTomorrow() {
    // Tomorrow's figures need a full day left: 86400 seconds pass, while 86399 bring the message
    // and leave today_ and the rows as they were.
    if (seconds_ < kDaySeconds) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kTomorrowTooSoonString));
        return;
    }
    layout().get("to_today")->setVisible(true);
    layout().get("to_torrowom")->setVisible(false);
    today_ = false;
    SelectedHead(selected_);
}

const FWTargetHeadData* FWeekTarget::selectedHead() const {
    const auto& groups = GiftBoxMgr::Inst()->data().targetHeads;
    if (selected_ >= 0 && selected_ < std::ssize(groups)) return &groups[selected_];
    return groups.empty() ? nullptr : &groups.front();
}

void FWeekTarget::SelectedHead(int group) {
    const auto& groups = GiftBoxMgr::Inst()->data().targetHeads;
    // An index the data lacks becomes 0, even with no groups at all; selectedHead then returns
    // null and the row list stays empty.
    if (group < 0 || group >= std::ssize(groups)) group = 0;
    // Clears the marks of the old choice, so it must run before selected_ is overwritten. The test
    // is against heads_ itself, whose size need not match the data.
    if (selected_ >= 0 && selected_ < std::ssize(heads_)) {
        heads_[selected_].selected->setVisible(false);
        heads_[selected_].pointer->setVisible(false);
    }
    selected_ = group;
    if (group < std::ssize(heads_)) {
        heads_[group].selected->setVisible(true);
        heads_[group].pointer->setVisible(true);
    }
    auto* list = layout().get<ListView>("item_list_view");
    list->clearItems();
    const FWTargetHeadData* head = selectedHead();
    if (!head) return;

    Widget& model = *layout().get("item_tmp");
    Widget& spacer = *layout().get("dir_tmp");
    for (int t = 0; t < std::ssize(head->targets); ++t) {
        const FWeekTargetData& target = head->targets[t];
        // Spacers stand between rows only: three targets give row, spacer, row, spacer, row.
        if (t > 0) list->pushItem(spacer.clone<Widget>())->setVisible(true);
        auto* row = list->pushItem(model.clone<Widget>());
        row->setVisible(true);
        row->setTag(t);
        row->setTouchable(true);
        row->onTap([this, t] { itemCallBack(t); });

        std::vector<Piece> pieces{words(tr(kGroupString + group), kPosLabelColor),
                                  words(thresholdText(group, target.threshold), kPosFigureColor)};
        if (group == kLastNamedGroup) pieces.push_back(words(tr(kLastGroupString), kPosLabelColor));
        showLine(*row->get("txt_pos"), kCenter, pieces);

        // The same pair that isDone compares, so a row has the short colour exactly when its
        // target is not done.
        const int done = group == kOwnProgressGroup ? target.ownProgress : head->progress;
        const int need = group == kOwnProgressGroup ? target.requirement : target.threshold;
        auto* per = row->get<Text>("txt_per");
        per->setText(base::format("%d/%d", done, need));
        per->setColor(done < need ? kShortColor : kEnoughColor);

        row->get<Text>("txt_more_flag")->setText(tr(today_ ? kTodayString : kTomorrowString));
        row->get<Text>("txt_more")
            ->setText(base::format("%s%d", tr(kTodayFigureString), today_ ? target.today : target.tomorrow));

        Node& icon = *row->get("icon");
        icon.removeAllChildren();
        auto* cell = GoodsItem::createIn(icon);
        cell->setGoodsName(tr(kPointsString));
        cell->setGoodsNum(target.points);
        cell->setIsGet(target.state == 1);
        // Shown for a target that is done but not taken, the case in which a tap on the row sends
        // the request.
        row->get("txt_claim")->setVisible(target.state != 1 && isDone(group, *head, target));
    }
    // One more spacer, hidden, closes the list, even for a group without targets.
    list->pushItem(spacer.clone<Widget>())->setVisible(false);
}

void FWeekTarget::UpdateTopShow() {
    const auto& data = GiftBoxMgr::Inst()->data();
    // This local name hides the function picture, hence the qualified welfare::picture calls
    // below.
    const std::string picture = "android/zhcn/ui/ui/public_ui/" + tr(kTopPictureString);
    // The bonus bracket is opened in one piece and closed in a later one, so that the second
    // picture stands inside it.
    showLine(*layout().get("top_pos"), kBottomLeft,
             {words(tr(kTopString), kTopLabelColor),
              words(base::format("%d/%d", data.targetPointsGot, data.targetPointsAll), kWhite),
              welfare::picture(picture, 4), words(base::format("(+%d", data.targetBonus), kBonusColor, 20),
              welfare::picture(picture), words(base::format("%s)", tr(kBonusEndString)), kBonusColor, 20)});
}

void FWeekTarget::goBtnCallBack() const {
    if (selected_ < 0 || selected_ > kLastNamedGroup) return;
    // Groups 0 to 4 become money types 12 to 16, so the order of the groups has to match that of
    // MoneyType.
    MoneyMgr::Inst()->createMoneyExplainLayer(static_cast<MoneyType>(kFirstMoneyType + selected_));
}

void FWeekTarget::itemCallBack(int t) const {
    const FWTargetHeadData* head = selectedHead();
    if (!head || t < 0 || t >= std::ssize(head->targets)) return;
    const FWeekTargetData& target = head->targets[t];
    // Tested before isDone, since a taken target usually still counts as done and would be
    // requested a second time.
    if (target.state == 1) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kTargetTakenString));
    } else if (isDone(selected_, *head, target)) {
        // Groups and targets both count from 1 in the request: the first target of group 2 goes
        // out as 3, 1.
        GiftBoxMgr::Inst()->sendWaiting(kTargetTake, selected_ + 1, t + 1);
    } else {
        MessageMgr::Inst()->ShowSystemMsg(
            tr(kNotDoneString + selected_, thresholdText(selected_, target.threshold)));
    }
}
