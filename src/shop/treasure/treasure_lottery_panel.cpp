/*
 * Shows the lottery tab and plays each draw on its ring. A tap on a draw button is checked against
 * the known costs and bag room, then sent through the manager, whose answer calls PlayAni. From
 * there the prizes take one of three routes: one after another without the light, a single run of
 * the light, or a run with a stop at each of ten prizes. All three meet in ShowAddReward, which
 * pops the icon, lists the prize and sends the icon to the bag button. The steps read the prizes
 * from the manager's last result as they go and keep no copy.
 */
#include "shop/treasure/treasure_lottery_panel.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "engine/io/settings.h"
#include "items/cell/goods_item.h"
#include "items/tooltips/item_info_mgr.h"
#include "platform/host_bridge.h"
#include "shop/treasure/treasure_lottery_mgr.h"
#include "shop/treasure/treasure_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/player/player_property_mgr.h"

using namespace engine;
using namespace treasure;
namespace act = engine::act;

namespace {

constexpr std::string_view kSpeedUpKey = "Treasure_Speed_Up";
constexpr std::string_view kLightKey = "TreasureScheduleKey";
constexpr std::string_view kPromptScrollKey = "TreasureAddPrompScheduleKey";

constexpr int kWonString = 20500;
constexpr int kCannotPayString = 20510;
constexpr int kBagFullString = 20512;
constexpr int kRechargeString = 20513;
constexpr int kSpeedUpString = 20520;
constexpr int kSingleDrawNameString = 20521;
constexpr int kTenDrawsNameString = 20522;
constexpr int kRuleId = 5;
constexpr int kBagAnimation = 502;

// These three tables share one index, the tag of the draw button: tag 1 stands for ten prizes, a
// price of 180 and the topic kTenDraws. PlayAni also tells the two kinds of run apart by the first
// table.
constexpr int kPrizesOfDraw[] = {1, 10};
constexpr int kDrawPrices[] = {20, 180};
constexpr Topic kDrawTopics[] = {kSingleDraw, kTenDraws};

// The light runs fast for this many steps, then slows down until it reaches the prize.
constexpr int kFastSteps = 54;
// 54 steps are three rounds of the 18 slots and take about 1.6 seconds, so the light is back at
// the slot where it started when it slows down.
constexpr float kFastStepSeconds = 0.03f;
constexpr float kSlowStepSeconds = 0.2f;
// Of ten prizes, the light leaves one behind for at least this many steps before it stops on the next.
constexpr int kStepsBetweenPrizes = 10;
// Spent twice per prize, once growing and once shrinking: 0.4 seconds normally, 0.1 with the short
// animation.
constexpr float kPopSeconds = 0.2f, kQuickPopSeconds = 0.05f;
constexpr float kFlySeconds = 0.3f, kFadeSeconds = 1.0f;
constexpr float kScrollSeconds = 0.1f, kScrollDelay = 0.05f;
// The leading cell first, then the ones behind it.
constexpr std::array kTrailOpacity{255, 150, 100};

constexpr int kDimmedOpacity = 100;

// The second modulo is for steps backward: from slot 0 by -1 the first gives -1, and adding 18
// makes it 17. Forward from 17 gives 0.
int ringStep(int slot, int by) {
    return ((slot + by) % kRingSize + kRingSize) % kRingSize;
}

// An id that the item table lacks, such as one in a slot the server left unfilled, may be tapped
// without opening anything.
void LookUpInfo(int typeId) {
    if (ItemDataMgr::Inst()->FindItemDataByID(typeId)) ItemInfoMgr::Inst()->CreateInfoLayer(typeId);
}

}  // namespace

TreasureLotteryPanel::~TreasureLotteryPanel() {
    TreasureLotteryMgr::inst()->Clear();
}

bool TreasureLotteryPanel::isSpeedUp() {
    return settings::getBool(kSpeedUpKey, false);
}

