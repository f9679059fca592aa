/*
 * Sends the forging requests through PlayerPropertyMgr and keeps the rune, shield and bead data of
 * the latest replies. A reply is sorted by its kind and stored, and only then is the open window
 * told to redraw that tab, since its panels read the data back from here. With no window open the
 * data are just kept.
 */
#include "items/forging/forging_mgr.h"

#include "base/bytes.h"
#include "base/lifetime.h"
#include "items/forging/forging_layer.h"
#include "net/net_message.h"
#include "world/player/player_property_mgr.h"

namespace {

enum MessageId {
    kDataRequest = 1098,
    kUpgradeRune = 1103,
    kUpgradeShield = 1104,
    kUpgradeBead = 1105,
    kCompose = 5151,
    kDataReply = 834,
};

constexpr int kFirstKind = 1501;  // plus the tab: the kind of its list

void send(int id, int recog = 0, int param1 = 0, std::string_view body = {}) {
    PlayerPropertyMgr::Inst()->SendMsg({.id = id, .recog = recog, .param1 = param1, .body = body});
}

}  // namespace

ForgingMgr* ForgingMgr::Inst() {
    return base::singleton<ForgingMgr>();
}

ForgingMgr::ForgingMgr() : NetMgr(routes()) {}

// Static, so that the constructor can pass the table to NetMgr before this object's own members
// exist.
std::vector<NetMgr::Route> ForgingMgr::routes() {
    return {handedOn({kDataReply, &ForgingMgr::handle_MSG_SC_FORGING_DATA_RESPONSE})};
}

ForgingLayer* ForgingMgr::CreateForgingLayer() {
    return window_.open(UILayerType::Forging, [this] { CloseForgingLayer(); });
}

void ForgingMgr::CloseForgingLayer() {
    window_.close();
}

ForgingLayer* ForgingMgr::layer() const {
    return window_.get();
}

// The kind goes out in recog: tab 3 asks for 1501 + 3 = 1504, which is forging::kBead. The reply
// names its kind in param1.
void ForgingMgr::Send_MSG_CS_FORGING_DATA_REQUEST(int tab) {
    send(kDataRequest, kFirstKind + tab);
}

void ForgingMgr::Send_MSG_CS_FORGING_COMPOSE(int level, int job, const std::string& name) {
    send(kCompose, level, job, name);
}

void ForgingMgr::Send_MSG_CS_FORGING_UPGRATE_RUNE() {
    send(kUpgradeRune);
}

void ForgingMgr::Send_MSG_CS_FORGING_UPGRATE_SHIELD() {
    send(kUpgradeShield);
}

void ForgingMgr::Send_MSG_CS_FORGING_UPGRATE_BEAD(int button) {
    send(kUpgradeBead, button);
}

int ForgingMgr::handle_MSG_SC_FORGING_DATA_RESPONSE(const netMessage& message) {
    int tab = -1;
    switch (message.param1()) {
        case forging::kRune:
            runeLevel_ = message.param2();
            runeValue_ = message.param4();
            runes_ = forging::parseRunes(message.body());
            tab = kRuneTab;
            break;
        case forging::kShield:
            shieldLevel_ = message.param2();
            shields_ = forging::parseShields(message.body());
            tab = kShieldTab;
            break;
        case forging::kBead: {
            // Two 16-bit halves: 196628 is 3 * 65536 + 20, so the progress is 3 of 20. The level
            // comes in param4.
            const auto packed = static_cast<uint32_t>(message.param2());
            bead_ = {message.param4(), base::highWord(packed), base::lowWord(packed)};
            beads_ = forging::parseBeads(message.body());
            tab = kBeadTab;
            break;
        }
        default:
            // Another kind stores nothing and redraws nothing, yet counts as handled.
            return netMessageHandler::kConsumed;
    }
    if (window_) window_->UpdateLayer(tab);
    return netMessageHandler::kConsumed;
}
