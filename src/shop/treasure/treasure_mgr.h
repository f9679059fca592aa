// The treasure window, the prize bag in which the server keeps the prizes of the draws, and the treasure
// score with which the points store is paid.
#pragma once

#include <vector>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "shop/treasure/treasure_protocol.h"

class TreasureBagLayer;
class TreasureLayer;

class TreasureMgr : public NetMgr {
public:
    using ItemData = treasure::ItemData;
    enum Tab { kLotteryTab, kPointsStoreTab };

    static TreasureMgr* inst();
    TreasureMgr();

    // An open window only changes its tab.
    TreasureLayer* CreateTreasureLayer(int tab);
    void CloseTreasureLayer();
    // A child of the treasure window; null while that is closed.
    TreasureBagLayer* CreateTreasureBagLayer();
    void CloseTreasureBagLayer() { bagWindow_.close(); }

    // Asks for the prize bag, with the busy indicator.
    void requestBag() const;
    // Moves every prize into the player's bag, with the busy indicator.
    void emptyIntoBag() const;

    int treasureScore() const { return treasureScore_; }
    // Shows the gain and redraws what shows the score.
    void SetTreasureScore(int score);
    bool bagHasThings() const { return hasThings_; }
    // Also the bag button's animation and the red dot of the main screen's treasure button.
    void SetBagHaveThing(bool hasThings);
    const std::vector<ItemData>& bagItems() const { return bag_; }
    int GetTreasureBagItemNum() const { return static_cast<int>(bag_.size()); }
    int GetTreasureBagReaminNum() const { return treasure::kBagPlaces - GetTreasureBagItemNum(); }
    void ClearTreasureBag() { bag_.clear(); }

private:
    void onConnectionSet() override;
    int handle_MSG_SC_TREASURE_BAG_RESPONSE(const netMessage& message);
    void redrawBag();

    WindowSlot<TreasureLayer> window_;
    WindowSlot<TreasureBagLayer> bagWindow_;
    std::vector<ItemData> bag_;
    int treasureScore_ = 0;
    bool hasThings_ = false;
};
