/*
 * Looks up shops by tag, lists their wares in pages and sells them. The list request and an NPC's
 * @buy command both end in sendPage, while sell checks a purchase and takes payment through the
 * shop's own charge function. Both read the counters behind sold, so the stock shown on a page and
 * the limit applied at purchase agree.
 */
#include "standin/modules/shop/store_module.h"

#include <algorithm>

#include "base/bytes.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/shop/catalogue.h"

namespace standin {
namespace {

enum RequestId { kNpcCommand = 1011, kList = 9000, kBuy = 9002 };
enum MessageId { kLimitChanged = 5209, kPage = 9001, kBought = 9002, kRefused = 9004 };
enum Refusal { kBagFull = 4, kNotForSale = 6, kOverLimit = 7 };

constexpr std::string_view kBuyCommand = "@buy,";
constexpr int kWaresPerPage = 12;  // A page must stay below 4096 bytes.
constexpr size_t kNameWidth = 10;
constexpr std::string_view kOffersEnd = "2099-12-31";

// The fields sit at fixed offsets, hence the padding. A record ends at 280 bytes, so a full page
// of twelve holds 3360 bytes of them.
std::string wareRecord(int tag, const Ware& ware, std::string_view name, int remaining) {
    base::ByteWriter record;
    record.i32(ware.type + 1).padTo(206).u16(tag).padTo(244).i32(ware.price * 100).padTo(252).u8(ware.limit);
    record.countedText(name.substr(0, kNameWidth), kNameWidth).countedText(kOffersEnd, 11);
    return record.u16(remaining).padTo(280).str();
}

// Equipment needs a slot apiece, other wares one slot for the whole purchase: five swords need
// five free slots, five potions one.
bool hasRoomFor(const Inventory& inventory, const ItemType& type, int count) {
    return inventory.freeSlots() >= (type.isEquipment() ? count : 1);
}

}  // namespace

StoreModule::StoreModule(Realm& realm) : Module(realm), shops_(sampleShops()) {
    on(kList,
       [this](Player& player, const Request& request) { sendPage(player, request.param2, request.param1); });
    on(kBuy, &StoreModule::sell);
    on(kNpcCommand, [this](Player& player, const Request& request) {
        if (request.body.starts_with(kBuyCommand))
            sendPage(player, base::toInt(request.body.substr(kBuyCommand.size())), 0);
    });
}

// Pages are asked for from 0 and numbered from 1. A shop that nobody keeps has one empty page.
void StoreModule::sendPage(Player& player, int tag, int page) {
    const auto shop = shops_.find(tag);
    const int wareCount = shop == shops_.end() ? 0 : int(shop->second.wares.size());
    // Rounds up: 13 wares make (13 + 11) / 12 = 2 pages.
    const int pageCount = std::max((wareCount + kWaresPerPage - 1) / kWaresPerPage, 1);
    page = std::clamp(page, 0, pageCount - 1);

    Message message{.id = kPage, .param1 = pageCount, .param2 = page + 1, .param3 = tag};
    // An unknown tag gives a wareCount of 0, so the end iterator is never dereferenced here.
    for (int i = page * kWaresPerPage; i < std::min((page + 1) * kWaresPerPage, wareCount); ++i) {
        const Ware& ware = shop->second.wares[i];
        if (const ItemType* type = Inventory(player).types().find(ware.type))
            message.records.push_back(
                wareRecord(tag, ware, type->name, ware.stock - sold(player, tag, ware)));
    }
    player.send(message);
}

void StoreModule::sell(Player& player, const Request& request) {
    const int count = request.recog;
    const int tag = request.param1;
    Inventory inventory(player);
    const ItemType* type = inventory.types().find(request.decoded());
    if (!type || count < 1 || !shops_.contains(tag)) return player.send({kRefused, kNotForSale});
    const Shop& shop = shops_.at(tag);
    const auto ware = std::ranges::find(shop.wares, type->id, &Ware::type);
    if (ware == shop.wares.end()) return player.send({kRefused, kNotForSale});

    // Held by reference, so that the addition after the sale reaches the stored counter.
    int& soldSoFar = sold(player, tag, *ware);
    const bool isLimited = ware->limit != Ware::kNone;
    if (isLimited && count > ware->stock - soldSoFar) return player.send({kRefused, kOverLimit});
    if (!hasRoomFor(inventory, *type, count)) return player.send({kRefused, kBagFull});
    // The last check, because a charge that succeeds has already taken the money. The price is
    // widened before the multiplication, which could overflow an int.
    if (!shop.charge(player, int64_t{ware->price} * count))
        return player.send({kRefused, shop.shortfallCode});

    inventory.give(type->id, count);
    player.send({.id = kBought, .body = type->name});
    if (!isLimited) return;
    soldSoFar += count;
    player.send({.id = kLimitChanged,
                 .recog = tag,
                 .param1 = ware->stock - soldSoFar,
                 .body = type->name.substr(0, kNameWidth)});
}

// Realm-wide limits share one ledger, the rest count per player. Asking for a ware not yet sold
// creates its counter at 0.
int& StoreModule::sold(Player& player, int tag, const Ware& ware) {
    Sales& sales = ware.limit == Ware::kWholeRealm ? realmSales_ : player.state<Sales>();
    return sales.counts[{tag, ware.type}];
}

}  // namespace standin
