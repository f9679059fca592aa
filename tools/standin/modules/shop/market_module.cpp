/*
 * Runs a market whose offers are made up at construction and shared by all players. Pages,
 * searches and purchases read that list, and a purchase takes its offer out for everyone. What a
 * player puts up goes to a list of that player's own instead, which only selling, withdrawing and
 * listing one's own offers touch. One message id carries all the requests, told apart by recog,
 * and listings go back as fixed records with the price written in.
 */
#include "standin/modules/shop/market_module.h"

#include <algorithm>

#include "base/bytes.h"
#include "standin/modules/world/stats.h"

namespace standin {
namespace {

enum RequestId { kMarket = 5147 };
enum MessageId { kData = 5074, kBuyResult = 5075 };
enum Recog { kPage = 1, kSell = 3, kBuy = 4, kOwn = 5, kSearch = 6, kWithdraw = 7 };
enum ListKind { kPageList = 0, kOwnList = 1 };
enum BuyResult { kBought = 1, kTooFewIngots = 2, kGone = 3 };

constexpr int kPerPage = 20;
constexpr int kSortStep = 65536;
constexpr int kFirstOfferId = 700000;
constexpr int kWeapons = 1;
constexpr int kWeaponOffers = 41;

// What others sell: by market type, the item types and their prices.
struct Category {
    int marketType;
    std::vector<std::pair<int, int>> wares;
};

const std::vector<Category>& categories() {
    // A type's place in its list matters: the constructor walks the list by index to derive level,
    // count and price, so reordering wares changes the offers made from them.
    static const std::vector<Category> all{
        {kWeapons, {{2000, 40}, {2010, 45}, {2020, 45}, {2100, 260}, {2110, 280}, {2120, 280}}},
        {2, {{2001, 50}, {2101, 300}, {2011, 55}}},
        {3, {{2003, 30}, {2103, 180}}},
        {4, {{2004, 35}, {2104, 190}, {2014, 40}}},
        {5, {{2005, 30}, {2105, 170}}},
        {6, {{2006, 60}, {2106, 320}, {2016, 65}}},
        {11, {{10, 2}, {11, 2}, {12, 6}, {13, 6}}},
        {12, {{40, 90}, {41, 12}, {42, 40}, {50, 5}}},
        {13, {{20, 8}, {21, 10}, {60, 25}, {1156, 70}}},
    };
    return all;
}

// The market speaks of the type that an item belongs to, so a role's own item is filed by its kind.
int marketTypeOf(const ItemType& type) {
    // The first category that lists the type wins. Types in none of them go under weapons if they
    // are equipment and under 13 otherwise, so each item gets some market type.
    for (const Category& category : categories())
        for (const auto& [typeId, price] : category.wares)
            if (typeId == type.id) return category.marketType;
    return type.isEquipment() ? kWeapons : 13;
}

std::string offerRecord(const MarketModule::Offer& offer) {
    std::string record = itemRecord(offer.item);
    const std::string price = base::ByteWriter().i32(offer.price).str();
    // Writes the price over the bytes from offset 48, as many as it takes, so the record keeps its
    // length. The record must reach that far: std::string throws if 48 lies beyond its end.
    return record.replace(48, price.size(), price);
}

struct OwnOffers {
    std::vector<MarketModule::Offer> offers;
};

}  // namespace

MarketModule::MarketModule(Realm& realm) : Module(realm) {
    int id = kFirstOfferId;
    for (const Category& category : categories()) {
        const int count = category.marketType == kWeapons ? kWeaponOffers : int(category.wares.size());
        for (int i = 0; i < count; ++i) {
            // The wares repeat when count exceeds their number. The 41 weapon offers go round six
            // wares: number 6 is type 2000 again, at level 2 and a price of 40 + 6 = 46.
            const auto& [type, price] = category.wares[i % category.wares.size()];
            const int level = category.marketType <= 6 ? i % 4 : 0;
            // Types above 6 come in stacks of 1 to 5 and at level 0. In type 11, number 3 is a
            // stack of 4 of item 13 for 6 + 3 = 9.
            const int itemCount = category.marketType > 6 ? 1 + i % 5 : 1;
            // The ids run on across the categories, so each offer has its own, by which buy finds
            // it: the weapons take 700000 to 700040 and type 2 starts at 700041.
            offers_.push_back({category.marketType,
                               {.id = id++, .type = type, .count = itemCount, .level = level},
                               price + i});
        }
    }
    on(kMarket, [this](Player& player, const Request& request) {
        switch (request.recog) {
            case kPage:
                return sendPage(player, request);
            case kSell:
                return sell(player, request);
            case kBuy:
                return buy(player, request);
            case kOwn:
                return sendOwn(player);
            case kSearch:
                return search(player, request);
            case kWithdraw:
                return withdraw(player, request);
            default:
                return;
        }
    });
}

void MarketModule::sendPage(Player& player, const Request& request) {
    std::vector<const Offer*> ofType;
    for (const Offer& offer : offers_)
        if (offer.marketType == request.param1) ofType.push_back(&offer);
    // Only the remainder counts as the page: 131075, which is 2 x 65536 + 3, asks for page 3. A
    // negative remainder becomes page 0.
    const int page = std::max(request.param2 % kSortStep, 0);
    Message message{.id = kData, .recog = int(ofType.size()), .param1 = kPageList};
    // Pages count from 0. With 41 weapons, page 2 runs from 40 to below 41 and holds one record; a
    // page past the end sends none, though recog still tells the full number.
    for (int i = page * kPerPage; i < std::min(int(ofType.size()), (page + 1) * kPerPage); ++i)
        message.records.push_back(offerRecord(*ofType[i]));
    message.param2 = int(message.records.size());
    player.send(message);
}

void MarketModule::search(Player& player, const Request& request) {
    // The text ends at the first zero byte; without one, find gives npos and the whole body is
    // taken. The match is by part of the name and heeds case.
    const std::string text = request.body.substr(0, request.body.find('\0'));
    const Inventory inventory(player);
    Message message{.id = kData, .param1 = kPageList};
    for (const Offer& offer : offers_) {
        const ItemType* type = inventory.types().find(offer.item.type);
        if (!type || type->name.find(text) == std::string::npos) continue;
        if (int(message.records.size()) < kPerPage) message.records.push_back(offerRecord(offer));
        // Counts each match, even after the first 20 have filled the only page that is sent.
        ++message.recog;
    }
    message.param2 = int(message.records.size());
    player.send(message);
}

void MarketModule::sell(Player& player, const Request& request) {
    Inventory inventory(player);
    const Item* item = inventory.findInBag(request.param2);
    // param1 is the asking price and param2 the item's id. If the item is not in the bag, is bound
    // or has no positive price, the player just gets the unchanged list.
    if (item && !item->bound && request.param1 > 0) {
        // Worked out before remove, because item need not point to anything valid once it has left
        // the bag.
        const int marketType = marketTypeOf(inventory.typeOf(*item));
        if (const auto sold = inventory.remove(item->id))
            player.state<OwnOffers>().offers.push_back({marketType, *sold, request.param1});
    }
    sendOwn(player);
}

void MarketModule::buy(Player& player, const Request& request) {
    const auto offer = std::ranges::find(offers_, request.param1, [](const Offer& o) { return o.item.id; });
    // Also the answer to the slower of two players who want the same offer, as the first purchase
    // has erased it.
    if (offer == offers_.end()) return player.send({kBuyResult, kGone});
    int& ingots = player.state<Stats>().ingots;
    if (ingots < offer->price) return player.send({kBuyResult, kTooFewIngots});
    Item bought = offer->item;
    // The id belongs to the market's own numbering and is not carried into the bag.
    bought.id = 0;
    // Giving comes before paying, so a purchase that the inventory refuses costs nothing and
    // leaves the offer in place. The offer is erased last, since its price is still read until
    // then.
    if (!Inventory(player).give(bought)) return player.send({kBuyResult, kGone});
    ingots -= offer->price;
    sendMoney(player);
    offers_.erase(offer);
    player.send({kBuyResult, kBought});
}

void MarketModule::withdraw(Player& player, const Request& request) {
    auto& own = player.state<OwnOffers>().offers;
    const auto offer = std::ranges::find(own, request.param1, [](const Offer& o) { return o.item.id; });
    // The offer goes only once the item is back in the inventory; if give refuses, it stays listed
    // and can be withdrawn later. Either way the player gets the current list.
    if (offer != own.end() && Inventory(player).give(offer->item)) own.erase(offer);
    sendOwn(player);
}

void MarketModule::sendOwn(Player& player) const {
    const auto& own = player.state<OwnOffers>().offers;
    Message message{.id = kData, .recog = int(own.size()), .param1 = kOwnList};
    for (const Offer& offer : own) message.records.push_back(offerRecord(offer));
    player.send(message);
}

}  // namespace standin