bool TreasureLotteryPanel::init() {
    func_ = layout().get("func");
    initRing();

    awards_ = layout().get<ListView>("award_list");
    prompts_ = layout().get<ListView>("prompt");
    awardModel_ = layout().get("reward_item");
    promptModel_ = layout().get("prompt_item");
    // The two model rows stay hidden as templates; makeRow clones them and shows the clone.
    awardModel_->setVisible(false);
    promptModel_->setVisible(false);
    for (int index = 0; index < std::ssize(descriptions_); ++index) {
        descriptions_[index] = layout().get(numbered("desc_", index));
        descriptions_[index]->setVisible(false);
    }
    for (int index = 0; index < std::ssize(values_); ++index) {
        values_[index] = layout().get<Text>(numbered("value_", index));
        values_[index]->setVisible(true);
        values_[index]->setText("");
    }

    for (int tag = 0; tag < std::ssize(drawButtons_); ++tag) {
        drawButtons_[tag] = layout().get(numbered("lottery_", tag));
        // The tag is the index into the draw tables and tells the single draw from the ten.
        drawButtons_[tag]->setTag(tag);
        drawButtons_[tag]->onTap([this, tag] { LotteryBtnCallBack(tag); });
    }
    bagButton_ = layout().get("bag_btn");
    bagButton_->onTap([] { TreasureMgr::inst()->CreateTreasureBagLayer(); });
    layout().get("rule_btn")->onTap([] { HintMgr::Inst()->CreateRuleHintLayer(kRuleId); });
    speedUpButton_ = layout().get("speed_up_back");
    speedUpButton_->onTap([this] { SpeedUpCallBack(); });
    speedUpIcon_ = layout().get("speed_up_icon");
    speedUpIcon_->setVisible(isSpeedUp());
    layout().get<Text>("speed_up_txt")->setText(tr(kSpeedUpString));

    UpdateWealth();

    const auto animation = actorSequFrameAnimManager::Inst()->CreateUIAnim(kBagAnimation);
    bagAnimation_ = bagButton_->addChild(animation);
    bagAnimation_->place(bagButton_->size().center(), kCenter);
    bagAnimation_->setVisible(false);

    // Rows for what the ticker gathered before this tab existed, oldest first, so that later
    // announcements follow in order.
    for (const auto& entry : TreasureLotteryMgr::inst()->ticker()) AddPromptItem(entry.name, entry.typeId);
    refreshAddPromptItem();
    return true;
}

void TreasureLotteryPanel::initRing() {
    for (int slot = 0; slot < kRingSize; ++slot) {
        Widget* marker = layout().get(numbered("item_", slot));
        marker->removeAllChildren();
        marker->setVisible(false);
        GoodsItem* cell = func_->addChild(GoodsItem::create());
        // The hidden marker fixes the place. Its centre goes through screen coordinates because
        // the cell is a child of func_ and needs a position in that space.
        cell->setPosition(func_->toLocal(marker->toScreen(marker->size().center())));
        cells_[slot] = cell;
    }
    cells_[highlighted_]->setGoodsBright(true);
    initItems();
}

void TreasureLotteryPanel::initItems() {
    const auto& ring = TreasureLotteryMgr::inst()->ring();
    for (int slot = 0; slot < kRingSize; ++slot) {
        cells_[slot]->setGoodsId(ring[slot]);
        // The type is read from the tag when the finger lifts, so the listener has nothing to
        // capture.
        cells_[slot]->addTouchEventListener([](Widget& icon, TouchEvent event) {
            if (event == TouchEvent::Ended) LookUpInfo(icon.tag());
        });
    }
}

void TreasureLotteryPanel::UpdatePanelView() {
    // The prices are redrawn when the answer arrives and calls UpdateCost.
    TreasureLotteryMgr::inst()->Send_MSG_CS_LOTTERY_COST();
    SetTreasureBagAni(TreasureMgr::inst()->bagHasThings());
}

// Fills values 0 to 2; values 3 and 4 belong to UpdateCost.
void TreasureLotteryPanel::UpdateWealth() {
    const PlayerSample& sample = *PlayerPropertyMgr::Inst()->GetSample();
    values_[0]->setText(std::to_string(sample.ingots));
    values_[1]->setText(std::to_string(TreasureMgr::inst()->treasureScore()));
    values_[2]->setText(std::to_string(sample.shuijing));
}

