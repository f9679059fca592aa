// The catalogue of every store, fetched page by page, and the purchases from it.
#pragma once

#include <map>

#include "base/lifetime.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "shop/store/store_protocol.h"

class ShopItemPanel;
class ShopLayer;
class StoreLayer;

// It has no connection: the main player's controller hands it its messages.
class StoreMgr : public NetMgr {
public:
    using StoreItem = store::StoreItem;
    enum MallTab { kIngotTab, kVoucherTab };

    static StoreMgr* Inst();
    // Its table, which gamePlayerController registers and hands on.
    static std::vector<Route> routes();

    StoreLayer* CreateStoreLayer(int tab);
    void CloseStoreLayer() { mall_.close(); }
    ShopLayer* CreateShopLayer();
    void CloseShopLayer() { npcShop_.close(); }
    void UpdateMoney();

    // The lists of the NPC shop and the battlefield shop come unasked, after a tap on their keepers.
    void RequestStoreData();
    void RequestStoreGiftData();
    void RequestBagStoreData();
    void RequestGuildStoreData();
    void RequestTreasureData();

    // Limited offers first. The first page of any fetch empties all of these lists.
    const std::vector<StoreItem>& list(store::Tag tag) const;
    // An index past the end gives the first entry, and an empty list null.
    const StoreItem* itemAt(store::Tag tag, int index) const;
    // These two are by type id, and only ever gain entries.
    const std::map<int, StoreItem>& bagStore() const { return bagStore_; }
    const std::map<int, StoreItem>& guildStore() const { return guildStore_; }

    // Refuses what is sold out. Whether the player can pay is for the caller to check.
    void BuyItem(store::Tag tag, int count, const StoreItem& entry);
    // The bare request, which is not reported to the host.
    void buyItem(store::Tag tag, int count, std::string_view name);
    // What was last asked for, whether or not the server has granted it.
    const std::string& getCurPurchaseName() const { return curPurchaseName_; }
    void setCurPurchaseName(std::string_view name) { curPurchaseName_ = name; }
    int getCurPurchaseItemNum() const { return curPurchaseItemNum_; }
    void setCurPurchaseItemNum(int count) { curPurchaseItemNum_ = count; }

private:
    friend StoreMgr* base::singleton<StoreMgr>();
    StoreMgr();

    int handle_MSG_SC_STORE_DATA_RESPONSE(const netMessage& message);
    int handle_MSG_SC_STORE_BUY_RESPONSE(const netMessage& message);
    int handle_MSG_SC_STORE_BUY_FAIL(const netMessage& message);
    int handle_MSG_SC_STORE_Update_Limit_Num(const netMessage& message);

    void keep(const StoreItem& item);
    void showCompleteList(int tag);
    void updateListLimit(int tag, std::string_view goodsName, int remainNum);
    void updateGuildLimit(std::string_view goodsName, int remainNum);
    // The page of the open mall or NPC shop that shows the list, or null.
    ShopItemPanel* panelOf(int tag) const;

    WindowSlot<StoreLayer> mall_;
    WindowSlot<ShopLayer> npcShop_;
    std::map<int, std::vector<StoreItem>> lists_;  // by tag
    std::map<int, StoreItem> bagStore_;
    std::map<int, StoreItem> guildStore_;
    int nextPage_ = 0;
    std::string curPurchaseName_;
    int curPurchaseItemNum_ = 0;
};
