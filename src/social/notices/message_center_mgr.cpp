#include "social/notices/message_center_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

MessageCenterMgr* MessageCenterMgr::Inst() {
    return base::singleton<MessageCenterMgr>();
}

void MessageCenterMgr::HindleItemEvent(int) {
    NOT_BUILT();
}

void MessageCenterMgr::Cleanup() {
    NOT_BUILT();
}

void MessageCenterMgr::CreateMessageCenterLayer(int, int) {
    NOT_BUILT();
    showUnavailable();
}

void MessageCenterMgr::UpdateMessageCount(int) {
    NOT_BUILT();
}