// Only the single draw has a description: the first when it is free, the second for kFirstKind,
// the third for other kinds. With costs "0:0;1:180" the free label shows, value 3 is hidden and
// value 4 reads 180.
void TreasureLotteryPanel::UpdateCost() {
    for (Widget* description : descriptions_) description->setVisible(false);
    values_[3]->setVisible(false);
    const Costs& costs = TreasureLotteryMgr::inst()->costs();
    values_[4]->setText(std::to_string(costs.ten.amount));
    if (costs.single.kind == Cost::kFree) {
        descriptions_[0]->setVisible(true);
    } else {
        descriptions_[costs.single.kind == Cost::kFirstKind ? 1 : 2]->setVisible(true);
        values_[3]->setVisible(true);
    }
    values_[3]->setText(std::to_string(costs.single.amount));
}

void TreasureLotteryPanel::SetLotteryBtnState(bool on) {
    for (Widget* button : drawButtons_) {
        button->setEnabled(on);
        button->setOpacity(on ? 255 : kDimmedOpacity);
    }
    bagButton_->setEnabled(on);
    // The setting must not change during a run, for PlayFastFlyToBag reads it afresh to decide
    // whether it starts the next prize itself or leaves that to the light.
    speedUpButton_->setTouchable(on);
}

void TreasureLotteryPanel::SetTreasureBagAni(bool on) {
    bagAnimation_->setVisible(on);
    on ? bagAnimation_->Play() : bagAnimation_->Stop();
}

void TreasureLotteryPanel::LotteryBtnCallBack(int tag) {
    const Costs& costs = TreasureLotteryMgr::inst()->costs();
    if ((tag == 0 ? costs.single : costs.ten).kind == Cost::kUnaffordable) return askToRecharge();
    if (TreasureMgr::inst()->GetTreasureBagReaminNum() < kPrizesOfDraw[tag])
        return showHint(tr(kBagFullString));

    // Off until the answer, so that a second tap cannot send another request; handleDraw turns
    // them on again whatever the answer says.
    SetLotteryBtnState(false);
    TreasureLotteryMgr::inst()->Send_MSG_CS_LOTTERY_REQUEST(kDrawTopics[tag]);
    // The host hears of every draw as a purchase, whatever it costs.
    platform::HostBridge::Inst()->send(
        "buyItemWithYB", {{"itemName", tr(tag == 0 ? kSingleDrawNameString : kTenDrawsNameString)},
                          {"itemCount", 1},
                          {"itemPrice", kDrawPrices[tag]}});
}

void TreasureLotteryPanel::askToRecharge() {
    // The callback captures nothing and works through the managers, since confirming closes the
    // window that this tab belongs to.
    HintMgr::Inst()->addHintEventListener(*this, [](HintEventType event, int, int) {
        if (event != HintEventType::Confirm) return;
        TreasureMgr::inst()->CloseTreasureLayer();
        VipMgr::Inst()->CreateVipLayer(VipMgr::kRechargeTab);
    });
    HintMgr::Inst()->ShowHint(HintKind::Box, tr(kCannotPayString), tr(kRechargeString));
}

void TreasureLotteryPanel::SpeedUpCallBack() {
    const bool speedUp = !isSpeedUp();
    settings::setBool(kSpeedUpKey, speedUp);
    speedUpIcon_->setVisible(speedUp);
}

void TreasureLotteryPanel::dimRing() {
    for (GoodsItem* cell : cells_) {
        cell->setGoodsBright(false);
        cell->setGoodsSelected(false);
    }
}

void TreasureLotteryPanel::SetItemsBright(int slot, bool forward) {
    // Clears the trail of the step before; otherwise its last cell would stay lit.
    dimRing();
    for (int behind = 0; behind < std::ssize(kTrailOpacity); ++behind) {
        // The trail lies opposite to the movement: at slot 0 it covers 0, 17 and 16 going forward,
        // and 0, 1 and 2 going back.
        GoodsItem* cell = cells_[ringStep(slot, forward ? -behind : behind)];
        cell->setGoodsSelected(true);
        cell->setSelectedBright(kTrailOpacity[behind]);
        cell->setGoodsBright(true);
    }
}

