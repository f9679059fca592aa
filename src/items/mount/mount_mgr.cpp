/*
 * Keeps the server's last mount report and opens the window that shows it. Opening a closed window
 * sends a request; the reply replaces the grade, stars, experience and records together and then
 * refreshes the window if it is still open. Until a reply comes, the getters give the previous
 * report, or zeros before the first one.
 */
#include "items/mount/mount_mgr.h"

#include "base/lifetime.h"
#include "items/mount/mount_layer.h"
#include "net/net_message.h"
#include "world/player/player_property_mgr.h"

namespace {

enum MessageId { kDataRequest = 5131, kUseExp = 5132, kDataReply = 879 };

}  // namespace

MountMgr* MountMgr::Inst() {
    return base::singleton<MountMgr>();
}

MountMgr::MountMgr() : NetMgr(routes()) {}

std::vector<NetMgr::Route> MountMgr::routes() {
    return {handedOn({kDataReply, &MountMgr::handle_MSG_SC_MOUNT_DATA_RESBONSE})};
}

MountLayer* MountMgr::CreateMountLayer() {
    if (!window_) Send_MSG_CS_MOUNT_DATA_REQUEST();
    return window_.open(UILayerType::Mount, [this] { CloseMountLayer(); });
}

void MountMgr::CloseMountLayer() {
    window_.close();
}

MountLayer* MountMgr::layer() const {
    return window_.get();
}

void MountMgr::Send_MSG_CS_MOUNT_DATA_REQUEST() {
    PlayerPropertyMgr::Inst()->SendMsg(kDataRequest);
}

void MountMgr::Send_MSG_CS_MOUNT_USE_EXP(int kind, int count) {
    PlayerPropertyMgr::Inst()->SendMsg(kUseExp, kind, count, count, count);
}

const MountMgr::MountData* MountMgr::record(int grade) const {
    const auto found = records_.find(grade);
    return found == records_.end() ? nullptr : &found->second;
}

int MountMgr::handle_MSG_SC_MOUNT_DATA_RESBONSE(const netMessage& message) {
    // Cleared first, since try_emplace would otherwise keep the previous report's records of the
    // same grades.
    records_.clear();
    grade_ = message.recog();
    stars_ = message.param1();
    experience_ = message.param2();
    // The first record of a grade stays.
    for (const MountData& data : mount::parseRecords(message.body()))
        records_.try_emplace(data.word(MountData::kGrade), data);
    // Done last, so that the window reads the new report; it may have been closed since the
    // request went out.
    if (window_) window_->UpdateLayer();
    return netMessageHandler::kConsumed;
}
