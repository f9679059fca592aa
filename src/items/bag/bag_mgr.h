// The bag and its window.
#pragma once

#include <span>

#include "common/kit/net_mgr.h"
#include "items/records/item_change.h"

class BagMgr : public NetMgr {
public:
    static BagMgr* Inst();

    void UpdateMoney();
    void UpdateLevel();
    void Cleanup();
    bool IsBagFull() const;
    void InitBagMark();
    void clearSlotMark(int slot);
    void InitBagLayer();
    void UpdateBagShopLayer();
    // `value` is the new count or level, or the EquipSlot.
    void OperatorBagLayer(ItemChange change, int itemId, int value = -1, int bodyLook = kNoLook,
                          int weaponLook = kNoLook);
    void OperatorBagLayer(ItemChange change, std::span<const int> itemIds);
};