void TreasureLotteryPanel::PlayAni(bool speedUp) {
    dimRing();
    const auto& prizes = TreasureLotteryMgr::inst()->lastResult();
    const int count = static_cast<int>(prizes.size());
    // Without the short animation, a light run exists for exactly one or ten prizes. Should one of
    // ten be dropped while parsing, nine remain: they are played with the short animation and
    // skipped without it.
    const bool animates = count > 0 && (speedUp || count == kPrizesOfDraw[0] || count == kPrizesOfDraw[1]);
    if (!animates) {
        // Nothing would stop on a prize, so nothing would give the buttons back.
        SetLotteryBtnState(true);
    } else if (speedUp) {
        // Starts a chain: when an icon has popped, PlayFastFlyToBag shows the next prize, and
        // after the last one it gives the buttons back.
        ShowAddReward(0);
    } else if (count == kPrizesOfDraw[0]) {
        PlayOnceEffect(prizes[0].slot);
    } else {
        PlayTenthEffect();
    }
    // Set even when nothing was animated, as the draw itself succeeded.
    TreasureMgr::inst()->SetBagHaveThing(true);
}

void TreasureLotteryPanel::PlayOnceEffect(int target) {
    // The slot of the light is not reset, so a run starts where the light last stood.
    steps_ = 0;
    target_ = target;
    schedule(kLightKey, kFastStepSeconds, [this](float) { scheduleCallBack(); });
}

void TreasureLotteryPanel::scheduleCallBack() {
    SetItemsBright(highlighted_, true);
    ++steps_;
    // The same callback under the same key, now at the slow pace, so the one unschedule in
    // StopOnceEffect ends it.
    if (steps_ == kFastSteps) schedule(kLightKey, kSlowStepSeconds, [this](float) { scheduleCallBack(); });
    // The prize can be passed during the fast steps without a stop. Starting from slot 4 with the
    // prize in slot 6, step 55 lights 4, step 56 lights 5, and step 57 lights 6 and stops.
    // Returning here leaves the light on the prize.
    if (steps_ > kFastSteps && highlighted_ == target_) return StopOnceEffect();
    highlighted_ = ringStep(highlighted_, 1);
}

void TreasureLotteryPanel::StopOnceEffect() {
    unschedule(kLightKey);
    ShowAddReward(0);
    SetLotteryBtnState(true);
}

void TreasureLotteryPanel::PlayTenthEffect() {
    prizeIndex_ = 0;
    steps_ = 0;
    // Needs at least one prize; PlayAni comes here with exactly ten.
    target_ = TreasureLotteryMgr::inst()->lastResult().front().slot;
    schedule(kLightKey, kFastStepSeconds, [this](float) { scheduleTenthCallBack(); });
}

// Even prizes are reached moving forward, odd ones moving back.
void TreasureLotteryPanel::scheduleTenthCallBack() {
    const auto& prizes = TreasureLotteryMgr::inst()->lastResult();
    const bool forward = prizeIndex_ % 2 == 0;
    SetItemsBright(highlighted_, forward);
    ++steps_;
    // Steps are counted anew for each prize, so a near one is passed once. Going back from slot 5
    // to slot 3, the light gets there at step 3, too early, and stops after another round at step
    // 21. Two prizes in the same slot are 19 steps apart.
    if (highlighted_ != target_ || steps_ < kStepsBetweenPrizes) {
        highlighted_ = ringStep(highlighted_, forward ? 1 : -1);
        return;
    }
    ShowAddReward(prizeIndex_);
    unschedule(kLightKey);
    steps_ = 0;
    if (prizeIndex_ + 1 < std::ssize(prizes)) {
        // Raising the index also turns the light round, since the direction follows from whether
        // the index is even.
        target_ = prizes[++prizeIndex_].slot;
        schedule(kLightKey, kFastStepSeconds, [this](float) { scheduleTenthCallBack(); });
    } else {
        SetLotteryBtnState(true);
    }
}

void TreasureLotteryPanel::ShowAddReward(int index) {
    const auto& prizes = TreasureLotteryMgr::inst()->lastResult();
    if (index < 0 || index >= std::ssize(prizes)) return;
    PlayFastAni(index);
    // An item type without a table entry still pops on the ring but gets no row.
    AddOwnAwardItem(prizes[index].typeId);
}

