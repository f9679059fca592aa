/*
 * Receives the dream land's script events, stores their figures and shows them in the panel or the
 * result window. The windows read the figures back from here, so each decoder stores first, then
 * opens the window, then updates it. Leaving goes the other way: one message is sent and the
 * windows close at once, without waiting for an answer.
 */
#include "activity/instances/dream_land_mgr.h"

#include "activity/instances/dream_land_layers.h"
#include "activity/instances/run_side_slot.h"
#include "activity/instances/run_windows.h"
#include "base/format.h"
#include "base/text.h"
#include "common/kit/count_down.h"
#include "common/util/util.h"
#include "common/windows/ui_node.h"
#include "engine/scene/stage.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "net/net_message.h"
#include "world/player/player_property_mgr.h"

namespace dream_land {

std::string clockText(int seconds) {
    const ClockParts clock = splitSeconds(seconds);
    // Nothing is padded: 65 seconds give "0:1:5".
    return base::format("%d:%d:%d", clock.hours, clock.minutes, clock.seconds);
}

}  // namespace dream_land

namespace {

constexpr int kScriptAnswer = 5285;
constexpr int kDreamLandModule = 1500;
constexpr int kLeave = 1;
// kLeftInfo and kLeave are both 1 but do not clash: the events come in, and kLeave goes out with
// sendLeave.
enum Event { kLeftInfo = 1, kResult = 2 };
constexpr size_t kLongestBody = 1023;
constexpr int kWindowZ = 3;

}  // namespace

DreamLandMgr* DreamLandMgr::inst() {
    return base::singleton<DreamLandMgr>();
}

int DreamLandMgr::handleMessage(const netMessage& message) {
    // Checked before the event is looked at, so without a connection no figures change and no
    // window opens.
    if (!connection()) return kNoConnection;
    switch (message.param1()) {
        case kLeftInfo:
            return decodeLeftInfoData(message.body());
        case kResult:
            return decodeResultData(message.body());
        default:
            return kNotMine;
    }
}

int DreamLandMgr::decodeLeftInfoData(std::string_view body) {
    // The bounded text serves as a check alone; the parser gets the body itself. A body that fails
    // it leaves the earlier figures and the window as they were.
    if (!base::boundedText(body, kLongestBody, base::TextEnd::BodyEnd)) return kNotMine;
    leftInfo_ = dream_land::parseLeftInfo(body);
    CreateDreamLandLeftLayer();
    updataLeftLayer();
    return kConsumed;
}

int DreamLandMgr::decodeResultData(std::string_view body) {
    if (!base::boundedText(body, kLongestBody, base::TextEnd::BodyEnd)) return kNotMine;
    resultInfo_ = dream_land::parseResult(body);
    CreateDreamLandResultLayer();
    updataResultLayer();
    return kConsumed;
}

DreamLandLeftLayer* DreamLandMgr::CreateDreamLandLeftLayer() {
    return instances::openRunSidePanel(left_);
}

void DreamLandMgr::CloseDreamLandLeftLayer() {
    instances::closeRunSidePanel(left_);
}

void DreamLandMgr::updataLeftLayer() {
    // The panel may have failed to open; the figures are stored all the same and wait for a later
    // update.
    if (left_) left_->updataLayer();
}

RunPromptLayer* DreamLandMgr::CreateDreamLandExitLayer() {
    return exit_.openIn(
        *UINode::Inst(), kWindowZ,
        RunPromptLayer::Style{.layout = "hlsy_activity_exit_panel", .swallows = false},
        [this] {
            // The first handler is the yes, which sends the leave message and closes the box and
            // the panel of kills. The second is the no, which closes just the box, so the run goes
            // on.
            sendLeave();
            CloseDreamLandExitLayer();
            CloseDreamLandLeftLayer();
        },
        [this] { CloseDreamLandExitLayer(); });
}

void DreamLandMgr::CloseDreamLandExitLayer() {
    exit_.close();
}

DreamLandResultLayer* DreamLandMgr::CreateDreamLandResultLayer() {
    return result_.openIn(*UINode::Inst(), kWindowZ);
}

void DreamLandMgr::CloseDreamLandResultLayer() {
    result_.close();
}

void DreamLandMgr::updataResultLayer() {
    if (result_) result_->updataLayer();
}

bool DreamLandMgr::IsInDreamLand() const {
    // Goes by the panel and not by an answer from the server, so it turns false as soon as leaving
    // closes the panel.
    return left_.isShown();
}

bool DreamLandMgr::CanUseGuaJi() const {
    // Looks at the VIP level alone; whether the player is in the dream land is for the caller to
    // ask with IsInDreamLand.
    return PlayerPropertyMgr::Inst()->GetSample()->vipLevel > 0;
}

void DreamLandMgr::sendLeave() const {
    SendMsg(kScriptAnswer, kDreamLandModule, kLeave);
}

DreamLandLeftLayer* DreamLandMgr::leftLayer() const {
    return left_.get();
}

RunPromptLayer* DreamLandMgr::exitLayer() const {
    return exit_.get();
}

DreamLandResultLayer* DreamLandMgr::resultLayer() const {
    return result_.get();
}
