/*
 * Sends the market's requests and keeps what the answers bring: the shown page, the own offers and
 * the page count. The type, page and sort are recorded when a request goes out, not when its
 * answer arrives, and they stop the same page from being asked for twice. Both kinds of list come
 * through one handler, which fills the vectors and then tells the window to redraw from them.
 * Buying and withdrawing first wait for the hint box, with a single item id pending. Closing the
 * window forgets the page but leaves the own offers.
 */
#include "shop/market/market_mgr.h"

#include <algorithm>

#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "items/records/player_item_controller.h"
#include "login/session/ui_net_data_mgr.h"
#include "shop/market/market_layer.h"

namespace {

// Puts the sort above the page number in one parameter: page 2 with sort 1 is sent as 2 + 65536 =
// 65538.
constexpr int kSortStep = 65536;

constexpr int kConfirmBuyString = 2250;
constexpr int kConfirmWithdrawString = 2251;
constexpr int kSoldOutString = 2254;
constexpr int kTooFewIngotsString = 2256;
constexpr int kEmptySearchString = 3118;

enum BuyResult { kBought = 1, kTooFewIngots = 2, kSoldOut = 3 };

// Null when no offer has the id. The pointer leads into the vector, so it holds only until that
// list changes.
const market::Offer* findIn(const std::vector<market::Offer>& offers, int itemId) {
    const auto match =
        std::ranges::find(offers, itemId, [](const market::Offer& offer) { return offer.item.itemId; });
    return match == offers.end() ? nullptr : &*match;
}

}  // namespace

MarketMgr* MarketMgr::Inst() {
    return base::singleton<MarketMgr>();
}

MarketMgr::MarketMgr() : NetMgr(routes()) {}

std::vector<NetMgr::Route> MarketMgr::routes() {
    return {
        forwarded({market::kData, &MarketMgr::handle_MSG_SC_MARKET_DATA_RESPONSE}),
        forwarded({market::kBuyResult, &MarketMgr::handle_MSG_SC_MARKET_DATA_BUY_RESULT}),
    };
}

void MarketMgr::send(int recog, int param1, int param2, std::string_view body) const {
    UINetDataMgr::Inst()->SendMsg(
        {.id = market::kRequest, .recog = recog, .param1 = param1, .param2 = param2, .body = body});
}

bool MarketMgr::RequestMarketData(int type, int page, int sort) {
    // The old type's count must not offer further pages of the new one before its answer sets it.
    if (type != type_) pageCount_ = 0;
    if (!searchShown_ && type == type_ && page == pageIndex_ && sort == sort_) return false;
    LoadingMgr::Inst()->SetLoading();
    clearOnAnswer_ = true;
    searchShown_ = false;
    type_ = type;
    pageIndex_ = page;
    sort_ = sort;
    send(market::kPage, type, page + sort * kSortStep);
    return true;
}

void MarketMgr::RequestCurTypePrevPage() {
    if (pageIndex_ > 0) RequestMarketData(type_, pageIndex_ - 1, sort_);
}

void MarketMgr::RequestCurTypeNextPage() {
    if (pageIndex_ + 1 < pageCount_) RequestMarketData(type_, pageIndex_ + 1, sort_);
}

void MarketMgr::askToConfirm(int itemId, int stringId, void (MarketMgr::*answer)(HintEventType)) {
    pendingItemId_ = itemId;
    auto* hints = HintMgr::Inst();
    hints->ShowHint(HintKind::Box, tr(stringId));
    hints->addHintEventListener(*this,
                                [this, answer](HintEventType event, int, int) { (this->*answer)(event); });
}

void MarketMgr::RequestBuyItem(int itemId) {
    askToConfirm(itemId, kConfirmBuyString, &MarketMgr::confirmBuyItem);
}

void MarketMgr::confirmBuyItem(HintEventType event) {
    if (event == HintEventType::Confirm && pendingItemId_ != kNone) send(market::kBuy, pendingItemId_);
    // Cleared whatever the answer, so that a second event for the same box sends nothing.
    pendingItemId_ = kNone;
}

void MarketMgr::CancelItem(int itemId) {
    askToConfirm(itemId, kConfirmWithdrawString, &MarketMgr::confirmRmvItem);
}

void MarketMgr::confirmRmvItem(HintEventType event) {
    if (event == HintEventType::Confirm && pendingItemId_ != kNone) send(market::kWithdraw, pendingItemId_);
    pendingItemId_ = kNone;
}

