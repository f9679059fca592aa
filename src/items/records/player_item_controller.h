// Owns the main player's bag and worn equipment, and tells the other features of every change.
#pragma once

#include <set>
#include <span>
#include <string_view>

#include "common/kit/net_mgr.h"
#include "items/records/equip_slot.h"
#include "items/records/item_change.h"
#include "items/records/item_record.h"

// Its messages are forwarded by gamePlayerController. An item may stand in two lists for a moment, while it
// is being put on; each list has its own record of it, so that neither can spoil the other's position,
// and an update reaches them all. Windows keep item ids, not pointers.
class playerItemController : public NetMgr {
public:
    using Item = ItemRecord;

    static constexpr int kNoItem = -1;
    static constexpr int kBagSlots = 72;

    static playerItemController* Inst();
    playerItemController();
    // Its table, which gamePlayerController registers and hands on.
    static std::vector<Route> routes();

    const ItemList& bagItems() const { return bag_; }
    // For the grids, which give each record its position.
    ItemList& bagItems() { return bag_; }
    const ItemList& wornItems() const { return worn_; }

    // Null or -1 when there is none.
    Item* findBagItem(int itemId);
    const Item* FindBagItemByName(std::string_view name) const;
    const Item* GetEquipDataById(int itemId) const;
    int GetEquipIdByPos(int slot) const;
    // Also of equipment that has left the bag.
    int Id2TypeId(int itemId) const;
    int GetBagItemCountByTypeID(int typeId) const;

    // The slot of a type, or -1. Of a pair of slots, `smart` picks a free one, else that of the weaker piece.
    int TypeId2Pos(int typeId, bool smart) const;
    // Whether the player can wear the item and gains by it. `slot` is the one it would take over, or -1 for a
    // free one.
    bool FindApporpriateEquipPos(int itemId, int& slot) const;
    // By how much such a piece outscores the one that it would replace.
    int gainByWearing(int typeId, int level) const;

    void InitBagItemPos();
    void AddBagItem(Item item);
    void SubBagItem(int itemId);
    void BagItemDeleteBat(std::span<const int> itemIds);
    void ChangeBagItemNum(int itemId, int count);
    void AddEquipItem(const Item& item);
    void SubEquipItem(int itemId);
    void Bag2Equip(int itemId, int slot, int bodyLook, int weaponLook, bool removeFromBag);
    void Equip2Bag(int itemId, int slot, int bodyLook, int weaponLook, bool toBag);
    void Bag2Storage(int itemId);
    void Storage2Bag(int itemId);

    void ClearBagData() { bag_.clear(); }
    void ClearEquipData() { worn_.clear(); }
    void Cleanup();

private:
    int handle_MSG_SC_PLAYER_ADD_ITEM(const netMessage& message);
    int handle_MSG_SC_PLAYER_ITEM_DATA(const netMessage& message);
    int handle_MSG_SC_PLAYER_DEL_ITEM(const netMessage& message);
    int handle_MSG_SC_PLAYER_UPDATE_ONE_ITEM(const netMessage& message);
    int handle_MSG_SC_PLAYER_ADD_MANY_ITEMS(const netMessage& message);
    int handle_MSG_SC_PLAYER_BATCH_DEL_ITEM(const netMessage& message);
    int handle_MSG_SC_MAP_ITEM_DISCARD_SUCC(const netMessage& message);
    int handle_MSG_SC_MAP_ITEM_DISCARD_FAILED(const netMessage& message);
    int handle_MSG_SC_PLAYER_EQUIP_INFO(const netMessage& message);
    int handle_MSG_SC_PLAYER_USE_ITEM_END(const netMessage& message);
    int handle_MSG_SC_PLAYER_USE_ITEM_END_FAIL(const netMessage& message);
    int handle_MSG_SC_PLAYER_AUTO_TAKE_ON(const netMessage& message);
    int handle_MSG_SC_PLAYER_USE_ITEM_NUM(const netMessage& message);

    const Item* wornAt(int slot) const;
    const Item* inBagOrRemoved(int itemId) const;
    // Frees its slot and tells nobody. False when the bag lacks it.
    bool takeOutOfBag(int itemId);
    static void updateRoomFlag();

    ItemList bag_;
    ItemList worn_;
    // Equipment that has left the bag: the answer to putting it on may come after its removal.
    ItemList removed_;
    // Pieces taken off whose return to the bag the server announces: they come back, they are no gain.
    std::set<int> takenOff_;
};
