// The catalogue of the stores, and purchases.
#pragma once

#include <map>
#include <string_view>

class netMessage;

class StoreMgr {
public:
    struct StoreItem {
        int itemId = 0;      // the type id
        unsigned price = 0;  // in hundredths

        int unitPrice() const { return static_cast<int>(price / 100); }
    };

    static StoreMgr* Inst();

    int handleMessage(const netMessage& message);
    void UpdateMoney();
    void RequestBagStoreData();
    const std::map<int, StoreItem>& bagStore() const;
    void buyItem(int tag, int count, std::string_view encodedName, std::string_view name);
    void CreateStoreLayer(int tab);
};
