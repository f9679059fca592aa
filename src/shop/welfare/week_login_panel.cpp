/*
 * Shows the day slots and plays the draw on the slot whose day is open. InitInfo() rebuilds the
 * slots from the manager's day states and, for the open day, lays out a hidden prize pool with a
 * shuffled order. The button starts a timer that flips through that order and then sends the
 * reward request. The flips are for show: the prize displayed afterwards comes from the day's
 * rewards, when InitInfo() runs again.
 */
#include "shop/welfare/week_login_panel.h"

#include <cstdlib>

#include "base/format.h"
#include "base/text.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "engine/time/clock.h"
#include "items/cell/goods_item.h"
#include "items/cell/reward_strip.h"
#include "shop/welfare/gift_box_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"

using namespace engine;
using namespace engine::act;
using namespace welfare;

namespace {

constexpr int kDrawString = 20881;
constexpr std::string_view kKey = "WeekLoginScheduleKey";
constexpr int kHighlightAnim = 510;
constexpr int kHighlightTag = 999, kHighlightZ = 999, kLotteryZ = 998;
// Tag 0 is free for the covered picture because the prize tags start at 1.
constexpr int kCoveredTag = 0, kCoveredZ = 99;
constexpr int kSteps = 24;
constexpr std::string_view kCoveredIcon = "first_week_icon_unknown";

Ref<GoodsItem> coveredCell() {
    auto cell = GoodsItem::create();
    if (cell) cell->setIcon(art(kCoveredIcon));
    return cell;
}

}  // namespace

void upsetArray(std::vector<int>& entries, int seed, int count) {
    // The generator is seeded again on each call, so calls within the same second need different
    // seeds to give different orders.
    srand48(seed + static_cast<long>(engine::clock::seconds()));
    count = std::min<int>(count, static_cast<int>(entries.size()));
    // Swaps each entry with a random one among the first `count`. With a count of 0 the loop
    // doesn't run, so there is no division by zero.
    for (int i = 0; i < count; ++i) std::swap(entries[i], entries[lrand48() % count]);
}

bool WeekLoginPanel::init() {
    button_ = layout().get("btn_get");
    button_->onTap([this] { rewardBtnCallBack(); });
    setCaption(*button_, tr(kDrawString));
    setUsable(*button_, false, kDimmed);
    for (int i = 0; i < std::ssize(slots_); ++i) slots_[i] = layout().get(numbered("item_pos_", i));
    return true;
}

void WeekLoginPanel::UpdatePanelView() {
    GiftBoxMgr::Inst()->Send_MSG_CS_Week_Login_State_REQUEST();
}

void WeekLoginPanel::ClosePanelView() {
    // The timer stops before the cells go. lottery_ points to a child of a slot, so it is cleared
    // with them, while drawing_ is kept for InitInfo() to compare with.
    unschedule(kKey);
    for (Widget* slot : slots_) slot->removeAllChildren();
    lottery_ = nullptr;
}

void WeekLoginPanel::InitInfo() {
    ClosePanelView();
    setUsable(*button_, false, kDimmed);
    const auto& manager = GiftBoxMgr::Inst()->data();
    const auto days = manager.weekLoginDays;
    for (int i = 0; i < std::min<int>(std::ssize(days), std::ssize(slots_)); ++i) {
        Widget& slot = *slots_[i];
        const Vec2 middle = slot.size().center();
        // State 0 shows a covered cell, state 1 the open draw and state 2 the prize already drawn.
        // A slot with another state stays empty.
        if (days[i].state == 0) {
            if (auto cell = coveredCell()) slot.addChild(cell)->setPosition(middle);
        } else if (days[i].state == 1) {
            setUsable(*button_, true, kDimmed);
            if (auto anim = actorSequFrameAnimManager::Inst()->CreateUIAnim(kHighlightAnim)) {
                slot.addChild(anim, kHighlightZ, kHighlightTag)->place(middle, kCenter);
                anim->Play();
            }
            createLotteryItems(slot);
            // Remembers the slot across the rebuild that follows the draw.
            drawing_ = i;
        } else if (days[i].state == 2) {
            const Reward prize = days[i].rewards.empty() ? Reward{} : days[i].rewards.front();
            auto cell = rewardCell(prize);
            if (!cell) continue;
            slot.addChild(cell)->setPosition(middle);
            // The slot that was open at an earlier InitInfo() now has its prize, so its mark is
            // animated this once. If slot 3 goes from state 1 to state 2, the first rebuild plays
            // the animation and sets drawing_ to -1, and later ones just show the mark.
            if (i == drawing_) {
                drawing_ = -1;
                // A plain pointer will do, as the cell itself runs the action that uses it.
                GoodsItem* shown = cell.get();
                cell->run(sequence({delay(0.1f), call([shown] { runActionGoodsItemGet(*shown); })}));
            } else {
                cell->setIsGet(true);
            }
        }
    }
}

