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
    void CreateMarketLayer();
    void SetLayerTag(int tab);
    void SaleItem(int itemId, int price);
    void RequestBuyItem(int entryId);
    void CancelItem(int entryId);
};
