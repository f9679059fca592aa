/*
 * Keeps what the server says about the lottery and passes it on to the lottery tab while there is
 * one. A draw starts at the tab's buttons and goes out as a request; its answer comes back through
 * handleDraw, which stores the prizes and costs and then has the tab play them. The tab reads
 * prizes and costs back from here instead of getting them as arguments, so they must be stored
 * before the tab is told. Without a tab the answers still update the state, and a tab built later
 * starts from it.
 */
#include "shop/treasure/treasure_lottery_mgr.h"

#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "shop/treasure/treasure_lottery_panel.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace treasure;

namespace {

// Not kBadBody: only the answers that the busy indicator waits for may end it.
constexpr int kRefused = -1;

constexpr int kCannotPayString = 20510;
constexpr int kBagFullString = 20512;

}  // namespace

TreasureLotteryMgr* TreasureLotteryMgr::inst() {
    return base::singleton<TreasureLotteryMgr>();
}

TreasureLotteryMgr::TreasureLotteryMgr()
    : NetMgr({{kLotteryAnswer, &TreasureLotteryMgr::handle_MSG_SC_LOTTERY_RESPONSE},
              {kTicker, &TreasureLotteryMgr::handle_MSG_SC_LOTTERY_PERFECT_RESPONSE},
              {kTickerEntry, &TreasureLotteryMgr::handle_MSG_SC_LOTTERY_PERFECT_ANNOUNCE}}) {}

void TreasureLotteryMgr::onConnectionSet() {
    Send_MSG_CS_LOTTERY_PERFECT_REQUEST();
}

void TreasureLotteryMgr::Send_MSG_CS_LOTTERY_ITEMS_REQUEST() const {
    SendMsg(kLotteryRequest, kRing);
}

void TreasureLotteryMgr::Send_MSG_CS_LOTTERY_COST() const {
    LoadingMgr::Inst()->SetLoading();
    SendMsg(kLotteryRequest, kCosts);
}

// The topic comes back as the Recog of the answer and picks the case there. It has to be one whose
// case calls DidLoading; kRing's does not, which is why the ring is asked for without the
// indicator.
void TreasureLotteryMgr::Send_MSG_CS_LOTTERY_REQUEST(int topic) const {
    LoadingMgr::Inst()->SetLoading();
    SendMsg(kLotteryRequest, topic);
}

void TreasureLotteryMgr::Send_MSG_CS_LOTTERY_PERFECT_REQUEST() const {
    SendMsg(kTickerRequest);
}

void TreasureLotteryMgr::SetPanel(TreasureLotteryPanel* panel) {
    panel_ = panel;
}

void TreasureLotteryMgr::UpdateWealth() {
    if (auto* panel = panel_.get()) panel->UpdateWealth();
}

void TreasureLotteryMgr::SetTreasureBagAni(bool on) {
    if (auto* panel = panel_.get()) panel->SetTreasureBagAni(on);
}

void TreasureLotteryMgr::SetLotteryBtnState(bool on) {
    if (auto* panel = panel_.get()) panel->SetLotteryBtnState(on);
}

int TreasureLotteryMgr::handle_MSG_SC_LOTTERY_RESPONSE(const netMessage& message) {
    switch (message.recog()) {
        case kRing:
            if (!message.boundedText(kLongestBody, base::TextEnd::BodyEnd)) return kRefused;
            // The tab is not told: it reads the ring while it is being built.
            ring_ = parseRing(message.body());
            return kConsumed;
        case kSingleDraw:
        case kTenDraws:
            return handleDraw(message);
        case kCosts:
            // Ahead of the body check, so that a refused answer ends the wait too.
            LoadingMgr::Inst()->DidLoading();
            if (!message.boundedText(kLongestBody, base::TextEnd::BodyEnd)) return kRefused;
            costs_ = parseCosts(message.body());
            if (auto* panel = panel_.get()) panel->UpdateCost();
            return kConsumed;
        default:
            return kConsumed;
    }
}

int TreasureLotteryMgr::handleDraw(const netMessage& message) {
    LoadingMgr::Inst()->DidLoading();
    GiftBoxMgr::Inst()->Send_MSG_CS_TREASURE_NUM_REQUEST();
    // The buttons come back before the answer is judged, so a refused body or a draw that cannot
    // be paid leaves them usable.
    SetLotteryBtnState(true);
    if (!message.boundedText(kLongestBody, base::TextEnd::BodyEnd)) return kRefused;

    const DrawResult result = parseDraw(message.body());
    if (result.code == kCannotPay) showHint(tr(kCannotPayString));
    if (result.code == kBagFull) showHint(tr(kBagFullString));
    if (result.code != kDrawn) return kConsumed;

    // Off again while the prizes are shown; PlayAni, or the steps it starts, gives the buttons
    // back.
    SetLotteryBtnState(false);
    lastResult_ = result.rewards;
    costs_ = result.costs;
    if (auto* panel = panel_.get()) {
        panel->UpdateCost();
        panel->PlayAni(TreasureLotteryPanel::isSpeedUp());
    }
    return kConsumed;
}

// An empty one says that nobody has won anything worth telling.
int TreasureLotteryMgr::handle_MSG_SC_LOTTERY_PERFECT_RESPONSE(const netMessage& message) {
    if (!message.boundedText(kLongestBody, base::TextEnd::BodyEnd, base::EmptyBody::Allowed)) return kRefused;
    ticker_.clear();
    for (const AnnouncementData& entry : parseTicker(message.body())) addAnnouncement(entry);
    return kConsumed;
}

int TreasureLotteryMgr::handle_MSG_SC_LOTTERY_PERFECT_ANNOUNCE(const netMessage& message) {
    if (!message.boundedText(kLongestBody, base::TextEnd::BodyEnd)) return kRefused;
    addAnnouncement(parseAnnouncement(message.body()));
    return kConsumed;
}

void TreasureLotteryMgr::addAnnouncement(const AnnouncementData& entry) {
    ticker_.push_back(entry);
    // With 20 entries held, the 21st pushes out the oldest.
    if (ticker_.size() > kTickerSize) ticker_.pop_front();
    if (auto* panel = panel_.get()) {
        panel->AddPromptItem(entry.name, entry.typeId);
        panel->refreshAddPromptItem();
    }
}
