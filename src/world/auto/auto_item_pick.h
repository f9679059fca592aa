// Walks the main player to the items on the ground nearby that pass the player's filters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

class gameActorDropItem;
class netMessage;

class autoItemPick {
public:
    enum Filter { kMoney = 0, kPotions = 1, kGoods = 2, kEquipment = 3 };

    static autoItemPick* Inst();

    // Picking needs both the player's choice and room in the bag.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setBagHasRoom(bool hasRoom);
    bool isFilterOn(int filter) const;
    void EnablePickFilter(int filter, bool on);
    // Equipment is taken only above this quality.
    int pickEquipQuality() const { return qualityThreshold_; }
    void SetPickEquipQuality(int quality);

    bool isPicking() const { return targetId_.has_value(); }
    // One decision: go on waiting for the current item, or set off for the next.
    void PickMyItem();
    void StopPickItem();
    // Starts the wait for the server's answer.
    void CountTimeOut();

    void handle_MSG_SC_MAP_ITEM_PICK_FAIL(const netMessage& message);
    void handle_MSG_SC_MAP_ITEM_REMOVE(const netMessage& message);
    // For every item that leaves the world, whatever the reason.
    void forgetItem(int id);

private:
    bool isStillWaiting();
    void countFailedPick() const;
    bool isPickable(const gameActorDropItem& item) const;

    bool enabled_ = true;
    bool bagHasRoom_ = true;
    std::array<bool, 4> filters_{true, true, true, true};
    int qualityThreshold_ = 0;
    std::optional<int> targetId_;
    std::optional<int64_t> waitingSinceMs_;
};
