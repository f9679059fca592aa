#include "shop/trade/trading_layer.h"

#include <algorithm>
#include <charconv>

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/controls.h"
#include "engine/ui/page_view.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_role_select.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "shop/trade/trading_mrg.h"
#include "shop/trade/trading_protocol.h"
#include "social/friends/friend_mgr.h"
#include "world/actors/player_manager.h"
#include "world/controllers/game_player_controller.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kLockString = 30552;
constexpr int kConfirmString = 30501;
constexpr int kFriendString = 30502;
constexpr int kTooManyIngotsString = 30514;
constexpr int kPartnerLockedString = 30517;
constexpr int kBoundEquipString = 30518;
constexpr int kSlotsFullString = 30519;

enum ButtonTag { kLockButton = 3, kCloseButton = 4 };
enum BoxTag { kHiddenBox = 0, kOwnBox = 1 };

constexpr float kCaptionSize = 20;
constexpr Size kMoneyBoxSize{182, 40};
constexpr int kMoneyLength = 15;
constexpr float kMoneyBoxShift = 90;
constexpr int kMoneyBoxZ = 3;
constexpr int kMaskZ = 5;
constexpr int kSlotZ = 10;
constexpr int kCellZ = 5;
constexpr int kDimmedOpacity = 128;

constexpr int kPages = 3;
constexpr Size kPageSize{475, 475};
constexpr float kCellX[] = {60, 150, 240, 330, 420};
constexpr float kCellY[] = {410, 320, 230, 140, 50};
constexpr float kHoldCheckSeconds = 0.5f;
constexpr std::string_view kHoldCheck = "trading_hold_check";

constexpr Color kTooFewCoinsColor{255, 0, 0};

const ItemDataMgr::ItemInfo* typeOf(int typeId) {
    return ItemDataMgr::Inst()->FindItemDataByID(typeId);
}

bool isEquipment(const ItemRecord& record) {
    const auto* type = typeOf(record.typeId);
    return type && type->isEquipment();
}

// How many of the 15 reinforcement flags are set, as a partner's record tells its level.
int flaggedLevel(const ItemRecord& record) {
    constexpr size_t kFlagsOffset = 92, kFlagCount = 15;
    if (record.wire.size() < kFlagsOffset + kFlagCount) return 0;
    return static_cast<int>(std::ranges::count_if(record.wire.substr(kFlagsOffset, kFlagCount),
                                                  [](char flag) { return flag != 0; }));
}

const PlayerSample& player() {
    return *PlayerPropertyMgr::Inst()->GetSample();
}

}  // namespace

bool TradingLayer::init() {
    Widget* root = addLayout(*this, "trading_ing_layer");
    if (!root) return false;
    Widget* panel = root->get("Panel_10");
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
    if (auto* button = dynamic_cast<Button*>(lockButton_)) button->setText("");
    lockLabel_ = setCaption(*lockButton_, tr(kLockString), kCaptionSize);
    Widget* closeButton = panel.get("Button_43");
    closeButton->setTag(kCloseButton);
    lockButton_->onTap([this] { CloseButtonBackcall(kLockButton); });
    closeButton->onTap([this] { CloseButtonBackcall(kCloseButton); });
    isFriend_ = panel.get<Text>("isFriend");
    cost_ = panel.get<Text>("action");
    coins_ = panel.get<Text>("allaction");
    for (int page = 1; page <= kPages; ++page)
        pageBoxes_.push_back(panel.get<CheckBox>(numbered("page_", page)));
    pageBoxes_.front()->setChecked(true);
    bagCount_ = panel.get<Text>("have_ting");
    pages_ = panel.get<PageView>("PageView");
    pages_->onPageTurn([this](int page) { PageEventCallBack(page); });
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
        box->setAnchor(kLeft);
        box->setText("0");
        box->onEdit([this, box](EditBox::Event event) { onMoneyBox(*box, event); });
        return box;
    };
    hiddenBox_ = addBox(kHiddenBox);
    hiddenBox_->setVisible(false);
    moneyBox_ = addBox(kOwnBox);
    moneyBox_->setName("money_box");
    moneyBox_->setPosition(panel.get("myselfinput")->position() - Vec2{kMoneyBoxShift, 0});
}