void TreasureLotteryPanel::PlayFastAni(int index) {
    const float step = isSpeedUp() ? kQuickPopSeconds : kPopSeconds;
    GoodsItem* cell = cells_[TreasureLotteryMgr::inst()->lastResult()[index].slot];
    // A copy flies, so the cell keeps its own icon. As a child of func_, like the cells, it can
    // take over the cell's position unchanged.
    const auto icon = cell->getGoodsIcon()->clone<Node>();
    icon->setTouchable(false);
    icon->setVisible(true);
    icon->setPosition(cell->position());
    Node* flying = func_->addChild(icon);
    flying->run(act::sequence({act::scaleTo(step, 2.0f), act::scaleTo(step, 1.0f),
                               act::call([this, flying, index] { PlayFastFlyToBag(*flying, index); })}));
}

void TreasureLotteryPanel::PlayFastFlyToBag(Node& icon, int index) {
    const auto& prizes = TreasureLotteryMgr::inst()->lastResult();
    if (index + 1 >= std::ssize(prizes)) {
        dimRing();
        // The chain without the light sets no target beforehand, so the last prize's slot is taken
        // here, and that cell alone stays bright.
        target_ = prizes.empty() ? target_ : prizes.back().slot;
        cells_[target_]->setGoodsBright(true);
        SetLotteryBtnState(true);
    } else if (isSpeedUp()) {
        // With the light running, its own schedule brings the next prize instead.
        ShowAddReward(index + 1);
    }
    const Vec2 bag = func_->toLocal(bagButton_->toScreen(bagButton_->size().center()));
    // The copy removes itself at the end, so nobody has to keep track of it.
    icon.run(act::sequence({act::moveTo(kFlySeconds, bag), act::fadeOut(kFadeSeconds), act::remove()}));
}

Ref<Widget> TreasureLotteryPanel::makeRow(const Widget& model, int typeId) const {
    const auto* item = ItemDataMgr::Inst()->FindItemDataByID(typeId);
    if (!item) return nullptr;
    auto row = model.clone<Widget>();
    row->setVisible(true);
    row->get<Text>("flag")->setText(tr(kWonString));
    auto* name = row->get<Text>("name");
    name->setText(item->name);
    name->setColor(ColorMgr::Inst()->GetItemColorByQuality(item->quality));
    name->setTag(typeId);
    name->setTouchable(true);
    name->onTap([typeId] { LookUpInfo(typeId); });
    return row;
}

void TreasureLotteryPanel::appendAndScroll(ListView& list, const Ref<Widget>& row) {
    list.pushItem(row);
    // Laid out before scrolling, so that the end of the list includes the new row.
    list.layOut();
    list.scrollToBottom(kScrollSeconds);
}

void TreasureLotteryPanel::AddOwnAwardItem(int typeId) {
    if (const auto row = makeRow(*awardModel_, typeId)) appendAndScroll(*awards_, row);
}

void TreasureLotteryPanel::AddPromptItem(const std::string& name, int typeId) {
    const auto row = makeRow(*promptModel_, typeId);
    // Ahead of the removal below, so an unknown item does not cost the oldest row its place.
    if (!row) return;
    row->get<Text>("who")->setText(name);
    // Room is made before the row is added, which keeps the list at 20 rows like the manager's
    // ticker.
    if (prompts_->itemCount() > TreasureLotteryMgr::kTickerSize - 1) prompts_->removeItem(0);
    appendAndScroll(*prompts_, row);
}

void TreasureLotteryPanel::refreshAddPromptItem() {
    // While a scroll is pending, further calls add nothing: twenty rows within the delay end in
    // one scroll from here.
    if (scrollPending_) return;
    scrollPending_ = true;
    schedule(kPromptScrollKey, kScrollDelay, [this](float) {
        scrollPending_ = false;
        // A schedule repeats until it is taken back, and this one is meant to run once.
        unschedule(kPromptScrollKey);
        prompts_->scrollToBottom(kScrollSeconds);
    });
}
