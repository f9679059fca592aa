/*
 * Sends the three artifact requests and gathers the server's answers under the same message
 * number. Recog tells outcomes from state records. The current and the next state come in separate
 * messages, and the handler stores each one and refreshes the window only when it has a pair.
 */
#include "items/artifact/super_equip_mgr.h"

#include "base/lifetime.h"
#include "base/log.h"
#include "items/artifact/super_equip_layer.h"
#include "login/session/ui_net_data_mgr.h"
#include "net/net_message.h"

namespace {

constexpr int kArtifact = 5180;
constexpr int kLayerZ = 3;
constexpr int kSucceeded = 1;

// Recog of the requests.
enum Request { kQueryState = 1, kUpgrade = 2, kAdvance = 3 };
// Recog of the replies; any other value brings a state.
enum Reply { kNoArtifact = 2, kUpgraded = 3, kAdvanced = 4 };
// Param1 of a state.
enum State { kCurrent = 1, kNext = 2 };

}  // namespace

SuperEquipMgr* SuperEquipMgr::inst() {
    return base::singleton<SuperEquipMgr>();
}

SuperEquipMgr::SuperEquipMgr() : NetMgr(routes()) {}

std::vector<NetMgr::Route> SuperEquipMgr::routes() {
    return {handedOn({kArtifact, &SuperEquipMgr::handle_MSG_SC_SHENQI_RESPONSE})};
}

void SuperEquipMgr::send(int recog) {
    UINetDataMgr::Inst()->SendMsg(kArtifact, recog);
}

void SuperEquipMgr::requestSuperEquipData() {
    send(kQueryState);
}

void SuperEquipMgr::requestSuperEquipUpgrade() {
    send(kUpgrade);
}

void SuperEquipMgr::requestSuperEquipAdvance() {
    send(kAdvance);
}

SuperEquipLayer* SuperEquipMgr::createSuperEquipLayer() {
    return window_.openIn(*UINode::Inst(), kLayerZ);
}

void SuperEquipMgr::closeSuperEquipLayer() {
    window_.close();
}

SuperEquipLayer* SuperEquipMgr::layer() const {
    return window_.get();
}

int SuperEquipMgr::handle_MSG_SC_SHENQI_RESPONSE(const netMessage& message) {
    // Param1 has two meanings: 1 marks success in an upgrade or advance reply, but the current
    // state in a state record. This flag is therefore read only in the outcome cases, which change
    // no stored figures.
    const bool succeeded = message.param1() == kSucceeded;
    switch (message.recog()) {
        case kNoArtifact:
            base::logInfo("divine artifact: the player has none");
            return netMessageHandler::kConsumed;
        case kUpgraded:
            if (succeeded) base::logInfo("divine artifact: upgraded");
            return netMessageHandler::kConsumed;
        case kAdvanced:
            if (succeeded) base::logInfo("divine artifact: advanced");
            return netMessageHandler::kConsumed;
        default:
            break;
    }
    if (message.param1() != kCurrent && message.param1() != kNext) return netMessageHandler::kConsumed;
    // An empty body is dropped here as handled; parseState would refuse it, and it would be
    // reported as bad.
    if (message.body().empty()) return netMessageHandler::kConsumed;
    auto state = super_equip::parseState(message);
    if (!state) return netMessageHandler::kBadBody;
    const bool current = message.param1() == kCurrent;
    (current ? current_ : next_) = std::move(*state);
    (current ? currentArrived_ : nextArrived_) = true;
    // The halves may come in either order, and a repeated half simply replaces the earlier one.
    // Clearing both flags, even with no window open, makes the next refresh wait for a new pair,
    // so it does not mix new figures with old.
    if (currentArrived_ && nextArrived_) {
        if (window_) window_->updateSuperEquipLayer();
        currentArrived_ = nextArrived_ = false;
    }
    return netMessageHandler::kConsumed;
}
