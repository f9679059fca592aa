// The bag and sell windows, the layout of the bag's slots, and the requests to arrange and to sell.
#pragma once

#include <span>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "items/bag/slot_marks.h"
#include "items/records/item_change.h"

class BagLayer;
class BagShopLayer;

// What concerns a window does nothing while that window is not shown: it reloads when it is opened.
class BagMgr : public NetMgr {
public:
    enum Tab { kEquipmentTab = 0, kStoreTab = 1, kWarehouseTab = 2, kTabCount };

    static BagMgr* Inst();
    BagMgr();

    // Opens on the equipment tab.
    void CreateBagLayer();
    void CloseBagLayer();
    void SetBagLayerType(int tab);
    // The sell window, which lies above whatever is open.
    void CreateBagShopLayer();
    void CloseBagShopLayer();
    void UpdateBagShopLayer();

    // `value` is the new count or level, or the EquipSlot.
    void OperatorBagLayer(ItemChange change, int itemId, int value = -1, int bodyLook = kNoLook,
                          int weaponLook = kNoLook);
    void OperatorBagLayer(ItemChange change, std::span<const int> itemIds);
    // A change to a warehouse record, for the warehouse tab.
    void OperatorBagStorageLayer(ItemChange change, int itemId, int value);
    // Lays the bag out anew.
    void InitBagLayer();
    void UpdateMoney();
    void UpdateLevel();
    void updateBagShopPanel();
    void SelectOneBagShopPanelItem(int typeId);
    void updateBagSroragePanel();

    bool IsBagFull() const;
    static int ItemType2UseType(int typeIndex);
    // Where the top-left corner of a level label lies in a grid's slot picture.
    engine::Vec2 getEquipExPos() const;

    SlotMarks& slotMarks() { return marks_; }
    void InitBagMark();
    void clearSlotMark(int slot);
    void Cleanup();

    void Send_MSG_CS_BAG_ITEM_ARRANGE_REQUIRE();
    // `body` is the encoded list of item ids.
    void Send_MSG_CS_BAG_SELL_ITEM(std::string_view body);

private:
    int handle_MSG_SC_SELL_ITEM_RESPONSE(const netMessage& message);
    int handle_MSG_SC_SHOW_SUPER_EQUIP_RESPONSE(const netMessage& message);
    int handle_MSG_CS_BAG_ITEM_ARRANGE_RESPONSE(const netMessage& message);

    WindowSlot<BagLayer> window_;
    WindowSlot<BagShopLayer> sellWindow_;
    SlotMarks marks_;
};
