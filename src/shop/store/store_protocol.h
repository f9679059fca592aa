// The stores on the wire: message ids, the tags that name the lists, and the record of a ware.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace store {

enum MessageId {
    kLimitChanged = 5209,
    kListRequest = 9000,
    kListPage = 9001,
    kPurchase = 9002,  // both ways
    kPurchaseRefused = 9004,
    kPurchaseFailed = 20043,
};

enum Tag {
    kIngotMall = 10,
    kVoucherMall = 12,
    kBagStore = 21,
    kGuildStore = 32,
    kNpcShop = 41,
    kTreasureStore = 52,
    kBattleShop = 63,
};

enum LimitType { kNoLimit, kPersonalLimit, kServerLimit };

struct StoreItem {
    int itemId = 0;  // the type id
    int shopTag = 0;
    int price = 0;  // in hundredths
    int limitType = kNoLimit;
    std::string goodsName;  // by which a change of the limit names it
    std::string endTime;
    int remainNum = 0;  // never below 0

    int unitPrice() const { return price / 100; }
    int64_t totalPrice(int count) const { return int64_t{price} * count / 100; }
    bool isLimited() const { return limitType != kNoLimit; }
    bool isSoldOut() const { return isLimited() && remainNum < 1; }
    // What one purchase of a limited ware may take: what is left, and at least the one that a count starts
    // at, which a sold-out ware shows.
    int mostToBuy() const { return std::max(remainNum, 1); }
};

// The purchases left under a limit, from the 16 signed bits that a page and a change of the limit send: none
// below 0.
int remainingOf(int32_t sent);

// The wares of one page, up to the first record that is too long or cut off.
std::vector<StoreItem> parsePage(std::string_view body);

}  // namespace store

// What the stores and the VIP answers accept: 1 to 4095 bytes.
inline bool isShopBody(std::string_view body) {
    return !body.empty() && body.size() <= 4095;
}
