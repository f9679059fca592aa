/*
 * Plays the other side of a trade, with all progress kept in the player's Trading state. Requests
 * from the client change the role's side, while tick makes the partner's moves on a timer. Items
 * and ingots stay where they are until complete, which runs once the role has locked and then
 * confirmed. Assigning an empty Trading closes the trade, and the handlers for items, money and
 * locking refuse to work on a closed one.
 */
#include "standin/modules/shop/trade_module.h"

#include <algorithm>
#include <set>

#include "base/bytes.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/world/stats.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum RequestId {
    kAnswer = 1025,
    kPutIn = 1026,
    kTakeBack = 1027,
    kCancel = 1028,
    kMoney = 1029,
    kLock = 1030,
};

enum MessageId {
    kAsks = 1121,
    kAgreed = 673,
    kRefused = 674,
    kPutInDone = 675,
    kTakenBack = 677,
    kCancelled = 681,
    kPartnerPutIn = 682,
    kPartnerTookBack = 683,
    kCompleted = 687,
    kMoneyRefused = 689,
    kMoneyOffered = 690,
    kPartnerMoney = 691,
    kStepFailed = 718,
    kLocked = 719,
    kPartnerConfirmed = 720,
};

enum Answer { kAsk = 1, kAccept = 2 };
enum LockStep { kLockSide = 1, kConfirm = 2 };
enum Code { kNotNearby = -7, kCannotTrade = -2, kAlreadyEnded = -1, kRefusedByHer = -11 };

constexpr std::string_view kPartner = "Seraphine";
constexpr int kPartnerId = 800001;
constexpr int kTradeCost = 20;
constexpr int kHerIngots = 50;

// What she does once the trade is open, seconds after it opened.
enum class Move { AddPotion, AddSword, TakeBackPotion, OfferIngots, Done };
// Seconds between two moves, and before the first.
constexpr double kMoveGap = 1.5;

// The default value means that no trade is open. The role's items are kept as ids only, since they
// remain in the bag until completion; the partner's exist nowhere but here.
struct Trading {
    bool open = false;
    bool ownLocked = false;
    std::set<int> ownItems;  // in the bag, put in
    int ownIngots = 0;
    std::vector<Item> herItems;
    int herIngots = 0;
    Move next = Move::Done;
    double nextAt = 0;
};

std::string herRecord(const Item& item) {
    // Her records are as long as the client's own, with the position and level after the wire's bytes.
    return base::ByteWriter().bytes(itemRecord(item)).i32(-1).i32(0).str();
}

// Replaces the whole state, so a trade that was still open loses its items, ingots and locks and
// starts afresh.
void openTrade(Player& player, double now) {
    Trading& trade = player.state<Trading>();
    trade = {.open = true, .next = Move::AddPotion, .nextAt = now + kMoveGap};
    player.send({.id = kAgreed, .param1 = kTradeCost, .body = std::string(kPartner)});
}

}  // namespace

TradeModule::TradeModule(Realm& realm) : Module(realm) {
    on(kAnswer, &TradeModule::answer);
    on(kPutIn, &TradeModule::putIn);
    on(kTakeBack, &TradeModule::takeBack);
    on(kMoney, &TradeModule::offerMoney);
    on(kLock, &TradeModule::lock);
    // The client ended the trade itself, so it gets no message back; the console's cancel below
    // has to send one.
    on(kCancel, [](Player& player, const Request&) { player.state<Trading>() = {}; });
    command("trade", "ask|cancel|refuse|fail: Seraphine asks to trade, cancels, refuses or fails a step",
            [](Player& player, const base::Fields& words) {
                // Without a word the command asks. Asking only sends the message: the trade opens
                // when the client answers with kAccept.
                const std::string_view what = !words.empty() ? words[0] : "ask";
                if (what == "ask") player.send({.id = kAsks, .body = std::string(kPartner)});
                if (what == "cancel") {
                    player.state<Trading>() = {};
                    player.send({kCancelled});
                }
                if (what == "refuse") player.send({kRefused, kRefusedByHer});
                if (what == "fail") player.send({kStepFailed, kAlreadyEnded});
            });
}

void TradeModule::answer(Player& player, const Request& request) {
    // The name ends at the first zero byte, or with the body if there is none.
    const bool withHer = request.body.substr(0, request.body.find('\0')) == kPartner;
    // Asking anybody else is refused as not nearby, whereas accepting anybody else gets no answer.
    if (request.recog == kAsk && !withHer) return player.send({kRefused, kNotNearby});
    if ((request.recog == kAsk || request.recog == kAccept) && withHer) openTrade(player, realm().time());
}

