// The treasure hunt's lottery: the ring of prizes, what a draw costs, the last draw and the ticker of what
// other players won.
#pragma once

#include <array>
#include <list>
#include <vector>

#include "base/lifetime.h"
#include "common/kit/net_mgr.h"
#include "shop/treasure/treasure_protocol.h"

class TreasureLotteryPanel;

class TreasureLotteryMgr : public NetMgr {
public:
    using Reward = treasure::Reward;
    using AnnouncementData = treasure::AnnouncementData;
    static constexpr int kTickerSize = 20;

    static TreasureLotteryMgr* inst();
    TreasureLotteryMgr();

    // Once each time the world is entered.
    void Send_MSG_CS_LOTTERY_ITEMS_REQUEST() const;
    // These two raise the busy indicator.
    void Send_MSG_CS_LOTTERY_COST() const;
    void Send_MSG_CS_LOTTERY_REQUEST(int topic) const;
    void Send_MSG_CS_LOTTERY_PERFECT_REQUEST() const;

    // The treasure window's lottery tab, while it exists.
    void SetPanel(TreasureLotteryPanel* panel);
    void Clear() { panel_.reset(); }
    void UpdateWealth();
    void SetTreasureBagAni(bool on);
    void SetLotteryBtnState(bool on);

    const std::array<int16_t, treasure::kRingSize>& ring() const { return ring_; }
    const treasure::Costs& costs() const { return costs_; }
    const std::vector<Reward>& lastResult() const { return lastResult_; }
    // Oldest first.
    const std::list<AnnouncementData>& ticker() const { return ticker_; }

private:
    void onConnectionSet() override;
    int handle_MSG_SC_LOTTERY_RESPONSE(const netMessage& message);
    int handle_MSG_SC_LOTTERY_PERFECT_RESPONSE(const netMessage& message);
    int handle_MSG_SC_LOTTERY_PERFECT_ANNOUNCE(const netMessage& message);
    int handleDraw(const netMessage& message);
    void addAnnouncement(const AnnouncementData& entry);

    std::list<AnnouncementData> ticker_;
    std::array<int16_t, treasure::kRingSize> ring_{};
    base::Weak<TreasureLotteryPanel> panel_;
    treasure::Costs costs_;
    std::vector<Reward> lastResult_;
};
