/*
 * Draws the trade window and passes its input on to TradingMrg. cells_ runs parallel to the
 * manager's slots, so one index names both the drawn cell and its data. A press selects the slot,
 * then a tap may send a request or a hold opens the pop-up. Items move when the manager calls back
 * with a server answer, after it has changed the slot. Locking freezes the own side and turns the
 * lock button into a confirm button.
 */
#include "shop/trade/trading_layer.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/press.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/controls.h"
#include "engine/ui/page_view.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_role_select.h"
#include "items/cell/goods_item.h"
#include "items/records/item_record.h"
#include "items/records/player_item_controller.h"
#include "shop/trade/trading_mrg.h"
#include "shop/trade/trading_protocol.h"
#include "social/friends/friend_mgr.h"
#include "world/actors/player_manager.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kLockString = 30552;
constexpr int kConfirmString = 30501;
constexpr int kFriendString = 30502;
constexpr int kPartnerLockedString = 30517;

enum ButtonTag { kLockButton = 3, kCloseButton = 4 };
enum BoxTag { kHiddenBox = 0, kOwnBox = 1 };

constexpr float kCaptionSize = 20;
constexpr Size kMoneyBoxSize{182, 40};
constexpr int kMoneyLength = 15;
constexpr float kMoneyBoxShift = 90;
constexpr int kMoneyBoxZ = 3;
constexpr int kMaskZ = 5;
constexpr int kSlotZ = 10;
constexpr int kPagesZ = 5;
constexpr int kDimmedOpacity = 128;

constexpr int kPages = 3;

// Five by five makes 25 cells a page, so the three pages have room for 75.
PagedGrid::Shape bagShape() {
    return {.columns = 5,
            .rows = 5,
            .firstCenter = {60, 410},
            .step = {90, 90},
            .slotImage = uiImage("public_ui/p_grid_bg")};
}
// A press held this long shows the item instead of moving it.
constexpr float kHoldSeconds = 1.0f;

constexpr Color kTooFewCoinsColor{255, 0, 0};

using Side = TradingMrg::Side;

const PlayerSample& player() {
    return *PlayerPropertyMgr::Inst()->GetSample();
}

const TradingMrg::Slot& slotAt(int index) {
    return TradingMrg::Inst()->slots()[index];
}

// A cell that is empty, or pressed while an amount is typed, takes no part.
bool isPressable(int index) {
    auto* trading = TradingMrg::Inst();
    // The size test has to come before slotAt, which checks no range. Once endTrade has emptied
    // the slots, no cell can be pressed.
    return trading->isMoneyBoxIdle() && index < std::ssize(trading->slots()) && slotAt(index).record;
}

}  // namespace

bool TradingLayer::init() {
    Widget* root = addLayout(*this, "trading_ing_layer");
    if (!root) return false;
    // Sized before any cell is made, as bindCell writes at a given index instead of appending.
    cells_.resize(2 * TradingMrg::kTradeSlots + TradingMrg::kBagCells);
    Widget* panel = root->get("Panel_10");
    // Has to precede the steps below: it finds pages_ and the labels that Updatebackpack fills.
    bindWidgets(*panel);
    addMoneyBoxes(*panel);
    addTradeSlots(*panel);
    addBagPages(*pages_);
    panel->get("template_3")->setVisible(false);
    Updatebackpack();
    return true;
}

void TradingLayer::bindWidgets(Widget& panel) {
    partnerLevel_ = panel.get<Text>("level_0");
    ownLevel_ = panel.get<Text>("myselflv");
    partnerName_ = panel.get<Text>("othername");
    ownName_ = panel.get<Text>("mysqlfname");
    lockButton_ = panel.get("Button_31");
    lockButton_->setTag(kLockButton);
    // The built-in text is blanked because the caption is a separate label, which
    // UpdateTradingState rewrites on locking.
    if (auto* button = dynamic_cast<Button*>(lockButton_)) button->setText("");
    lockLabel_ = setCaption(*lockButton_, tr(kLockString), kCaptionSize);
    Widget* closeButton = panel.get("Button_43");
    closeButton->setTag(kCloseButton);
    lockButton_->onTap([this] { CloseButtonBackcall(kLockButton); });
    closeButton->onTap([this] { CloseButtonBackcall(kCloseButton); });
    isFriend_ = panel.get<Text>("isFriend");
    cost_ = panel.get<Text>("action");
    coins_ = panel.get<Text>("allaction");
    // page_1 lands at index 0, which is how PageEventCallBack counts pages.
    for (int page = 1; page <= kPages; ++page)
        pageBoxes_.push_back(panel.get<CheckBox>(numbered("page_", page)));
    pageBoxes_.front()->setChecked(true);
    bagCount_ = panel.get<Text>("have_ting");
    pages_ = panel.get<PageView>("PageView");
    partnerMask_ = panel.get("maskother");
    ownMask_ = panel.get("msakmyself");
    partnerMask_->setZ(kMaskZ);
    ownMask_->setZ(kMaskZ);
    ownMoney_ = panel.get<Text>("myself");
    partnerMoney_ = panel.get<Text>("other");
    ownIngots_ = panel.get<Text>("havewing");
}