TradingLayer::Slot& TradingLayer::addSlot(Kind kind, Node& parent, Vec2 position, int z) {
    Slot& slot = slots_.emplace_back(Slot{kind});
    auto cell = GoodsItem::create();
    slot.cell = parent.addChild(cell, z);
    slot.cell->setPosition(position);
    slot.cell->addTouchEventListener(
        [this, &slot](Widget&, TouchEvent event) { TouchItemCallBack(slot, event); });
    return slot;
}

void TradingLayer::addTradeSlots(Widget& panel) {
    for (int i = 1; i <= kTradeSlots; ++i) {
        Widget* partnerMarker = panel.get(numbered("template_3_0_", i));
        partnerMarker->setVisible(false);
        addSlot(Kind::Partner, panel, partnerMarker->position(), kSlotZ)
            .cell->setName(numbered("partner_slot_", i));
        Widget* ownMarker = panel.get(numbered("template_3_0_", i, "_" + std::to_string(i + 1)));
        ownMarker->setVisible(false);
        Slot& own = addSlot(Kind::Own, panel, ownMarker->position(), kSlotZ);
        own.cell->setAnchor(ownMarker->anchor());
        own.cell->setName(numbered("own_slot_", i));
    }
}

void TradingLayer::addBagPages(PageView& pages) {
    pages.clearPages();
    pages.setOpacity(255);
    pages.setZ(kCellZ);
    const std::string slotImage = uiImage("public_ui/p_grid_bg");
    for (int page = 0; page < kPages; ++page) {
        auto layout = make<Panel>();
        layout->setSize(kPageSize);
        Panel* shown = pages.addPage(layout);
        for (const float y : kCellY) {
            for (const float x : kCellX) {
                shown->add<Image>(slotImage)->setPosition({x, y});
                addSlot(Kind::Bag, *shown, {x, y}, kCellZ);
            }
        }
    }
}

void TradingLayer::Updatebackpack() {
    const auto& bag = playerItemController::Inst()->bagItems();
    auto cell = std::ranges::find(slots_, Kind::Bag, &Slot::kind);
    for (const auto& [itemId, item] : bag) {
        if (cell == slots_.end()) break;
        // A type the table lacks has no cell; the rest of the bag still shows.
        if (!typeOf(item.typeId)) continue;
        show(*cell, *keep(item), item.reinforceLevel);
        ++cell;
    }
    bagCount_->setText(std::to_string(bag.size()));
    ownIngots_->setText(std::to_string(player().ingots));
}

const ItemRecord* TradingLayer::keep(const ItemRecord& record) {
    return copies_.emplace_back(std::make_unique<ItemRecord>(record)).get();
}

void TradingLayer::show(Slot& slot, const ItemRecord& record, int level) {
    slot.record = &record;
    slot.cell->setTag(record.itemId);
    slot.cell->setGoodsId(record.typeId);
    slot.cell->setGoodsNum(record.count);
    slot.cell->setReinforce(level);
    slot.cell->setGoodsLock(record.bound);
}

void TradingLayer::empty(Slot& slot) {
    slot.record = nullptr;
    slot.cell->setTag(-1);
    slot.cell->setGoodsId(GoodsItem::kNone);
}

TradingLayer::Slot* TradingLayer::firstFree(Kind kind) {
    const auto free =
        std::ranges::find_if(slots_, [kind](const Slot& slot) { return slot.kind == kind && !slot.record; });
    return free == slots_.end() ? nullptr : &*free;
}

