/*
 * Fetches the store lists page by page, keeps them, and sends purchases. A request goes out for
 * page 0; the handler stores what arrives and asks for the next page until the last one, then
 * redraws the windows that show the lists. Lists shown by index live in lists_, while the bag and
 * guild stores are maps by type id that outlast a new fetch. A purchase changes no list here: the
 * remaining number arrives in a message of its own, which updates the entry first and the windows
 * after it.
 */
#include "shop/store/store_mgr.h"

#include <algorithm>

#include "activity/battlefield/battle_mgr.h"
#include "base/log.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/result_hints.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "guild/guild_mgr.h"
#include "items/bag/bag_mgr.h"
#include "net/codec.h"
#include "platform/host_bridge.h"
#include "shop/store/shop_layer.h"
#include "shop/store/store_layer.h"
#include "shop/treasure/treasure_store_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace store;

namespace {

constexpr int kRefused = -1;
constexpr int kGuildStoreTab = 3;

constexpr int kSoldOutString = 359;
// The hints of a refused purchase, by its code.
const ResultHints kRefusalStrings{{1, 20510}, {2, 50},  {3, 2594},  {4, 20113}, {5, 20518},
                                  {6, 367},   {7, 368}, {8, 20621}, {9, 369}};

// The bag and guild stores are absent because keep files them in their own maps.
bool isListTag(int tag) {
    return tag == kIngotMall || tag == kVoucherMall || tag == kNpcShop || tag == kTreasureStore ||
           tag == kBattleShop;
}

void requestPage(int tag, int page = 0) {
    PlayerPropertyMgr::Inst()->SendMsg(kListRequest, 0, page, tag);
}

int refuseBody(const netMessage& message) {
    base::logWarning("message " + std::to_string(message.id()) + " refused for the length of its body");
    return netMessageHandler::kBadBody;
}

}  // namespace

StoreMgr* StoreMgr::Inst() {
    return base::singleton<StoreMgr>();
}

StoreMgr::StoreMgr() : NetMgr(routes()) {}

// The main player's controller hands these on and ends the wait after a refusal.
std::vector<NetMgr::Route> StoreMgr::routes() {
    return {handedOn({kLimitChanged, &StoreMgr::handle_MSG_SC_STORE_Update_Limit_Num}),
            handedOn({kListPage, &StoreMgr::handle_MSG_SC_STORE_DATA_RESPONSE}),
            handedOn({kPurchase, &StoreMgr::handle_MSG_SC_STORE_BUY_RESPONSE}),
            handedOn({kPurchaseRefused, &StoreMgr::handle_MSG_SC_STORE_BUY_FAIL}),
            handedOn({kPurchaseFailed, &StoreMgr::handle_MSG_SC_STORE_BUY_FAIL})};
}

StoreLayer* StoreMgr::CreateStoreLayer(int tab) {
    StoreLayer* mall = mall_.open(UILayerType::Store, [this] { CloseStoreLayer(); });
    // Selecting the tab is what sends the request for its list.
    if (mall) mall->SetLayerTag(tab);
    return mall;
}

ShopLayer* StoreMgr::CreateShopLayer() {
    return npcShop_.open(UILayerType::NpcShop, [this] { CloseShopLayer(); });
}

void StoreMgr::UpdateMoney() {
    if (mall_) mall_->UpdateMoney();
    if (npcShop_) npcShop_->UpdateMoney();
}

void StoreMgr::RequestStoreData() {
    LoadingMgr::Inst()->SetLoading();
    requestPage(kIngotMall);
}

void StoreMgr::RequestStoreGiftData() {
    requestPage(kVoucherMall);
}

void StoreMgr::RequestBagStoreData() {
    requestPage(kBagStore);
}

void StoreMgr::RequestGuildStoreData() {
    requestPage(kGuildStore);
}

void StoreMgr::RequestTreasureData() {
    LoadingMgr::Inst()->SetLoading();
    requestPage(kTreasureStore);
}

const std::vector<StoreItem>& StoreMgr::list(Tag tag) const {
    // Static, so that the reference returned for a tag without a list stays valid.
    static const std::vector<StoreItem> none;
    const auto* items = findOrNull(lists_, int{tag});
    return items ? *items : none;
}

const StoreItem* StoreMgr::itemAt(Tag tag, int index) const {
    const auto& items = list(tag);
    if (items.empty()) return nullptr;
    // The pointer leads into the held list, so it must not be kept across a fetch, which empties
    // or extends that list.
    return &items[index >= 0 && index < std::ssize(items) ? index : 0];
}

void StoreMgr::BuyItem(Tag tag, int count, const StoreItem& entry) {
    if (entry.isSoldOut()) return showHint(tr(kSoldOutString));
    // A purchase goes by name, so a ware that the item table lacks cannot be bought.
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(entry.itemId);
    if (!type) return;
    buyItem(tag, count, type->name);
    // Reported when the request is sent, before the server has granted or refused it.
    platform::HostBridge::Inst()->send(
        "buyItemWithYB", {{"itemName", type->name}, {"itemCount", count}, {"itemPrice", entry.price}});
}

void StoreMgr::buyItem(Tag tag, int count, std::string_view name) {
    PlayerPropertyMgr::Inst()->SendMsg(kPurchase, count, tag, 0, 0, Encode6BitBuf(name));
    LoadingMgr::Inst()->SetLoading();
    setCurPurchaseName(name);
    setCurPurchaseItemNum(count);
}

