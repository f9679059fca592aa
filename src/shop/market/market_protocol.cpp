/*
 * Turns the body of a market answer into offers and puts a page in order. parseOffers cuts the
 * body into records of fixed size, reads the market's own fields out of each and looks up its item
 * type. The sort by requirement follows that type pointer without a check, which holds because
 * parseOffers keeps no offer whose type was not found.
 */
#include "shop/market/market_protocol.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "base/bytes.h"

namespace market {
namespace {

constexpr size_t kPriceOffset = 48;
constexpr size_t kDimmedOffset = 83;

int16_t requirementHigh(const Offer& offer) {
    return static_cast<int16_t>(static_cast<uint32_t>(offer.type->requirement) >> 16);
}

uint16_t requirementLow(const Offer& offer) {
    return static_cast<uint16_t>(static_cast<uint32_t>(offer.type->requirement) & 0xFFFF);
}

}  // namespace

std::vector<Offer> parseOffers(std::string_view body, int count) {
    std::vector<Offer> offers;
    const size_t whole = body.size() / ItemRecord::kWireSize;
    // A count of 0 or less is caught before the cast, which would turn -1 into a huge size.
    const size_t wanted = count > 0 ? std::min(static_cast<size_t>(count), whole) : 0;
    for (size_t i = 0; i < wanted; ++i) {
        // Exactly one record: a text that fills its field runs into nothing beyond it.
        const std::string_view bytes = body.substr(i * ItemRecord::kWireSize, ItemRecord::kWireSize);
        Offer offer{.item = parseItemRecord(bytes)};
        offer.item.position = ItemRecord::kUnplaced;
        base::ByteReader reader(bytes);
        offer.price = reader.seek(kPriceOffset).i32();
        offer.dimmed = reader.seek(kDimmedOffset).u16() == 1;
        offer.count = std::max(offer.item.count, 1);
        offer.type = ItemDataMgr::Inst()->FindItemDataByID(offer.item.typeId);
        if (!offer.type) {
            std::puts("MarketMgr::handle_MSG_SC_MARKET_DATA_RESPONSE item data manager failed!");
            continue;
        }
        offers.push_back(std::move(offer));
    }
    return offers;
}

int pageCountOf(int offerCount) {
    if (offerCount < 1) return 0;
    // 40 offers give 39 / 20 + 1 = 2 pages, 41 give 40 / 20 + 1 = 3.
    return (offerCount - 1) / kOffersPerPage + 1;
}

void sortMarketItems(std::vector<Offer>& offers, int marketType) {
    if (marketType >= kFirstPlainType) {
        std::ranges::stable_sort(offers, {}, [](const Offer& offer) { return offer.item.typeId; });
        return;
    }
    std::ranges::stable_sort(offers, [](const Offer& a, const Offer& b) {
        // Negated, the high half sorts from large to small while the other two rise; it is an int
        // by then, so even -32768 negates without overflow.
        return std::tuple(-requirementHigh(a), requirementLow(a), a.price) <
               std::tuple(-requirementHigh(b), requirementLow(b), b.price);
    });
}

}  // namespace market
