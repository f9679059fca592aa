// Trading with another player: the request and its time-out, the trade window, its item pop-ups, and every
// trade message. The server decides each step; the client shows it.
#pragma once

#include <string>
#include <string_view>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "engine/time/timers.h"

class TradingAskLayer;
class TradingEquipInfoLayer;
class TradingItemInfoLayer;
class TradingLayer;

class TradingMrg : public NetMgr {
public:
    static TradingMrg* Inst();
    TradingMrg();

    // The player whose request arrived last.
    const std::string& partnerName() const { return partnerName_; }
    int acceptSecondsLeft() const { return acceptCounter_; }

    TradingAskLayer* CreateTradingAskLayer();
    void CloseTradingAskLayer();
    TradingLayer* CreateTradingLayer(std::string_view partnerName, int ownCoins, int tradeCost);
    void CloseTradingLayer();
    // Null when no trade is open.
    TradingLayer* tradingLayer() const;

    void UpdateAcceptTimer(float dt);
    void closeAcceptTimer();
    // Sends 5272 and then the refusal with `body` as the partner's name.
    void refuse(std::string_view body) const;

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

private:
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

    WindowSlot<TradingLayer> trade_;
    WindowSlot<TradingAskLayer> prompt_;
    WindowSlot<TradingEquipInfoLayer> equipTip_;
    WindowSlot<TradingItemInfoLayer> itemTip_;
    std::string partnerName_;
    int acceptCounter_;
    bool moneyBoxIdle_ = true;
    engine::TimerOwner timers_;
};
