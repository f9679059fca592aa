// The window of an open trade: the bag on three pages, five slots a side, both names and levels, the money
// each side offers, and the button that locks the own side and then confirms. Slots change only on the
// server's answers.
#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/edit_box.h"
#include "items/records/item_record.h"

class GoodsItem;
class OutLineLabel;

class TradingLayer : public engine::Layer {
public:
    // What ChangeMonry changes.
    enum MoneyChange { kResetOwnMoney = 1, kOwnMoney = 2, kPartnerMoney = 3 };

    static constexpr int kTradeSlots = 5;
    static constexpr int kBagCells = 75;

    bool init() override;

    void UpdateTradingNmae(int ownCoins, int tradeCost, std::string_view partnerName);
    void UpdateTradingThingImage();
    void RemoveSuccessful();
    void RemoveOtherSuccessful(int itemId);
    void UpdateTradingOther(const ItemRecord& item);
    void ChangeMonry(int kind, int value, int value2);
    void UpdateTradingState(int lockingPlayerId);
    // A step was refused: the lock button works again while the own side is open.
    void lockRefused();
    void CloseBagSome();

    void TitckBagItem();
    void TitckTradingItem();

    // The window's own copy of a record, of either side. Null when it holds none.
    const ItemRecord* findCopy(int itemId) const;
    // The record last pressed.
    const ItemRecord* selectedRecord() const { return selected_ ? selected_->record : nullptr; }
    bool isOwnSideLocked() const;

private:
    enum class Kind { Bag, Own, Partner };

    struct Slot {
        Kind kind;
        GoodsItem* cell = nullptr;
        const ItemRecord* record = nullptr;
    };

    void bindWidgets(engine::Widget& panel);
    void addMoneyBoxes(engine::Widget& panel);
    void addTradeSlots(engine::Widget& panel);
    void addBagPages(engine::PageView& pages);
    Slot& addSlot(Kind kind, engine::Node& parent, engine::Vec2 position, int z);
    void Updatebackpack();

    void TouchItemCallBack(Slot& slot, engine::TouchEvent event);
    void EventTypeCheck();
    void openPopup();
    void CloseButtonBackcall(int tag);
    void onMoneyBox(engine::EditBox& box, engine::EditBox::Event event);
    void editBoxReturn(engine::EditBox& box);
    void PageEventCallBack(int page);
    bool TraverseTradingBar(int itemId) const;
    void UpdateOtherIsOk();

    static void show(Slot& slot, const ItemRecord& record, int level);
    static void empty(Slot& slot);
    Slot* firstFree(Kind kind);
    const ItemRecord* keep(const ItemRecord& record);
    void sendWithName(int messageId, const ItemRecord& record) const;

    engine::Text* partnerLevel_ = nullptr;
    engine::Text* ownLevel_ = nullptr;
    engine::Text* partnerName_ = nullptr;
    engine::Text* ownName_ = nullptr;
    engine::Widget* lockButton_ = nullptr;
    OutLineLabel* lockLabel_ = nullptr;
    engine::Text* isFriend_ = nullptr;
    engine::Text* cost_ = nullptr;
    engine::Text* coins_ = nullptr;
    engine::EditBox* hiddenBox_ = nullptr;
    engine::EditBox* moneyBox_ = nullptr;
    std::vector<engine::CheckBox*> pageBoxes_;
    engine::Text* bagCount_ = nullptr;
    std::vector<std::unique_ptr<ItemRecord>> copies_;
    engine::PageView* pages_ = nullptr;
    // Own slots, then the partner's, then the bag's cells; none moves once made.
    std::deque<Slot> slots_;
    Slot* selected_ = nullptr;
    engine::Widget* partnerMask_ = nullptr;
    engine::Widget* ownMask_ = nullptr;
    Slot* lastTouched_ = nullptr;
    float holdTime_ = 0;
    bool longPressed_ = false;
    bool readOnly_ = false;
    engine::Text* ownMoney_ = nullptr;
    engine::Text* partnerMoney_ = nullptr;
    engine::Text* ownIngots_ = nullptr;
    // What was asked and not yet answered, oldest first: the server answers in order.
    std::deque<Slot*> puttingIn_;
    std::deque<int> takingBack_;
};
