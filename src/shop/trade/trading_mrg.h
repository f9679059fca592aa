// Trading with another player: the request and its time-out, the goods of an open trade, the trade window and
// its item pop-ups, and every trade message. The server decides each step; the client shows it.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "engine/time/timers.h"
#include "shop/trade/trading_protocol.h"

struct ItemRecord;
class TradingAskLayer;
class TradingEquipInfoLayer;
class TradingItemInfoLayer;
class TradingLayer;

class TradingMrg : public NetMgr {
public:
    static constexpr int kTradeSlots = 5;
    static constexpr int kBagCells = 75;

    // A cell of the open trade: one of the own or the partner's slots, or a cell of the bag's three pages.
    enum class Side { Own, Partner, Bag };
    struct Slot {
        Side side;
        // One of the trade's own copies; null while the cell is empty.
        const ItemRecord* record = nullptr;
        int level = 0;
        // A bag cell whose item stands in an own slot.
        bool putIn = false;
    };

    static TradingMrg* Inst();
    TradingMrg();

    // The player whose request arrived last.
    const std::string& partnerName() const { return partnerName_; }

    TradingAskLayer* CreateTradingAskLayer();
    void CloseTradingAskLayer();
    TradingLayer* CreateTradingLayer(std::string_view partnerName, int ownCoins, int tradeCost);
    void CloseTradingLayer();
    // Null when no trade is open.
    TradingLayer* tradingLayer() const;

    // The wait for an answer is over: the request is refused.
    void UpdateAcceptTimer();
    void closeAcceptTimer();
    // Sends 5272 and then the refusal with `body` as the partner's name.
    void refuse(std::string_view body) const;

    // The cells of the open trade, by index: the own slots, the partner's, then the bag's. Empty while none
    // is open.
    const std::vector<Slot>& slots() const { return slots_; }
    static int ownSlot(int i) { return i; }
    static int partnerSlot(int i) { return kTradeSlots + i; }
    static int bagCell(int i) { return 2 * kTradeSlots + i; }
    // The trade's own copy of a record, of either side. Null when it holds none.
    const ItemRecord* findCopy(int itemId) const;
    // The record last pressed.
    const ItemRecord* selectedRecord() const;
    bool isOwnSideLocked() const { return ownLocked_; }
    bool isPartnerLocked() const { return partnerLocked_; }

    // A finger went down on a cell; a hold on it opens its pop-up.
    void pressSlot(int index);
    void holdSlot();
    // Asks to put the pressed bag item in, or to take the pressed own item back. Slots change on the answers.
    void TitckBagItem();
    void TitckTradingItem();
    // Locks the own side, or confirms once it is locked.
    void lockOrConfirm() const;
    // Offers the typed amount of ingots; false when it is refused here, with its hint shown.
    bool offerIngots(std::string_view typed) const;

    // False while the trade window's money box is being edited.
    bool isMoneyBoxIdle() const { return moneyBoxIdle_; }
    void setMoneyBoxIdle(bool idle) { moneyBoxIdle_ = idle; }

    // Each returns the pop-up, the open one unchanged when there is one.
    TradingEquipInfoLayer* CreateTradingEquipInfoLayer(int typeId, int source, int itemId, bool inTrade,
                                                       bool withMenu);
    void CloseTradingEquipInfoLayer();
    TradingItemInfoLayer* CreateTradingItemInfoLayer(int typeId, int source, int itemId, bool inTrade,
                                                     bool withMenu);
    void CloseTradingItemInfoLayer();
    // Makes the open pop-ups plain tooltips, without their action button.
    void ShieldingInterface();
    // Other windows show an item type in the trade's pop-ups, as plain tooltips without an action.
    void ShowItemTooltip(int typeId, int itemId);
    void ShowEquipTooltip(int typeId, int itemId);

private:
    // What the files of its topics share.
    static constexpr int kPopupZ = 3;

    // A body that is empty or too long is refused as a message that is not the trade's. The server's texts
    // end at their first zero.
    static constexpr int kRefusedBody = kNotMine;
    static constexpr size_t kMostBodyBytes = trading::kLongestBody;

    int handle_MSG_SC_TRADING_ASKQUEST(const netMessage& message);
    int handle_MSG_CS_TRADING_AGREEN(const netMessage& message);
    int handle_MSG_CS_TRADING_OTHER_REFUSED(const netMessage& message);
    int handle_MSG_CS_TRADING_INTO_SUCCESSFUL(const netMessage& message);
    int handle_MSG_CS_TRADING_REMOVE_SUCCESSFUL(const netMessage& message);
    int handle_MSG_SC_TRADING_CANCEL(const netMessage& message);
    int handle_MSG_CS_TRADING_INTO_OTHER_SUCCESSFUL(const netMessage& message);
    int handle_MSG_CS_TRADING_REMOVE_OTHER_SUCCESSFUL(const netMessage& message);
    int handle_MSG_SC_TRADING_SUCCESSFUL(const netMessage& message);
    int handle_MSG_SC_TRADING_MONEY_FAILE(const netMessage& message);
    int handle_MSG_SC_TRADING_MONEY_SUCCESSFUL(const netMessage& message);
    int handle_MSG_SC_TRADING_MONEY_OTHER_SUCCESSFUL(const netMessage& message);
    int handle_MSG_SC_TRADING_FAILED(const netMessage& message);
    int handle_MSG_SC_TRADING_LOCK_OR_TRADING(const netMessage& message);
    int handle_MSG_SC_TRADING_OTHER_CONFIRM(const netMessage& message);

    void startTrade();
    void endTrade();
    const ItemRecord* keep(const ItemRecord& record);
    Slot* firstFree(Side side);
    std::optional<int> findSlot(Side side, int itemId) const;
    void sendWithName(int messageId, const ItemRecord& record) const;
    // Whether one of the own slots holds the item.
    bool TraverseTradingBar(int itemId) const;
    void openPopup();
    // Takes the own items of a completed trade out of the bag.
    void CloseBagSome() const;

    WindowSlot<TradingLayer> trade_;
    WindowSlot<TradingAskLayer> prompt_;
    WindowSlot<TradingEquipInfoLayer> equipTip_;
    WindowSlot<TradingItemInfoLayer> itemTip_;
    std::string partnerName_;
    bool moneyBoxIdle_ = true;

    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<ItemRecord>> copies_;
    std::optional<int> selected_;
    // A partner's item shows without an action.
    bool readOnly_ = false;
    bool ownLocked_ = false;
    bool partnerLocked_ = false;
    // What was asked and not yet answered, oldest first: the server answers in order.
    std::deque<int> puttingIn_;
    std::deque<int> takingBack_;
    engine::TimerOwner timers_;
};