const ItemRecord* TradingLayer::findCopy(int itemId) const {
    const auto match = std::ranges::find(copies_, itemId, [](const auto& copy) { return copy->itemId; });
    return match == copies_.end() ? nullptr : match->get();
}

bool TradingLayer::isOwnSideLocked() const {
    return ownMask_->isVisible();
}

void TradingLayer::UpdateTradingNmae(int ownCoins, int tradeCost, std::string_view partnerName) {
    partnerName_->setText(partnerName);
    ownName_->setText(PlayerPropertyMgr::Inst()->playerName());
    if (FriendMgr::Inst()->isFriend(partnerName)) {
        isFriend_->setText(tr(kFriendString));
        isFriend_->setColor(kWhite);
    }
    cost_->setText(std::to_string(tradeCost));
    if (ownCoins < tradeCost) cost_->setColor(kTooFewCoinsColor);
    coins_->setText(std::to_string(ownCoins));
    // The target frame may show anybody; only the partner's level belongs here. A partner who asked first
    // was never picked, but stands near enough to be among the players in view, once its level is known.
    const MainRoleSelect* target = mainItemMgr::Inst()->GetSelectRoleInfo();
    const auto* partner = playerManager::Inst()->FindOnePlayerInCurrViewFieldByName(partnerName);
    if (target && target->targetName() == partnerName)
        partnerLevel_->setText(std::to_string(target->targetLevel()));
    else if (partner && partner->GetLevel() > 0)
        partnerLevel_->setText(std::to_string(partner->GetLevel()));
    ownLevel_->setText(std::to_string(player().level));
}

void TradingLayer::TouchItemCallBack(Slot& slot, TouchEvent event) {
    if (!TradingMrg::Inst()->isMoneyBoxIdle() || !slot.record) return;
    switch (event) {
        case TouchEvent::Began:
            if (slot.kind == Kind::Own) {
                lastTouched_ = &slot;
                readOnly_ = false;
            }
            if (slot.kind == Kind::Partner) readOnly_ = true;
            if (longPressed_) return;
            holdTime_ = 0;
            selected_ = &slot;
            lastTouched_ = &slot;
            schedule(kHoldCheck, kHoldCheckSeconds, [this](float) { EventTypeCheck(); });
            return;
        case TouchEvent::Ended:
            unschedule(kHoldCheck);
            if (longPressed_) {
                longPressed_ = false;
                return;
            }
            if (slot.kind == Kind::Own) {
                lastTouched_ = &slot;
                selected_ = &slot;
                TitckTradingItem();
            } else if (slot.kind == Kind::Bag) {
                for (Slot& cell : slots_)
                    if (cell.kind == Kind::Bag) cell.cell->setGoodsSelected(false);
                slot.cell->setGoodsSelected(true);
                selected_ = &slot;
                TitckBagItem();
            }
            holdTime_ = 0;
            return;
        case TouchEvent::Cancelled:
            // A press that a page turn took over opens nothing later.
            unschedule(kHoldCheck);
            holdTime_ = 0;
            return;
        case TouchEvent::Moved:
            return;
    }
}

void TradingLayer::EventTypeCheck() {
    holdTime_ += 1;
    if (holdTime_ <= 1) return;
    unschedule(kHoldCheck);
    holdTime_ = 0;
    longPressed_ = true;
    for (Slot& slot : slots_)
        if (slot.kind != Kind::Bag) slot.cell->setGoodsSelected(false);
    openPopup();
}

void TradingLayer::openPopup() {
    if (!selected_ || !selected_->record) return;
    const ItemRecord& record = *selected_->record;
    auto* trading = TradingMrg::Inst();
    const bool inTrade = TraverseTradingBar(record.itemId);
    if (isEquipment(record)) {
        trading->CreateTradingEquipInfoLayer(record.typeId, 0, record.itemId, inTrade, true);
    } else {
        trading->CreateTradingItemInfoLayer(record.typeId, 0, record.itemId, inTrade, true);
    }
    if (readOnly_) trading->ShieldingInterface();
}