void MarketMgr::SaleItem(int itemId, int price) {
    // Here the price comes first and the item second, whereas a purchase or a withdrawal sends the
    // item first.
    send(market::kSell, price, itemId);
}

void MarketMgr::RequestSearch(std::string_view text, int length) {
    // find gives the largest size_t when there is no zero, so min then yields the whole text.
    const size_t typed = std::min(text.find('\0'), text.size());
    if (length <= 1 || typed == 0) return showHint(tr(kEmptySearchString));
    // "iron" with length 5 sends four characters and the zero; with length 3 it sends "ir" and the
    // zero. The length is at least 2 here, so the subtraction cannot wrap.
    std::string body(text.substr(0, std::min(typed, static_cast<size_t>(length - 1))));
    body.push_back('\0');
    // The answer replaces the page that is shown, and the category it came from may be asked for again.
    clearOnAnswer_ = true;
    searchShown_ = true;
    send(market::kSearch, 0, 0, body);
}

void MarketMgr::RequestOwnData() {
    send(market::kOwnOffers);
}

const ItemRecord* MarketMgr::FindOneItemByID(int itemId) const {
    const market::Offer* offer = findIn(own_, itemId);
    if (!offer) offer = findIn(page_, itemId);
    return offer ? &offer->item : nullptr;
}

void MarketMgr::ClearCache() {
    // With these forgotten, the next request goes out even for the page that was last shown.
    type_ = pageIndex_ = sort_ = kNone;
    clearOnAnswer_ = false;
    searchShown_ = false;
    page_.clear();
}

void MarketMgr::CheckBagData(int itemId) {
    playerItemController::Inst()->SubBagItem(itemId);
}

void MarketMgr::AddBagItem(int itemId) {
    if (window_) window_->AddBagItem(itemId);
}

void MarketMgr::SubBagItem(int itemId) {
    if (window_) window_->SubBagItem(itemId);
}

MarketLayer* MarketMgr::CreateMarketLayer() {
    return window_.open(UILayerType::Market, [this] { CloseMarketLayer(); });
}

void MarketMgr::CloseMarketLayer() {
    if (!window_) return;
    window_.close();
    pageCount_ = 0;
    ClearCache();
}

void MarketMgr::SetLayerTag(int tab) {
    if (window_) window_->SetLayerTag(tab);
}

void MarketMgr::UpdateMoney() {
    if (window_) window_->UpdateMoney();
}

int MarketMgr::handle_MSG_SC_MARKET_DATA_RESPONSE(const netMessage& message) {
    LoadingMgr::Inst()->DidLoading(true);
    const int kind = message.param1();
    if (kind == market::kOwnList) {
        own_.clear();
    } else {
        // The old offers stay readable until this moment, since the request only set the flag.
        if (clearOnAnswer_) page_.clear();
        pageCount_ = market::pageCountOf(message.recog());
    }
    // The own list puts its count in Recog; a page uses Recog for the total, such as 45 offers for
    // 3 pages, and Param2 for the records it carries.
    const int count = kind == market::kOwnList ? message.recog() : message.param2();
    for (market::Offer& offer : market::parseOffers(message.body(), count)) {
        if (kind == market::kPageList) {
            page_.push_back(std::move(offer));
        } else if (kind == market::kOwnList) {
            CheckBagData(offer.item.itemId);
            own_.push_back(std::move(offer));
        }
    }
    // Ordered by the type last asked for; the own list keeps the order in which it came.
    if (kind == market::kPageList) market::sortMarketItems(page_, type_);
    if (window_) window_->UpdateLayer(kind == market::kOwnList ? 1 : 0);
    return kConsumed;
}

int MarketMgr::handle_MSG_SC_MARKET_DATA_BUY_RESULT(const netMessage& message) {
    switch (message.recog()) {
        case kTooFewIngots:
            showHint(tr(kTooFewIngotsString));
            break;
        case kSoldOut:
            showHint(tr(kSoldOutString));
            break;
        case kBought: {
            const int type = type_, page = pageIndex_, sort = sort_;
            // Unless a search is shown, RequestMarketData would otherwise take this for a repeat
            // and send nothing. The values are copied first because the reset wipes them.
            type_ = pageIndex_ = sort_ = kNone;
            RequestMarketData(type, page, sort);
            break;
        }
        default:
            break;
    }
    return kConsumed;
}
