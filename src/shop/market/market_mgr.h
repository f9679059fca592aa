// The players' market.
#pragma once

class netMessage;
struct ItemRecord;

class MarketMgr {
public:
    static MarketMgr* Inst();

    int handleMessage(const netMessage& message);
    void UpdateMoney();
    void AddBagItem(int itemId);
    void SubBagItem(int itemId);
    const ItemRecord* FindOneItemByID(int itemId) const;
};
