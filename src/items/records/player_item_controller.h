// Owns the main player's bag and worn equipment.
#pragma once

#include <map>

class netMessage;

class playerItemController {
public:
    struct Item {
        int itemId = 0;
        int typeId = 0;
        int position = -1;  // a bag slot or an EquipSlot
    };

    static playerItemController* Inst();

    int handleMessage(const netMessage& message);
    int Id2TypeId(int itemId) const;
    int TypeId2Pos(int typeId, bool smart) const;
    int GetEquipIdByPos(int slot) const;
    const Item* GetEquipDataById(int itemId) const;
    void Bag2Equip(int itemId, int slot, int a, int b, bool removeFromBag);
    void Equip2Bag(int itemId, int slot, int a, int b, bool toBag);
    void Cleanup();
    // By item id.
    const std::map<int, Item>& bagItems() const { return bag_; }

private:
    std::map<int, Item> bag_;
};
