/*
 * Receives the show data of the activity NPCs, keeps the latest record of each kind and opens and
 * redraws the window that shows it. handleMessage sorts messages by param1; decode replaces the
 * record, creates the window and updates it, in that order. The windows read the records through
 * this class and send their choices back through sendChoice. One tag picks the entry window, the
 * selected row and the sweep box; the staged challenge has a window member of its own, so its tag
 * is tested before the windows are indexed.
 */
#include "activity/npc/activity_npc_mgr.h"

#include "activity/npc/activity_npc_layers.h"
#include "hud/missions/mission_mgr.h"
#include "hud/missions/npc_data_mgr.h"

namespace {

using namespace activity_npc;

constexpr int kSweepBoxZ = 3;  // above the entry window

// A negative index turns into a huge number in the cast, so one comparison covers both ends: -1
// gives null, as does 3 in a list of 3. The pointer lasts only until the list is next cleared or
// replaced.
const InstanceShowData* at(const std::vector<InstanceShowData>& list, int index) {
    return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

ActivityNpcMgr* ActivityNpcMgr::inst() {
    return base::singleton<ActivityNpcMgr>();
}

// The route only registers the id: handleMessage takes every message itself.
ActivityNpcMgr::ActivityNpcMgr() : NetMgr({{kShowData, [](const netMessage&) { return kNotMine; }}}) {}

// Returns kNotMine whether or not the message was taken. The range test relies on the kinds lying
// between kZmg and kBscl; a value there that decode does not know ends in its default branch.
int ActivityNpcMgr::handleMessage(const netMessage& message) {
    const int kind = message.param1();
    if (kind == kSiege) {
        SendMsg(kSiegeRequest);
    } else if (kind >= kZmg && kind <= kBscl) {
        decode(kind, message.body());
    }
    return kNotMine;
}

void ActivityNpcMgr::decode(int kind, std::string_view body) {
    int tag = kZmgLayer;
    switch (kind) {
        case kZmg:
            zmg_.clear();
            break;
        case kHlsy:
            hlsy_ = {}, tag = kHlsyLayer;
            break;
        case kFmmj:
            fmmj_.clear(), tag = kFmmjLayer;
            break;
        case kDreamLand:
            dreamLand_ = {}, tag = kDreamLandLayer;
            break;
        case kZgjd:
            zgjd_.clear(), tag = kZgjdLayer;
            break;
        case kBscl:
            bscl_.clear(), tag = kBsclLayer;
            break;
        default:
            return;
    }
    // The old record is already cleared here, so a body refused by this check leaves an empty one,
    // and no window is opened or redrawn.
    if (!base::boundedText(body, kBodyLimit - 1, base::TextEnd::BodyEnd)) return;
    switch (kind) {
        case kZmg:
            zmg_ = parseZmg(body);
            break;
        case kHlsy:
            hlsy_ = parseHlsy(body);
            break;
        case kFmmj:
            fmmj_ = parseFmmj(body);
            break;
        case kDreamLand:
            dreamLand_ = parseDreamLand(body);
            break;
        case kZgjd:
            zgjd_ = parseTeamInstance(body);
            break;
        case kBscl:
            bscl_ = parseTeamInstance(body);
            break;
        default:
            return;
    }
    // The order matters: the update does nothing when the window is not there yet.
    createActivityNpcLayer(tag);
    updateActivityNpcLayer(tag);
}

const InstanceShowData* ActivityNpcMgr::getZgjdShowDataVecByIdx(int index) const {
    return at(zgjd_, index);
}

const InstanceShowData* ActivityNpcMgr::getBsclShowDataVecByIdx(int index) const {
    return at(bscl_, index);
}

// The choice goes to the NPC that is current when it is sent.
void ActivityNpcMgr::sendChoice(std::string_view body) const {
    SendMsg({.id = kShowData, .recog = NpcDataMgr::Inst()->currentNpcId(), .body = body});
}

const std::vector<InstanceShowData>& ActivityNpcMgr::instances(int tag) const {
    // Lives on after the call, so a tag without instances can get a reference to an empty list.
    static const std::vector<InstanceShowData> none;
    if (tag == kFmmjLayer) return fmmj_;
    if (tag == kZgjdLayer) return zgjd_;
    if (tag == kBsclLayer) return bscl_;
    return none;
}

int& ActivityNpcMgr::selected(int tag) {
    return selected_.at(static_cast<size_t>(tag));
}

// Null also when the stored index lies past the end, as with index 4 after new show data brought 3
// records.
const InstanceShowData* ActivityNpcMgr::selectedRecord(int tag) const {
    if (tag < 0 || tag >= kTags) return nullptr;
    return at(instances(tag), selected_[static_cast<size_t>(tag)]);
}

void ActivityNpcMgr::createActivityNpcLayer(int tag) {
    if (tag == kHlsyLayer) return createHlsyLayer();
    if (tag < 0 || tag >= kTags) return;
    windows_[static_cast<size_t>(tag)].open(
        UILayerType::ActivityNpc, [this, tag] { closeActivityNpcLayer(tag); }, tag);
}

void ActivityNpcMgr::updateActivityNpcLayer(int tag) {
    if (tag == kHlsyLayer) return updateHlsyLayer();
    if (tag < 0 || tag >= kTags) return;
    if (auto* window = windows_[static_cast<size_t>(tag)].get()) {
        window->updateListView();
        // Fills the details after the rows; for an instance with records this also puts the stored
        // selection back to 0.
        window->updataLayer(0);
    }
}

void ActivityNpcMgr::closeActivityNpcLayer(int tag) {
    if (tag == kHlsyLayer) return closeHlsyLayer();
    if (tag < 0 || tag >= kTags || !windows_[static_cast<size_t>(tag)]) return;
    windows_[static_cast<size_t>(tag)].close();
    MissionMgr::Inst()->updateMainActivityLayerPosition();
}

bool ActivityNpcMgr::isLayerOpen(int tag) const {
    if (tag == kHlsyLayer) return static_cast<bool>(hlsyWindow_);
    return tag >= 0 && tag < kTags && windows_[static_cast<size_t>(tag)];
}

void ActivityNpcMgr::createSweepBox(int tag) {
    if (tag != kFmmjLayer && tag != kZgjdLayer && tag != kBsclLayer) return;
    sweepBoxes_[static_cast<size_t>(tag)].openIn(*UINode::Inst(), kSweepBoxZ, tag);
}

void ActivityNpcMgr::closeSweepBox(int tag) {
    if (tag >= 0 && tag < kTags) sweepBoxes_[static_cast<size_t>(tag)].close();
}

bool ActivityNpcMgr::isSweepBoxOpen(int tag) const {
    return tag >= 0 && tag < kTags && sweepBoxes_[static_cast<size_t>(tag)];
}

void ActivityNpcMgr::createHlsyLayer() {
    hlsyWindow_.open(UILayerType::ActivityNpc, [this] { closeHlsyLayer(); });
}

void ActivityNpcMgr::updateHlsyLayer() {
    if (auto* window = hlsyWindow_.get()) window->updataLayer();
}

void ActivityNpcMgr::closeHlsyLayer() {
    if (!hlsyWindow_) return;
    hlsyWindow_.close();
    MissionMgr::Inst()->updateMainActivityLayerPosition();
}