void TradeModule::putIn(Player& player, const Request& request) {
    Trading& trade = player.state<Trading>();
    const Inventory inventory(player);
    const Item* item = inventory.findInBag(request.recog);
    // At most five different items, each in the bag and not bound. Putting in the same item again
    // changes nothing in the set and is still confirmed, unless five are in already.
    if (!trade.open || trade.ownLocked || !item || item->bound || trade.ownItems.size() >= 5)
        return player.send({kStepFailed, kCannotTrade});
    trade.ownItems.insert(item->id);
    player.send({kPutInDone});
}

void TradeModule::takeBack(Player& player, const Request& request) {
    Trading& trade = player.state<Trading>();
    // The erase stands last so that a closed or locked trade loses nothing; it yields 0 for an
    // item that was not put in.
    if (!trade.open || trade.ownLocked || !trade.ownItems.erase(request.recog))
        return player.send({kStepFailed, kCannotTrade});
    player.send({kTakenBack});
}

void TradeModule::offerMoney(Player& player, const Request& request) {
    Trading& trade = player.state<Trading>();
    const int ingots = player.state<Stats>().ingots;
    if (!trade.open || trade.ownLocked || request.recog < 0 || request.recog > ingots)
        return player.send({kMoneyRefused});
    // A new offer replaces the earlier one. Nothing is deducted yet, but the client is told what
    // would be left: 50 offered out of 200 leaves 150.
    trade.ownIngots = request.recog;
    player.send({.id = kMoneyOffered, .recog = request.recog, .param1 = ingots - request.recog});
}

// Locking and confirming are separate steps in a fixed order. A confirmation before the lock, or a
// second lock, gets no answer.
void TradeModule::lock(Player& player, const Request& request) {
    Trading& trade = player.state<Trading>();
    if (!trade.open) return player.send({kStepFailed, kAlreadyEnded});
    if (request.recog == kLockSide && !trade.ownLocked) {
        trade.ownLocked = true;
        player.send({kLocked, player.role().id});
        // She has nothing more to add once the role has locked.
        trade.next = Move::Done;
        // The partner locks at once, with the same message told apart by its id, so the role can
        // confirm straight away.
        player.send({kLocked, kPartnerId});
        return;
    }
    if (request.recog == kConfirm && trade.ownLocked) {
        player.send({kPartnerConfirmed});
        complete(player);
    }
}

// Called from lock alone, once the trade is open and the role's side locked, so neither side's
// offer can change any more.
void TradeModule::complete(Player& player) {
    Trading& trade = player.state<Trading>();
    Inventory inventory(player);
    for (const int itemId : trade.ownItems) inventory.remove(itemId);
    for (Item item : trade.herItems) {
        // The partner's items carry the same ids in every trade, so the copy drops its id before
        // it goes into the bag.
        item.id = 0;
        inventory.give(item);
    }
    // Both offers settle in one sum: 50 received against 30 given adds 20.
    player.state<Stats>().ingots += trade.herIngots - trade.ownIngots;
    sendMoney(player);
    trade = {};
    player.send({kCompleted});
}

// Makes at most one move a call, at about 1.5, 3, 4.5 and 6 seconds after opening. A role that
// locks after 2 seconds gets the three potions and nothing else; one that waits for all four moves
// gets the sword and 50 ingots.
void TradeModule::tick(Player& player, float) {
    Trading& trade = player.state<Trading>();
    if (!trade.open || trade.next == Move::Done || realm().time() < trade.nextAt) return;
    constexpr int kFirstItemId = 800100;
    switch (trade.next) {
        case Move::AddPotion:
            trade.herItems.push_back({.id = kFirstItemId, .type = 12, .count = 3});
            player.send({.id = kPartnerPutIn, .body = herRecord(trade.herItems.back())});
            trade.next = Move::AddSword;
            break;
        case Move::AddSword:
            trade.herItems.push_back({.id = kFirstItemId + 1, .type = 2400, .level = 3});
            player.send({.id = kPartnerPutIn, .body = herRecord(trade.herItems.back())});
            trade.next = Move::TakeBackPotion;
            break;
        case Move::TakeBackPotion:
            std::erase_if(trade.herItems, [](const Item& item) { return item.id == kFirstItemId; });
            player.send({.id = kPartnerTookBack, .body = base::ByteWriter().i32(kFirstItemId).str()});
            trade.next = Move::OfferIngots;
            break;
        case Move::OfferIngots:
            trade.herIngots = kHerIngots;
            player.send({kPartnerMoney, kHerIngots});
            trade.next = Move::Done;
            break;
        case Move::Done:
            break;
    }
    // Counted from now and not from the planned time, so a late tick delays the later moves
    // instead of bunching them.
    trade.nextAt = realm().time() + kMoveGap;
}

}  // namespace standin