void TradingLayer::addMoneyBoxes(Widget& panel) {
    const auto addBox = [&](int tag) {
        auto* box = panel.addChild(make<EditBox>(kMoneyBoxSize, uiImage("public_ui/p_edit_bg")), kMoneyBoxZ);
        box->setTag(tag);
        box->setMaxLength(kMoneyLength);
        // An amount is digits; the box takes nothing that could not be offered.
        box->setMode(EditBox::Mode::Numeric);
        box->setAnchor(kLeft);
        box->setText("0");
        box->onEdit([this, box](EditBox::Event event) { onMoneyBox(*box, event); });
        return box;
    };
    // Edits of this box are never offered, as onMoneyBox asks for the tag kOwnBox.
    hiddenBox_ = addBox(kHiddenBox);
    hiddenBox_->setVisible(false);
    moneyBox_ = addBox(kOwnBox);
    moneyBox_->setName("money_box");
    // The box is 182 wide and placed by its left edge, so a shift of 90 nearly centres it on the
    // marker: it reaches from 90 left of it to 92 right.
    moneyBox_->setPosition(panel.get("myselfinput")->position() - Vec2{kMoneyBoxShift, 0});
}

GoodsItem* TradingLayer::addCell(int index, Node& parent, Vec2 position, int z) {
    GoodsItem* cell = parent.addChild(GoodsItem::create(), z);
    cell->setPosition(position);
    bindCell(index, *cell);
    return cell;
}

void TradingLayer::bindCell(int index, GoodsItem& cell) {
    cells_[index] = &cell;
    Widget& icon = *cell.getGoodsIcon();
    icon.setTouchable(true);
    // The handlers keep the index, not the record, since the contents of a slot change during the
    // trade. isPressable is asked again on tap and hold, because a server answer may have emptied
    // the slot since the press.
    onTapOrHold(icon, {.holdSeconds = kHoldSeconds,
                       .onPress =
                           [index] {
                               if (isPressable(index)) TradingMrg::Inst()->pressSlot(index);
                           },
                       .onTap =
                           [this, index] {
                               if (isPressable(index)) onTapSlot(index);
                           },
                       .onHold =
                           [this, index] {
                               if (isPressable(index)) onHoldSlot();
                           }});
}

void TradingLayer::addTradeSlots(Widget& panel) {
    // Marker names count from 1 and slots from 0: i = 2 takes template_3_0_2 for partnerSlot(1)
    // and template_3_0_2_3 for ownSlot(1).
    for (int i = 1; i <= TradingMrg::kTradeSlots; ++i) {
        Widget* partnerMarker = panel.get(numbered("template_3_0_", i));
        partnerMarker->setVisible(false);
        addCell(TradingMrg::partnerSlot(i - 1), panel, partnerMarker->position(), kSlotZ)
            ->setName(numbered("partner_slot_", i));
        Widget* ownMarker = panel.get(numbered("template_3_0_", i, "_" + std::to_string(i + 1)));
        ownMarker->setVisible(false);
        GoodsItem* own = addCell(TradingMrg::ownSlot(i - 1), panel, ownMarker->position(), kSlotZ);
        own->setAnchor(ownMarker->anchor());
        own->setName(numbered("own_slot_", i));
    }
}

void TradingLayer::addBagPages(PageView& pages) {
    pages.setOpacity(255);
    pages.setZ(kPagesZ);
    bag_.build(pages, bagShape(), kPages, [this](int page) { PageEventCallBack(page); });
    for (int i = 0; i < TradingMrg::kBagCells; ++i) {
        auto cell = GoodsItem::create();
        bag_.place(cell, i);
        bindCell(TradingMrg::bagCell(i), *cell);
    }
}

void TradingLayer::Updatebackpack() {
    for (int i = 0; i < TradingMrg::kBagCells; ++i) showSlot(TradingMrg::bagCell(i));
    // Counts the whole bag, including items that got no cell because their type is unknown or the
    // cells ran out.
    bagCount_->setText(std::to_string(playerItemController::Inst()->bagItems().size()));
    ownIngots_->setText(std::to_string(player().ingots));
}

