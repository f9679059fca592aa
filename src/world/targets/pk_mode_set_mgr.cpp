/*
 * Holds the current PK mode and the chooser's window. A request goes out as a chat line and leaves
 * the stored mode as it is; setCurrentMode changes it.
 */
#include "world/targets/pk_mode_set_mgr.h"

#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "hud/missions/mission_mgr.h"
#include "social/chat/chat_mgr.h"
#include "world/targets/pk_mode_set_layer.h"

namespace {

constexpr int kWindowZ = 1;
constexpr int kFirstNoticeText = 40060;
constexpr int kMapChannel = 2;

}  // namespace

PkModeSetMgr* PkModeSetMgr::inst() {
    return base::singleton<PkModeSetMgr>();
}

void PkModeSetMgr::popChangeModeMsg() const {
    // The notices are numbered in the order of the modes: mode 5 shows text 40065.
    MessageMgr::Inst()->ShowSystemMsg(tr(kFirstNoticeText + currentMode_));
}

void PkModeSetMgr::requestMode(int mode) const {
    ChatMgr::Inst()->SetState(kMapChannel);
    ChatMgr::Inst()->Say(base::format("%s,%d", "@AttackMode", mode));
}

PkModeSetLayer* PkModeSetMgr::createPkModeSetLayer() {
    return window_.openIn(*UINode::Inst(), kWindowZ);
}

void PkModeSetMgr::closePkModeSetLayer() {
    // Without this, a call with no chooser open would still go on to the host's layer below.
    if (!window_) return;
    window_.close();
    // The host must not forget a full-screen window that the server has opened meanwhile.
    if (UINode::Inst()->getCurrentUILayerType() == UILayerType::None)
        UINode::Inst()->CloseUILayer(UILayerType::Activity, false);
    MissionMgr::Inst()->updateMainActivityLayerPosition();
}
