/*
 * Turns the script events of the staged challenge into windows and sends the player's choices
 * back. An event goes through the route table to a decoder, which checks the body, stores the
 * parsed data in the manager and then opens and refreshes a window; the refresh calls carry no
 * data, so storing has to come first. Confirm boxes take another path: their answer sends a choice
 * and then asks the host for a purchase. The left panel, the leave box and the result window each
 * have their own slot.
 */
#include "activity/instances/hlsy_activity_mgr.h"

#include <algorithm>
#include <map>

#include "activity/instances/hlsy_activity_layers.h"
#include "activity/instances/run_side_slot.h"
#include "activity/instances/run_windows.h"
#include "activity/npc/activity_npc_mgr.h"
#include "base/text.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "common/util/util.h"
#include "common/windows/ui_node.h"
#include "engine/scene/stage.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "net/net_message.h"
#include "platform/host_bridge.h"

namespace {

constexpr int kScriptEvent = 942;
constexpr int kScriptAnswer = 5285;
constexpr int kServerAnswer = 5285;
constexpr int kChallengeNotice = 6120;
constexpr int kModule = 200;
enum Choice { kLeave = 1, kNext = 2, kClearAll = 3, kReset = 4 };
// Param1 of the script event.
namespace event {
enum Event {
    kLeftInfo = 1,
    kStageResult = 2,
    kOver = 3,
    kFinalResult = 4,
    kResetBox = 5,
    kClearAllBox = 6,
    kClearAllResult = 7,
    kSystemLine = 50,
    kLeft = 60,
};
}  // namespace event
enum ResetBoxKind { kAsk = 0, kTell = 1 };
// The limit handed to each body check here; a body that fails the check changes neither data nor
// windows.
constexpr size_t kLongestBody = 1023;
constexpr int kWindowZ = 3;
constexpr int kLeftAligned = 1;
constexpr int kCentred = 3;

// The paid reset's price depends on the reset figure of the entry window.
constexpr int kCheapReset = 2;
// Each name is a string table id, turned into text only when the purchase is sent; the price goes
// out as the plain number.
constexpr int kCheapResetName = 991103, kCheapResetPrice = 90;
constexpr int kResetName = 991104, kResetPrice = 120;
constexpr int kClearAllName = 991105, kClearAllPrice = 20;

// Only hands the order to the host, always for one item; nothing comes back here, so callers can't
// tell whether the purchase went through.
void buy(int nameText, int price) {
    platform::HostBridge::Inst()->send("buyItemWithYB",
                                       {{"itemName", tr(nameText)}, {"itemCount", 1}, {"itemPrice", price}});
}

}  // namespace

HlsyActivityMgr* HlsyActivityMgr::inst() {
    return base::singleton<HlsyActivityMgr>();
}

// The two ids are offered to it by the connection, and refused.
HlsyActivityMgr::HlsyActivityMgr()
    : NetMgr({{kServerAnswer, &HlsyActivityMgr::ignore}, {kChallengeNotice, &HlsyActivityMgr::ignore}}) {}

int HlsyActivityMgr::handleMessage(const netMessage& message) {
    if (!connection()) return kNoConnection;
    if (message.id() != kScriptEvent) return kNotMine;
    using Mgr = HlsyActivityMgr;
    using Event = const netMessage&;
    using Handler = void (*)(Mgr&, Event);
    // Built once and shared by later calls. The lambdas capture nothing, which lets them convert
    // to plain function pointers, so the manager must come in as an argument.
    static const std::map<int, Handler> routes{
        {event::kLeftInfo, [](Mgr& mgr, Event event) { mgr.decodeLeftInfoData(event.body()); }},
        {event::kStageResult,
         [](Mgr& mgr, Event event) { mgr.decodeResultData(event.body(), event.param1()); }},
        {event::kFinalResult,
         [](Mgr& mgr, Event event) { mgr.decodeResultData(event.body(), event.param1()); }},
        {event::kOver,
         [](Mgr& mgr, Event) {
             mgr.CloseHlsyLeftLayer();
             mgr.CloseHlsyExitLayer();
             mgr.CloseHlsyResultLayer();
         }},
        {event::kLeft, [](Mgr& mgr, Event) { mgr.closeAll(); }},
        {event::kResetBox,
         [](Mgr& mgr, Event event) {
             // Param2 picks between a question and a plain line: 0 opens the confirm box, 1 shows
             // a system message, and any other value does nothing.
             if (event.param2() == kAsk) mgr.popResetCurLevelMsgBox(event.body());
             if (event.param2() == kTell) mgr.popResetCurLevelMsgBoxReturn(event.body());
         }},
        {event::kSystemLine, [](Mgr& mgr, Event event) { mgr.popResetCurLevelMsgBoxReturn(event.body()); }},
        {event::kClearAllBox, [](Mgr& mgr, Event event) { mgr.popClearAllCurLevelMsgBox(event.body()); }},
        {event::kClearAllResult, [](Mgr& mgr, Event event) { mgr.popClearAllCurLevelResult(event.body()); }},
    };
    // A Param1 without a route, such as 8, finds null and is passed over silently.
    if (const Handler* route = findOrNull(routes, message.param1())) (*route)(*this, message);
    // The script channel that hands the events on reads no result.
    return kNotMine;
}

// The module goes ahead of the choice, so asking for the next stage sends 5285 with 200 and 2.
void HlsyActivityMgr::send(int choice) const {
    SendMsg(kScriptAnswer, kModule, choice);
}