bool TradingLayer::TraverseTradingBar(int itemId) const {
    return std::ranges::any_of(slots_, [itemId](const Slot& slot) {
        return slot.kind == Kind::Own && slot.record && slot.record->itemId == itemId;
    });
}

void TradingLayer::sendWithName(int messageId, const ItemRecord& record) const {
    const auto* type = typeOf(record.typeId);
    TradingMrg::Inst()->SendMsg({.id = messageId, .recog = record.itemId, .body = type ? type->name : ""});
}

void TradingLayer::TitckBagItem() {
    if (!selected_ || !selected_->record) return;
    const ItemRecord& record = *selected_->record;
    if (isEquipment(record) && record.bound) return showHint(tr(kBoundEquipString));
    if (!firstFree(Kind::Own)) return showHint(tr(kSlotsFullString));
    sendWithName(trading::kPutInRequest, record);
    puttingIn_.push_back(selected_);
}

void TradingLayer::TitckTradingItem() {
    if (!selected_ || !selected_->record) return;
    sendWithName(trading::kTakeBackRequest, *selected_->record);
    takingBack_.push_back(selected_->record->itemId);
}

void TradingLayer::UpdateTradingThingImage() {
    if (puttingIn_.empty()) return;
    Slot* bagCell = puttingIn_.front();
    puttingIn_.pop_front();
    const ItemRecord* record = bagCell->record;
    if (!record || !playerItemController::Inst()->findBagItem(record->itemId) || !typeOf(record->typeId))
        return;
    Slot* own = firstFree(Kind::Own);
    if (!own) return;
    const ItemRecord* inBag = playerItemController::Inst()->findBagItem(record->itemId);
    show(*own, *record, inBag->reinforceLevel);
    bagCell->cell->setBanState(true);
    bagCell->cell->setGoodsSelected(true);
    bagCell->cell->setSelectedBright(255);
    bagCell->cell->getGoodsIcon()->setTouchable(false);
    TradingMrg::Inst()->CloseTradingEquipInfoLayer();
    TradingMrg::Inst()->CloseTradingItemInfoLayer();
}

void TradingLayer::RemoveSuccessful() {
    if (takingBack_.empty()) return;
    const int itemId = takingBack_.front();
    takingBack_.pop_front();
    for (Slot& slot : slots_) {
        if (slot.kind != Kind::Bag || !slot.record || slot.record->itemId != itemId) continue;
        slot.cell->setBanState(false);
        slot.cell->setGoodsSelected(false);
        slot.cell->getGoodsIcon()->setTouchable(true);
    }
    const auto own = std::ranges::find_if(slots_, [itemId](const Slot& slot) {
        return slot.kind == Kind::Own && slot.record && slot.record->itemId == itemId;
    });
    if (own == slots_.end()) return;
    own->cell->setBanState(false);
    own->cell->setGoodsSelected(false);
    empty(*own);
}

void TradingLayer::UpdateTradingOther(const ItemRecord& item) {
    const ItemRecord* copy = keep(item);
    if (!typeOf(copy->typeId)) return;
    Slot* slot = firstFree(Kind::Partner);
    if (!slot) return;
    // The server's record counts its reinforcement in flags only.
    auto& level = copies_.back()->reinforceLevel;
    level = flaggedLevel(*copy);
    show(*slot, *copy, level);
}

void TradingLayer::RemoveOtherSuccessful(int itemId) {
    for (Slot& slot : slots_)
        if (slot.kind == Kind::Partner && slot.record && slot.record->itemId == itemId) empty(slot);
}

void TradingLayer::ChangeMonry(int kind, int value, int value2) {
    if (kind == kResetOwnMoney) moneyBox_->setText("0");
    if (kind == kOwnMoney) {
        moneyBox_->setText(std::to_string(value));
        ownIngots_->setText(std::to_string(value2));
    }
    if (kind == kPartnerMoney) partnerMoney_->setText(std::to_string(value));
}

