// The market's wire: offers as the server sends them, and the order in which a page is shown.
#pragma once

#include <string_view>
#include <vector>

#include "common/tables/item_data_mgr.h"
#include "items/records/item_record.h"

namespace market {

enum MessageId { kRequest = 5147, kData = 5074, kBuyResult = 5075 };

// What a request to the market asks, in its Recog.
enum Request { kPage = 1, kSell = 3, kBuy = 4, kOwnOffers = 5, kSearch = 6, kWithdraw = 7 };

// The kinds of list in a data answer, in its Param1.
enum ListKind { kPageList = 0, kOwnList = 1 };

inline constexpr int kOffersPerPage = 20;
// From this market type on, a page is ordered by item type alone.
inline constexpr int kFirstPlainType = 7;

struct Offer {
    ItemRecord item;
    const ItemDataMgr::ItemInfo* type = nullptr;  // never null in a kept offer
    int price = 0;                                // in ingots
    bool dimmed = false;                          // shown faint in the own list
    int count = 1;                                // how many are offered: a record's 0 or less is one piece
};

// The whole records of the body, at most `count`. Offers of an unknown type are left out.
std::vector<Offer> parseOffers(std::string_view body, int count);

// Pages of 20, rounded up; none for a count below 1.
int pageCountOf(int offerCount);

// Stable. Below kFirstPlainType: by the high half of the type's requirement, falling, then its low half, then
// the price; from it on, by item type.
void sortMarketItems(std::vector<Offer>& offers, int marketType);

}  // namespace market
