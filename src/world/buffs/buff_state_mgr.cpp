#include "world/buffs/buff_state_mgr.h"

#include <algorithm>

#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "hud/main/main_item_mgr.h"
#include "world/buffs/buff_state_layer.h"

namespace {

constexpr int kBuffState = 6026;  // Param1 the buff, Param2 its seconds, or 0 when it has ended
constexpr int kWindowZ = 3;
constexpr const char* kTimer = "BuffTimeElapsed";

}  // namespace

BuffStateMgr* BuffStateMgr::Inst() {
    return base::singleton<BuffStateMgr>();
}

BuffStateMgr::BuffStateMgr() : NetMgr({{kBuffState, &BuffStateMgr::handle_MSG_SC_PLAYER_BUFF_STATE}}) {}

const BuffStateMgr::BuffUint* BuffStateMgr::findBuff(int id) const {
    const auto found = std::ranges::find(buffs_, id, &BuffUint::id);
    return found != buffs_.end() ? &*found : nullptr;
}

int BuffStateMgr::handle_MSG_SC_PLAYER_BUFF_STATE(const netMessage& message) {
    const BuffUint reported{.id = message.param1(), .secondsLeft = message.param2()};
    const auto known = std::ranges::find(buffs_, reported.id, &BuffUint::id);
    if (known == buffs_.end()) {
        if (reported.secondsLeft != 0) buffs_.push_back(reported);
    } else if (reported.secondsLeft != 0) {
        *known = reported;
    } else {
        buffs_.erase(known);
    }

    if (window_) window_->UpdateBuffList();
    mainItemMgr::Inst()->UpdateMainBuff();
    countDown();
    return kConsumed;
}

// Every change of the list counts it anew on the beat that runs, so that a row is the buff in its place. The
// beat runs while any buff is listed, one without a limit or at 0 as well, and stops at the first step that
// finds the list empty.
void BuffStateMgr::countDown() {
    if (buffs_.empty() && !timers_.isScheduled(kTimer)) return;
    std::vector<int> seconds;
    for (const BuffUint& buff : buffs_) seconds.push_back(buff.secondsLeft);
    startCountDowns(timers_, kTimer, std::move(seconds),
                    [this](std::size_t row, int secondsLeft) {
                        buffs_[row].secondsLeft = secondsLeft;
                        if (window_) window_->UpdateTimeElapsed();
                    },
                    {}, {.keepBeat = true, .doneAfterZero = true, .callNow = false, .whileRows = true});
}

BuffStateLayer* BuffStateMgr::CreateBuffStateLayer() {
    return window_.openIn(*UINode::Inst(), kWindowZ);
}

void BuffStateMgr::CloseBuffStateLayer() {
    window_.close();
}

void BuffStateMgr::Cleanup() {
    buffs_.clear();
    countDown();
    if (window_) window_->UpdateBuffList();
}

std::string smallBuffIconPath(int buffId) {
    return uiImage(numbered("layers_ui/buff_state_layer/buff_icon_s", buffId));
}

std::string bigBuffIconPath(int buffId) {
    return uiImage(numbered("layers_ui/buff_state_layer/buff_icon_b", buffId));
}
