#include "activity/npc/activity_npc_mgr.h"

#include "base/not_built.h"
#include "hud/missions/npc_data_mgr.h"

namespace {

using namespace activity_npc;

const InstanceShowData* at(const std::vector<InstanceShowData>& list, int index) {
    return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

ActivityNpcMgr* ActivityNpcMgr::inst() {
    return base::singleton<ActivityNpcMgr>();
}

// The route only registers the id: handleMessage takes every message itself.
ActivityNpcMgr::ActivityNpcMgr() : NetMgr({{kShowData, [](const netMessage&) { return kNotMine; }}}) {}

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
    if (body.empty() || body.size() >= kBodyLimit) return;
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
    createActivityNpcLayer(tag);
    updateActivityNpcLayer(tag);
}

const InstanceShowData* ActivityNpcMgr::getZgjdShowDataVecByIdx(int index) const {
    return at(zgjd_, index);
}

const InstanceShowData* ActivityNpcMgr::getBsclShowDataVecByIdx(int index) const {
    return at(bscl_, index);
}

void ActivityNpcMgr::sendChoice(std::string_view body) const {
    SendMsg({.id = kShowData, .recog = NpcDataMgr::Inst()->currentNpcId(), .body = body});
}

void ActivityNpcMgr::closeActivityNpcLayer(int) {
    NOT_BUILT();
}

void ActivityNpcMgr::closeFmmjActivityNpcMsgLayer() {
    NOT_BUILT();
}

void ActivityNpcMgr::closeZgjdActivityNpcMsgLayer() {
    NOT_BUILT();
}

void ActivityNpcMgr::closeBsclActivityNpcMsgLayer() {
    NOT_BUILT();
}

void ActivityNpcMgr::createActivityNpcLayer(int) {
    NOT_BUILT();
}

void ActivityNpcMgr::updateActivityNpcLayer(int) {
    NOT_BUILT();
}
