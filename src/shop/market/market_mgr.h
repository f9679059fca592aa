// The players' market.
#pragma once

struct ItemRecord;

class MarketMgr {
public:
    static MarketMgr* Inst();

    void UpdateMoney();
    void AddBagItem(int itemId);
    void SubBagItem(int itemId);
    const ItemRecord* FindOneItemByID(int itemId) const;
};