void TradingLayer::showSlot(int index) {
    const auto& slots = TradingMrg::Inst()->slots();
    // The window can have cells while the manager has no slots, as after endTrade. There is
    // nothing to draw then.
    if (index >= std::ssize(slots)) return;
    GoodsItem& cell = *cells_[index];
    const TradingMrg::Slot& slot = slots[index];
    if (!slot.record) {
        cell.setTag(-1);
        cell.setGoodsId(GoodsItem::kNone);
        return;
    }
    cell.setTag(slot.record->itemId);
    cell.setGoodsId(slot.record->typeId);
    cell.setGoodsNum(slot.record->count);
    // The slot's level is shown, not the record's: for an own slot it was read from the live bag
    // when the item went in.
    cell.setReinforce(slot.level);
    cell.setGoodsLock(slot.record->bound);
}

void TradingLayer::UpdateTradingNmae(int ownCoins, int tradeCost, std::string_view partnerName) {
    partnerName_->setText(partnerName);
    ownName_->setText(PlayerPropertyMgr::Inst()->playerName());
    // For anybody else the label keeps the text it already has.
    if (FriendMgr::Inst()->isFriend(partnerName)) {
        isFriend_->setText(tr(kFriendString));
        isFriend_->setColor(kWhite);
    }
    cost_->setText(std::to_string(tradeCost));
    // Coins equal to the cost are enough: 100 against 100 keeps the colour, 99 turns it red.
    if (ownCoins < tradeCost) cost_->setColor(kTooFewCoinsColor);
    coins_->setText(std::to_string(ownCoins));
    // The target frame may show anybody; only the partner's level belongs here. A partner who asked first
    // was never picked, but stands near enough to be among the players in view, once its level is known.
    const MainRoleSelect* target = mainItemMgr::Inst()->GetSelectRoleInfo();
    const auto* partner = playerManager::Inst()->FindOnePlayerInCurrViewFieldByName(partnerName);
    // The target frame wins over the players in view. If neither fits, the label is left as it
    // was.
    if (target && target->targetName() == partnerName)
        partnerLevel_->setText(std::to_string(target->targetLevel()));
    else if (partner && partner->GetLevel() > 0)
        partnerLevel_->setText(std::to_string(partner->GetLevel()));
    ownLevel_->setText(std::to_string(player().level));
}

void TradingLayer::onTapSlot(int index) {
    auto* trading = TradingMrg::Inst();
    // The requests below work on the slot that pressSlot selected, so the index decides just the
    // side and the highlight here.
    switch (slotAt(index).side) {
        case Side::Own:
            trading->TitckTradingItem();
            return;
        case Side::Bag:
            for (int i = 0; i < TradingMrg::kBagCells; ++i)
                cells_[TradingMrg::bagCell(i)]->setGoodsSelected(false);
            cells_[index]->setGoodsSelected(true);
            trading->TitckBagItem();
            return;
        // The partner's goods can be looked at by a hold, but a tap does nothing.
        case Side::Partner:
            return;
    }
}

void TradingLayer::onHoldSlot() {
    for (int i = 0; i < TradingMrg::kTradeSlots; ++i) {
        cells_[TradingMrg::ownSlot(i)]->setGoodsSelected(false);
        cells_[TradingMrg::partnerSlot(i)]->setGoodsSelected(false);
    }
    TradingMrg::Inst()->holdSlot();
}

void TradingLayer::UpdateTradingThingImage(int ownSlot, int bagCell) {
    showSlot(ownSlot);
    GoodsItem& cell = *cells_[bagCell];
    cell.setBanState(true);
    cell.setGoodsSelected(true);
    cell.setSelectedBright(255);
    // An item in the trade cannot be pressed again in the bag, which prevents a second request for
    // it. RemoveSuccessful makes the cell touchable again.
    cell.getGoodsIcon()->setTouchable(false);
}

void TradingLayer::RemoveSuccessful(std::optional<int> ownSlot, std::optional<int> bagCell) {
    // Either index may be missing. The two cells are handled separately, so one that was not found
    // does not keep the other from being reset.
    if (bagCell) {
        GoodsItem& cell = *cells_[*bagCell];
        cell.setBanState(false);
        cell.setGoodsSelected(false);
        cell.getGoodsIcon()->setTouchable(true);
    }
    if (!ownSlot) return;
    cells_[*ownSlot]->setBanState(false);
    cells_[*ownSlot]->setGoodsSelected(false);
    showSlot(*ownSlot);
}

void TradingLayer::UpdateTradingOther(int partnerSlot) {
    showSlot(partnerSlot);
}

void TradingLayer::RemoveOtherSuccessful(int partnerSlot) {
    showSlot(partnerSlot);
}

// value2 counts for kOwnMoney alone, where it replaces the ingot figure that Updatebackpack set.
void TradingLayer::ChangeMonry(int kind, int value, int value2) {
    if (kind == kResetOwnMoney) moneyBox_->setText("0");
    if (kind == kOwnMoney) {
        moneyBox_->setText(std::to_string(value));
        ownIngots_->setText(std::to_string(value2));
    }
    if (kind == kPartnerMoney) partnerMoney_->setText(std::to_string(value));
}