void HlsyActivityMgr::decodeLeftInfoData(std::string_view body) {
    if (!base::boundedText(body, kLongestBody, base::TextEnd::BodyEnd)) return;
    leftInfo_ = hlsy::parseLeftInfo(body);
    // Open before refresh: updataLeftLayer() does nothing while the slot is empty.
    createHlsyLeftLayer();
    updataLeftLayer();
}

void HlsyActivityMgr::decodeResultData(std::string_view body, int param1) {
    if (!base::boundedText(body, kLongestBody, base::TextEnd::BodyEnd)) return;
    // Cleared first because a final result carries rewards only. After a stage result with VIP 3
    // and 10 seconds, Param1 4 leaves both figures at 0 instead of keeping the old ones.
    rewards_.clear();
    requiredVip_ = 0;
    continueSeconds_ = 0;
    if (param1 == event::kStageResult) {
        hlsy::StageResult result = hlsy::parseStageResult(body);
        rewards_ = std::move(result.rewards);
        requiredVip_ = result.requiredVip;
        continueSeconds_ = result.continueSeconds;
        createHlsyResultLayer(kStageResult);
    } else {
        rewards_ = hlsy::parseRewards(body);
        createHlsyResultLayer(kFinalResult);
    }
    updataResultLayer();
}

void HlsyActivityMgr::popClearAllCurLevelResult(std::string_view body) {
    if (!base::boundedText(body, kLongestBody, base::TextEnd::BodyEnd)) return;
    rewards_ = hlsy::parseRewards(body);
    createHlsyResultLayer(kClearAllResult);
    updataResultLayer();
}

void HlsyActivityMgr::popResetCurLevelMsgBox(std::string_view text) {
    if (!base::boundedText(text, kLongestBody, base::TextEnd::BodyEnd)) return;
    auto* hints = HintMgr::Inst();
    hints->ShowHint(HintKind::Box, base::untilZero(text));
    // The alignment is set on the shared hint manager, so the confirm callback puts centred back.
    hints->setConfirmTextalign(kLeftAligned);
    hints->addHintEventListener(*this, [this](HintEventType event, int, int) { HintCallBack(event); });
}

void HlsyActivityMgr::popClearAllCurLevelMsgBox(std::string_view text) {
    if (!base::boundedText(text, kLongestBody, base::TextEnd::BodyEnd)) return;
    auto* hints = HintMgr::Inst();
    hints->ShowHint(HintKind::Box, base::untilZero(text));
    hints->setConfirmTextalign(kLeftAligned);
    hints->addHintEventListener(*this, [this](HintEventType event, int, int) { HintCallBack2(event); });
}

void HlsyActivityMgr::popResetCurLevelMsgBoxReturn(std::string_view text) {
    if (!base::boundedText(text, kLongestBody, base::TextEnd::BodyEnd)) return;
    MessageMgr::Inst()->ShowSystemMsg(base::untilZero(text));
}

// Any event but Cancel counts as a yes. The reset choice goes to the server first, then the host
// is asked for the purchase.
void HlsyActivityMgr::HintCallBack(HintEventType event) {
    if (event == HintEventType::Cancel) return;
    send(kReset);
    HintMgr::Inst()->setConfirmTextalign(kCentred);
    // The price is picked when the player answers, not when the box opens: a figure of 2 gives 90,
    // any other gives 120.
    if (ActivityNpcMgr::inst()->hlsyData().resetFigure == kCheapReset) {
        buy(kCheapResetName, kCheapResetPrice);
    } else {
        buy(kResetName, kResetPrice);
    }
}

// Same path as HintCallBack(), but with choice 3 and one fixed price of 20.
void HlsyActivityMgr::HintCallBack2(HintEventType event) {
    if (event == HintEventType::Cancel) return;
    send(kClearAll);
    HintMgr::Inst()->setConfirmTextalign(kCentred);
    buy(kClearAllName, kClearAllPrice);
}

HlsyActivityLeftLayer* HlsyActivityMgr::createHlsyLeftLayer() {
    return instances::openRunSidePanel(left_);
}

void HlsyActivityMgr::CloseHlsyLeftLayer() {
    instances::closeRunSidePanel(left_);
}

void HlsyActivityMgr::updataLeftLayer() {
    if (left_) left_->updataLayer();
}

// The two callbacks differ: the first leaves the challenge, the second only puts the box away and
// tells the server nothing.
RunPromptLayer* HlsyActivityMgr::createHlsyExitLayer() {
    return exit_.openIn(
        *UINode::Inst(), kWindowZ,
        RunPromptLayer::Style{.layout = "hlsy_activity_exit_panel", .swallows = false},
        [this] {
            // The choice is sent first, then all three windows close at once, without waiting for
            // the server's event 60.
            send(kLeave);
            closeAll();
        },
        [this] { CloseHlsyExitLayer(); });
}

void HlsyActivityMgr::CloseHlsyExitLayer() {
    exit_.close();
}

HlsyActivityResultLayer* HlsyActivityMgr::createHlsyResultLayer(int kind) {
    return result_.openIn(*UINode::Inst(), kWindowZ, kind);
}

void HlsyActivityMgr::CloseHlsyResultLayer() {
    result_.close();
}

void HlsyActivityMgr::updataResultLayer() {
    if (result_) result_->updataLayer();
}

void HlsyActivityMgr::closeAll() {
    CloseHlsyExitLayer();
    CloseHlsyLeftLayer();
    CloseHlsyResultLayer();
}

HlsyActivityLeftLayer* HlsyActivityMgr::leftLayer() const {
    return left_.get();
}

RunPromptLayer* HlsyActivityMgr::exitLayer() const {
    return exit_.get();
}

HlsyActivityResultLayer* HlsyActivityMgr::resultLayer() const {
    return result_.get();
}