void TradingLayer::UpdateTradingState(int lockingPlayerId) {
    if (lockingPlayerId == gamePlayerController::Inst()->mainPlayerId()) {
        for (Slot& slot : slots_) {
            if (slot.kind == Kind::Partner) continue;
            slot.cell->getGoodsIcon()->setTouchable(false);
            if (slot.kind == Kind::Bag) slot.cell->setGoodsSelected(false);
        }
        moneyBox_->setEnabled(false);
        ownMask_->setVisible(true);
        lockLabel_->setText(tr(kConfirmString));
        setUsable(*lockButton_, false, kDimmedOpacity);
        lockButton_->setTouchable(false);
        ownMoney_->setText(moneyBox_->text());
        moneyBox_->setVisible(false);
    } else {
        partnerMask_->setVisible(true);
        setUsable(*lockButton_, true, kDimmedOpacity);
        lockButton_->setTouchable(true);
        showHint(tr(kPartnerLockedString));
    }
    UpdateOtherIsOk();
}

void TradingLayer::UpdateOtherIsOk() {
    if (!ownMask_->isVisible()) return;
    // Once the own side is locked the button confirms.
    setUsable(*lockButton_, true, kDimmedOpacity);
    lockButton_->setTouchable(true);
}

void TradingLayer::lockRefused() {
    if (isOwnSideLocked()) return;
    setUsable(*lockButton_, true, kDimmedOpacity);
    lockButton_->setTouchable(true);
}

void TradingLayer::CloseBagSome() {
    auto* items = playerItemController::Inst();
    for (const Slot& slot : slots_)
        if (slot.kind == Kind::Own && slot.record && items->findBagItem(slot.record->itemId))
            items->SubBagItem(slot.record->itemId);
}

void TradingLayer::CloseButtonBackcall(int tag) {
    if (tag == kLockButton) {
        if (!isOwnSideLocked()) {
            TradingMrg::Inst()->SendMsg(trading::kLockRequest, trading::kLock);
            setUsable(*lockButton_, false, kDimmedOpacity);
            lockButton_->setTouchable(false);
        } else {
            TradingMrg::Inst()->SendMsg(trading::kLockRequest, trading::kConfirm);
        }
        return;
    }
    TradingMrg::Inst()->CloseTradingLayer();
    TradingMrg::Inst()->SendMsg(trading::kCancelRequest, 0);
}

void TradingLayer::onMoneyBox(EditBox& box, EditBox::Event event) {
    auto* trading = TradingMrg::Inst();
    switch (event) {
        case EditBox::Event::Began:
            trading->setMoneyBoxIdle(false);
            return;
        case EditBox::Event::Changed:
        case EditBox::Event::Ended:
            trading->setMoneyBoxIdle(true);
            return;
        case EditBox::Event::Returned:
            trading->setMoneyBoxIdle(true);
            if (box.tag() == kOwnBox) editBoxReturn(box);
            return;
    }
}

void TradingLayer::editBoxReturn(EditBox& box) {
    const std::string& text = box.text();
    int64_t amount = 0;
    // Too many digits for an amount are as many ingots as nobody has.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    const bool tooMany = error == std::errc::result_out_of_range;
    if (tooMany || amount < 0 || amount > player().ingots) {
        box.setText("0");
        return showHint(tr(kTooManyIngotsString));
    }
    TradingMrg::Inst()->SendMsg(trading::kMoneyRequest, static_cast<int>(amount), 1);
}

void TradingLayer::PageEventCallBack(int page) {
    if (!TradingMrg::Inst()->isMoneyBoxIdle()) return;
    for (int i = 0; i < std::ssize(pageBoxes_); ++i) pageBoxes_[i]->setChecked(i == page);
}