void TradingLayer::UpdateTradingState(bool ownSide) {
    if (ownSide) {
        for (int index = 0; index < std::ssize(cells_); ++index) {
            const Side side = slotAt(index).side;
            // Partner cells stay touchable, so their goods can still be held open for a look after
            // the lock.
            if (side == Side::Partner) continue;
            cells_[index]->getGoodsIcon()->setTouchable(false);
            if (side == Side::Bag) cells_[index]->setGoodsSelected(false);
        }
        moneyBox_->setEnabled(false);
        ownMask_->setVisible(true);
        lockLabel_->setText(tr(kConfirmString));
        setUsable(*lockButton_, false, kDimmedOpacity);
        lockButton_->setTouchable(false);
        // The label takes over the final amount, because the box that held it is hidden next.
        ownMoney_->setText(moneyBox_->text());
        moneyBox_->setVisible(false);
    } else {
        partnerMask_->setVisible(true);
        setUsable(*lockButton_, true, kDimmedOpacity);
        lockButton_->setTouchable(true);
        showHint(tr(kPartnerLockedString));
    }
    // For the own side this may undo the dimming above: the button is enabled again if the manager
    // already counts the side as locked.
    UpdateOtherIsOk();
}

void TradingLayer::UpdateOtherIsOk() {
    if (!TradingMrg::Inst()->isOwnSideLocked()) return;
    // Once the own side is locked the button confirms.
    setUsable(*lockButton_, true, kDimmedOpacity);
    lockButton_->setTouchable(true);
}

void TradingLayer::lockRefused() {
    // With the own side locked, the button is UpdateOtherIsOk's concern. Otherwise this gives back
    // the button that CloseButtonBackcall switched off, so the player can try to lock again.
    if (TradingMrg::Inst()->isOwnSideLocked()) return;
    setUsable(*lockButton_, true, kDimmedOpacity);
    lockButton_->setTouchable(true);
}

void TradingLayer::CloseButtonBackcall(int tag) {
    auto* manager = TradingMrg::Inst();
    if (tag == kLockButton) {
        // Read before lockOrConfirm, which may change the state. A press that locks turns the
        // button off until an answer comes, while one that confirms leaves it as it is.
        const bool locking = !manager->isOwnSideLocked();
        manager->lockOrConfirm();
        if (locking) {
            setUsable(*lockButton_, false, kDimmedOpacity);
            lockButton_->setTouchable(false);
        }
        return;
    }
    manager->CloseTradingLayer();
    // Sent through the local pointer, so no member of this window is read after CloseTradingLayer.
    manager->SendMsg(trading::kCancelRequest, 0);
}

void TradingLayer::onMoneyBox(EditBox& box, EditBox::Event event) {
    auto* trading = TradingMrg::Inst();
    switch (event) {
        case EditBox::Event::Began:
            trading->setMoneyBoxIdle(false);
            // Ended compares with this text: a change from 0 to 50 is offered, while 50 left at 50
            // is not.
            amountBefore_ = box.text();
            offeredOnEnd_ = false;
            return;
        case EditBox::Event::Changed:
            trading->setMoneyBoxIdle(true);
            return;
        case EditBox::Event::Ended:
            trading->setMoneyBoxIdle(true);
            // An amount typed and left by a tap elsewhere, such as on Lock, is offered as Return offers it,
            // so that the box never shows a figure that is not in the deal. Return follows the end of the
            // editing and then offers nothing more.
            offeredOnEnd_ = box.tag() == kOwnBox && box.text() != amountBefore_;
            if (offeredOnEnd_) editBoxReturn(box);
            return;
        case EditBox::Event::Returned:
            trading->setMoneyBoxIdle(true);
            // The exchange reads the flag and clears it. If Ended has just offered 50, Return
            // finds true and sends nothing; with the text unchanged it finds false and offers the
            // amount.
            if (box.tag() == kOwnBox && !std::exchange(offeredOnEnd_, false)) editBoxReturn(box);
            return;
        case EditBox::Event::Full:
            return;
    }
}

void TradingLayer::editBoxReturn(EditBox& box) {
    // An amount that the manager turns down falls back to 0 in the box.
    if (!TradingMrg::Inst()->offerIngots(box.text())) box.setText("0");
}

void TradingLayer::PageEventCallBack(int page) {
    if (!TradingMrg::Inst()->isMoneyBoxIdle()) return;
    // Pages count from 0, so page 2 checks page_3 and clears the other two.
    for (int i = 0; i < std::ssize(pageBoxes_); ++i) pageBoxes_[i]->setChecked(i == page);
}