int StoreMgr::handle_MSG_SC_STORE_DATA_RESPONSE(const netMessage& message) {
    const int pageCount = message.param1();
    const bool isFirstPage = message.param2() == 1;
    if (isFirstPage) {
        // nextPage_ is the number of the page to ask for next, counted from 0. All lists are
        // emptied whatever the tag, and before the body is checked, so a refused first page leaves
        // them empty too.
        nextPage_ = 1;
        lists_.clear();
    }
    if (!isShopBody(message.body())) {
        // No further page will be asked for, so the wait has to end here.
        LoadingMgr::Inst()->DidLoading();
        return refuseBody(message);
    }

    const std::vector<StoreItem> items = parsePage(message.body());
    for (const StoreItem& item : items) keep(item);
    // An empty page has no item to take the tag from, so the message's own is used.
    const int tag = items.empty() ? message.param3() : items.back().shopTag;
    // With 3 pages, page 0 arrives and page 1 is requested, leaving nextPage_ at 2; page 1 arrives
    // and page 2 is requested, leaving it at 3; page 2 arrives, 3 < 3 fails and the list is
    // complete. A count of 0 or 1 completes at once.
    if (nextPage_ < pageCount) {
        requestPage(tag, nextPage_++);
    } else {
        showCompleteList(tag);
        LoadingMgr::Inst()->DidLoading();
    }
    return kConsumed;
}

void StoreMgr::keep(const StoreItem& item) {
    // emplace leaves an entry that is already held as it is, so fetching again does not change it.
    if (item.shopTag == kBagStore) bagStore_.emplace(item.itemId, item);
    if (item.shopTag == kGuildStore) guildStore_.emplace(item.itemId, item);
    if (!isListTag(item.shopTag)) return;
    auto& items = lists_[item.shopTag];
    // Limited offers end up in reverse order of arrival: A and B limited, C not, D limited gives
    // D, B, A, C.
    items.insert(item.isLimited() ? items.begin() : items.end(), item);
}

void StoreMgr::showCompleteList(int tag) {
    if (ShopItemPanel* panel = mall_ ? mall_->panelOf(tag) : nullptr) panel->UpdateItems();
    // Redrawn for any tag, because the first page of every fetch has emptied the NPC shop's list
    // as well.
    if (ShopItemPanel* panel = panelOf(kNpcShop)) panel->UpdateItems();
    BagMgr::Inst()->updateBagShopPanel();
    TreasureStoreMgr::inst()->UpdateItems();
    if (tag == kBattleShop) BattleMgr::Inst()->UpdateShopItem();
    // This list comes unasked, so its arrival opens the window. It has to be stored by now, since
    // ShopLayer draws it while it is set up.
    if (tag == kNpcShop) CreateShopLayer();
    // A guild window opened on its store tab before the list came shows it now.
    if (tag == kGuildStore) GuildMgr::Inst()->UpdateLayerType(kGuildStoreTab);
}

ShopItemPanel* StoreMgr::panelOf(int tag) const {
    if (tag == kNpcShop) return npcShop_ ? npcShop_->panelOf(tag) : nullptr;
    return mall_ ? mall_->panelOf(tag) : nullptr;
}

int StoreMgr::handle_MSG_SC_STORE_BUY_RESPONSE(const netMessage& message) {
    // Ends the wait that buyItem began, before the body is checked, so that a refused body does
    // not leave it running.
    LoadingMgr::Inst()->DidLoading();
    return isShopBody(message.body()) ? kConsumed : refuseBody(message);
}

int StoreMgr::handle_MSG_SC_STORE_BUY_FAIL(const netMessage& message) {
    LoadingMgr::Inst()->DidLoading();
    return kRefusalStrings.show(message.recog()) ? kRefused : kConsumed;
}

int StoreMgr::handle_MSG_SC_STORE_Update_Limit_Num(const netMessage& message) {
    if (!isShopBody(message.body())) return refuseBody(message);
    const int tag = message.recog();
    const std::string_view goodsName = base::untilZero(message.body());
    const int remainNum = remainingOf(message.param1());
    if (tag == kGuildStore) updateGuildLimit(goodsName, remainNum);
    if (isListTag(tag) && tag != kTreasureStore) updateListLimit(tag, goodsName, remainNum);
    return kConsumed;
}

void StoreMgr::updateListLimit(int tag, std::string_view goodsName, int remainNum) {
    auto& items = lists_[tag];
    const auto match = std::ranges::find(items, goodsName, &StoreItem::goodsName);
    const bool found = match != items.end();
    // Without a match this is the size of the list, so it is used only when found is true.
    const auto index = static_cast<int>(match - items.begin());
    // Must come before the redraws below, as the panel reads the number back from this list.
    if (found) match->remainNum = remainNum;

    if (tag == kBattleShop) {
        BattleMgr::Inst()->UpdateFirstShowItem();
        if (found) BattleMgr::Inst()->UpdateFirstItemLimitFlagByIndex(index);
    } else if (ShopItemPanel* panel = panelOf(tag)) {
        // Redraws the details whichever ware changed, and lowers the chosen count if it is now
        // above the limit.
        panel->UpdateShowItem();
        if (found) panel->UpdateOneItemByIndex(index);
    }
}

void StoreMgr::updateGuildLimit(std::string_view goodsName, int remainNum) {
    for (auto& [typeId, item] : guildStore_) {
        // The map is keyed by type id but the message gives a name, so the entries are searched up
        // to the first match.
        if (item.goodsName != goodsName) continue;
        item.remainNum = remainNum;
        break;
    }
    GuildMgr::Inst()->UpdateLayerType(kGuildStoreTab);
}
