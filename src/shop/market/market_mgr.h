// The players' market: one page of offers at a time by market type, the player's own offers, and the
// requests to buy, sell, search and withdraw. Its answers reach it through UINetDataMgr.
#pragma once

#include <string_view>
#include <vector>

#include "common/hints/hint_mgr.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "shop/market/market_protocol.h"

class MarketLayer;
struct ItemRecord;

class MarketMgr : public NetMgr {
public:
    static constexpr int kNone = -1;

    static MarketMgr* Inst();
    MarketMgr();
    // Its table, which UINetDataMgr registers and hands on.
    static std::vector<Route> routes();

    // True when it was sent: the page last asked for, with the same sort, is not asked for again.
    bool RequestMarketData(int type, int page, int sort);
    void RequestCurTypePrevPage();
    void RequestCurTypeNextPage();
    void RequestBuyItem(int itemId);
    void CancelItem(int itemId);
    void SaleItem(int itemId, int price);
    // `length` counts the terminating zero, as the edit box gives it.
    void RequestSearch(std::string_view text, int length);
    void RequestOwnData();

    // The own list is searched first. Null when neither list has it.
    const ItemRecord* FindOneItemByID(int itemId) const;
    const std::vector<market::Offer>& pageOffers() const { return page_; }
    const std::vector<market::Offer>& ownOffers() const { return own_; }
    int currentType() const { return type_; }
    int currentPage() const { return pageIndex_; }
    int currentSort() const { return sort_; }
    int pageCount() const { return pageCount_; }

    void ClearMarketData() { page_.clear(); }
    void ClearOwnData() { own_.clear(); }
    void ClearCache();
    // An item on offer has left the bag.
    void CheckBagData(int itemId);
    void AddBagItem(int itemId);
    void SubBagItem(int itemId);

    MarketLayer* CreateMarketLayer();
    void CloseMarketLayer();
    void SetLayerTag(int tab);
    void UpdateMoney();

private:
    int handle_MSG_SC_MARKET_DATA_RESPONSE(const netMessage& message);
    int handle_MSG_SC_MARKET_DATA_BUY_RESULT(const netMessage& message);
    void confirmBuyItem(HintEventType event);
    void confirmRmvItem(HintEventType event);
    void askToConfirm(int itemId, int stringId, void (MarketMgr::*answer)(HintEventType));
    void send(int recog, int param1 = 0, int param2 = 0, std::string_view body = {}) const;

    WindowSlot<MarketLayer> window_;
    std::vector<market::Offer> page_;
    std::vector<market::Offer> own_;
    int type_ = kNone;
    int pageIndex_ = kNone;
    int sort_ = kNone;
    bool clearOnAnswer_ = false;
    // A search has replaced the page: the next category tap asks again, whatever it asked before.
    bool searchShown_ = false;
    int pageCount_ = 0;
    int pendingItemId_ = kNone;
};
