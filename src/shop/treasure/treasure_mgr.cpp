/*
 * Opens and closes the treasure window with the prize bag inside it, and holds the score and the
 * bag's contents as the server last gave them. The bag answer is the main source: it sets the
 * score, then the list, then the flag that says whether the bag holds anything. Score and flag go
 * through setters that pass each change on to the lottery tab and to the other screens that show
 * it. The lottery tab also raises the flag itself after a draw, ahead of any new list.
 */
#include "shop/treasure/treasure_mgr.h"

#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/util/util.h"
#include "hud/main/main_item_mgr.h"
#include "shop/treasure/treasure_bag_layer.h"
#include "shop/treasure/treasure_layer.h"
#include "shop/treasure/treasure_lottery_mgr.h"
#include "shop/treasure/treasure_store_mgr.h"

using namespace treasure;

namespace {
constexpr int kBagWindowZ = 10;
}  // namespace

TreasureMgr* TreasureMgr::inst() {
    return base::singleton<TreasureMgr>();
}

TreasureMgr::TreasureMgr() : NetMgr({{kBag, &TreasureMgr::handle_MSG_SC_TREASURE_BAG_RESPONSE}}) {}

void TreasureMgr::onConnectionSet() {
    // Sent without the busy indicator, unlike requestBag, since no window is waiting for it.
    SendMsg(kBagRequest);
}

TreasureLayer* TreasureMgr::CreateTreasureLayer(int tab) {
    TreasureLayer* window = window_.open(UILayerType::Treasure, [this] { CloseTreasureLayer(); });
    if (window) window->SetLayerTag(tab);
    return window;
}

void TreasureMgr::CloseTreasureLayer() {
    // The prize bag goes with its parent.
    bagWindow_.close();
    window_.close();
}

TreasureBagLayer* TreasureMgr::CreateTreasureBagLayer() {
    if (!window_) return nullptr;
    return bagWindow_.openIn(*window_.get(), kBagWindowZ);
}

void TreasureMgr::requestBag() const {
    LoadingMgr::Inst()->SetLoading();
    SendMsg(kBagRequest);
}

void TreasureMgr::emptyIntoBag() const {
    LoadingMgr::Inst()->SetLoading();
    SendMsg(kEmptyBag);
}

void TreasureMgr::SetTreasureScore(int score) {
    // Needs the old score beside the new one, so it comes before the assignment; the lottery tab
    // reads the score back and has to come after it.
    MessageMgr::Inst()->ShowPersonalGain(GainKind::TreasureScore, treasureScore_, score);
    treasureScore_ = score;
    TreasureLotteryMgr::inst()->UpdateWealth();
    TreasureStoreMgr::inst()->UpdateScore();
}

void TreasureMgr::SetBagHaveThing(bool hasThings) {
    hasThings_ = hasThings;
    TreasureLotteryMgr::inst()->SetTreasureBagAni(hasThings);
    mainItemMgr::Inst()->SetTopBtnHintState(mainItemMgr::kMenuTreasure, hasThings);
}

void TreasureMgr::redrawBag() {
    if (window_ && bagWindow_) bagWindow_->UpdateItem();
}

// Param1 is the score, which comes with every answer; the list follows only with Recog 1.
int TreasureMgr::handle_MSG_SC_TREASURE_BAG_RESPONSE(const netMessage& message) {
    constexpr int kWithList = 1;
    SetTreasureScore(message.param1());
    const bool withList = message.recog() == kWithList;
    if (!message.boundedText(kLongestBody, base::TextEnd::BodyEnd)) {
        // An empty list fails the check as well, and with Recog 1 that means an empty bag.
        if (withList) {
            bag_.clear();
            redrawBag();
        }
        return kConsumed;
    }
    if (!withList) return kConsumed;

    bag_ = parseBag(message.body(), [](std::string_view name) -> std::optional<int> {
        const auto* item = ItemDataMgr::Inst()->FindItemDataByName(name);
        return item ? std::optional(item->typeId) : std::nullopt;
    });
    redrawBag();
    // Judged by the entries in the text and not by bag_, so a bag whose item names are all unknown
    // still counts as holding something.
    SetBagHaveThing(!util::splitNetString(message.body(), "/").empty());
    return kConsumed;
}
