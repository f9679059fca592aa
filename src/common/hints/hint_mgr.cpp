/*
 * Opens and closes the hint popups and carries their answers back to the code that asked. A
 * question goes into box_, and its answer travels from the box through HintEvent to the one
 * listener_. Equipment hints wait in equipHints_ and are offered one at a time, while rule,
 * countdown and guild boss popups each have a holder of their own. What the game knows, such as
 * the player's level, comes in through hooks.
 */
#include "common/hints/hint_mgr.h"

#include "common/hints/count_down_msg_box_layer.h"
#include "common/hints/hint_layer.h"
#include "common/hints/rule_hint_layer.h"
#include "common/kit/widget_kit.h"
#include "common/messages/message_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/rule_table.h"
#include "common/windows/service_host.h"

using namespace engine;

namespace {

constexpr int kBoxZ = 5;
constexpr int kRaisedBoxZ = 1000;
constexpr int kLastAutoHintLevel = 63;

}  // namespace

void HintMgr::ShowHint(HintKind kind, std::string_view text, std::optional<std::string_view> confirmCaption) {
    // A line is a passing message: an open box and its listener stay as they are.
    if (kind == HintKind::Line) return MessageMgr::Inst()->ShowSystemMsg(text);

    // Closed before the host is looked up, so without a host the old question does not linger
    // either.
    box_.close();
    const auto host = ServiceHost::current(kBoxZ);
    if (!host.parent) return;
    if (HintLayer* box = box_.openIn(*host.parent, host.z)) {
        box->ShowHintLayer(kind, text, confirmCaption, sliderMaximum_);
    }
}

void HintMgr::CloseHintLayer() {
    box_.close();
}

void HintMgr::raiseBox() {
    if (box_) box_->setZ(kRaisedBoxZ);
}

void HintMgr::keepConfirmOnly() {
    if (box_) box_->keepConfirmOnly();
}

void HintMgr::setConfirmTextalign(int alignment) {
    static constexpr Align kAlignments[] = {Align::Left, Align::Right, Align::Center};
    // Counts from 1: 1 is left, 2 right and 3 centre. Other numbers change nothing.
    if (box_ && alignment >= 1 && alignment <= 3) box_->setContentAlign(kAlignments[alignment - 1]);
}

void HintMgr::addHintEventListener(const base::Watchable& target, Listener listener) {
    // There is room for one listener, so this replaces the one before. The guard ties it to the
    // target's life.
    listener_ = target.guarded(std::move(listener));
}

void HintMgr::HintEvent(HintEventType event, int first, int second) {
    // A copy, as the listener may set the next one.
    if (const Listener listener = listener_) listener(event, first, second);
}

void HintMgr::CreateRuleHintLayer(int ruleId) {
    if (RuleHintLayer* popup = rules_.replaceIn(*UINode::Inst(), kBoxZ)) {
        popup->SetRule(RuleTable::Inst()->GetRule(ruleId));
    }
}

void HintMgr::CloseRuleHintLayer() {
    rules_.close();
}

void HintMgr::CreateCountDownMsgBoxLayer(CountDownKind kind) {
    countDownBox_.replaceIn(*UINode::Inst(), kBoxZ, kind);
}

void HintMgr::CloseCountDownMsgBoxLayer() {
    countDownBox_.close();
}

void HintMgr::CreateAutoHintLayer(int itemId) {
    const auto typeId = hooks.bagItemType(itemId);
    const auto* type = typeId ? ItemDataMgr::Inst()->FindItemDataByID(*typeId) : nullptr;
    // An item that is not in the bag, or whose type has no data, is not queued.
    if (!type) return;
    equipHints_.push_back({type->name, itemId});
    SetAutoHintLayerDesc();
}

void HintMgr::CloseAutoHintLayer() {
    // Closing one offer moves on to the next hint in the queue.
    SetAutoHintLayerDesc();
}

bool HintMgr::isPreAutoHint() const {
    return hooks.playerLevel() <= kLastAutoHintLevel;
}

void HintMgr::SetAutoHintLayerDesc() {
    // While an offer is open the queue stays untouched, so hints wait for their turn.
    if (hooks.isOfferingEquip()) return;
    while (!equipHints_.empty()) {
        // Taken off the queue before the hooks run, so a hook that leads back here meets the next
        // hint and not this one again.
        const EquipHint hint = std::move(equipHints_.front());
        equipHints_.pop_front();
        // Judged when offered, not when queued, as the player's equipment may have changed since.
        // With three hints of which the first is no longer better, that one is dropped, the second
        // offered and the third kept.
        if (const auto slot = hooks.betterEquipSlot(hint.itemId))
            return hooks.offerEquip(hint.name, hint.itemId, *slot);
    }
}

void HintMgr::CreateGuildBossHintLayer(const std::string& name, int bossIndex) {
    // While the box is open another request is ignored, even for a different boss.
    if (guildBossBox_) return;
    guildBossBox_ = UINode::Inst()->addChild(hooks.makeGuildBossBox(name, bossIndex), kBoxZ);
    if (guildBossBox_) centerOnScreen(*guildBossBox_.get());
}

void HintMgr::CloseGuildBossHintLayer() {
    if (guildBossBox_) guildBossBox_->removeFromParent();
    guildBossBox_.reset();
}

void showHint(std::string_view text) {
    HintMgr::Inst()->ShowHint(HintKind::Line, text);
}

void askToConfirm(std::string_view text, std::function<void()> onConfirm) {
    HintMgr::Inst()->ShowHint(HintKind::Box, text);
    // Takes the place of any earlier listener, so the answer to this box cannot reach an old
    // question. A cancel calls nothing, and an empty onConfirm is allowed.
    HintMgr::Inst()->addHintEventListener([onConfirm = std::move(onConfirm)](HintEventType event, int, int) {
        if (event == HintEventType::Confirm && onConfirm) onConfirm();
    });
}