void WeekLoginPanel::createLotteryItems(Node& slot) {
    const auto& pool = GiftBoxMgr::Inst()->data().weekLoginPool;
    auto node = make<Node>();
    for (int k = 0; k < std::ssize(pool); ++k) {
        auto cell = GoodsItem::create();
        if (!cell) continue;
        cell->setGoodsName(pool[k].name);
        cell->setGoodsNum(pool[k].count);
        cell->setVisible(false);
        // Prize k gets tag k + 1, the number that order_ refers to.
        node->addChild(cell, k, k + 1);
    }
    if (auto covered = coveredCell()) node->addChild(covered, kCoveredZ, kCoveredTag);
    poolSize_ = static_cast<int>(pool.size());

    order_.clear();
    // One pass of 26 prizes or more covers the 24 flips. Smaller pools get three passes, shuffled
    // apart by the seeds 123, 246 and 369: 8 prizes give exactly 24 entries.
    const int passes = poolSize_ < 26 ? 3 : 1;
    for (int j = 0; j < passes; ++j) {
        std::vector<int> pass;
        for (int tag = 1; tag <= poolSize_; ++tag) pass.push_back(tag);
        upsetArray(pass, 123 * (j + 1), poolSize_);
        order_.insert(order_.end(), pass.begin(), pass.end());
    }
    if (!order_.empty()) {
        // Stands ready under the covered picture, so that a prize shows as soon as the tap removes
        // the cover.
        if (Node* first = node->childByTag<Node>(order_.front())) first->setVisible(true);
    }
    lottery_ = slot.addChild(node, kLotteryZ);
    lottery_->setPosition(slot.size().center());
}

void WeekLoginPanel::rewardBtnCallBack() {
    if (drawing_ >= 0) slots_[drawing_]->removeChildByTag(kHighlightTag);
    setUsable(*button_, false, kDimmed);
    // The cover lies above the prizes and would hide the flips.
    if (lottery_) lottery_->removeChildByTag(kCoveredTag);
    steps_ = position_ = ticks_ = 0;
    elapsed_ = 0;
    schedule(kKey, 0.1f, [this](float dt) { scheduleCallBack(dt); });
}

// 24 flips of a tenth of a second, then the draw is asked for on the tick after.
void WeekLoginPanel::scheduleCallBack(float dt) {
    elapsed_ += dt;
    if (++ticks_ <= kSteps) {
        changeLotteryItemShow();
        return;
    }
    // The timer ends before the request goes out, so one draw sends one request.
    unschedule(kKey);
    GiftBoxMgr::Inst()->Send_MSG_CS_WEEK_LOGIN_REWARD_REQUEST();
}

// A pool of fewer than eight prizes gives fewer flips than steps: the position goes round the order again.
void WeekLoginPanel::changeLotteryItemShow() {
    // The check for an empty order also guards the modulo below against a size of 0.
    if (lottery_ && !order_.empty() && position_ < kSteps) {
        const int shown = order_[position_ % order_.size()];
        for (int tag = 1; tag <= poolSize_; ++tag) {
            if (Node* cell = lottery_->childByTag<Node>(tag)) cell->setVisible(tag == shown);
        }
    }
    ++steps_;
    ++position_;
}

void WeekLoginPanel::runActionGoodsItemGet(GoodsItem& cell) {
    cell.setIsGet(true);
    Widget& mark = cell.takenMark();
    // The mark starts at double size, swells to 2.5 in 0.1 seconds and shrinks to its normal size
    // in 0.3.
    mark.setScale(2.0f);
    mark.run(sequence({scaleTo(0.1f, 2.5f), scaleTo(0.3f, 1.0f)}));
}
