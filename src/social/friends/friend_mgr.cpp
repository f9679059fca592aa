#include "social/friends/friend_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

FriendMgr* FriendMgr::Inst() {
    return base::singleton<FriendMgr>();
}

void FriendMgr::Send_MSG_CS_FRIEND_LIST_REQUEST() {
    NOT_BUILT();
}

void FriendMgr::CreateFriendLayer(int) {
    NOT_BUILT();
    showUnavailable();
}

void FriendMgr::RequestFriendListData(bool) {
    NOT_BUILT();
    showUnavailable();
}

bool FriendMgr::isFriend(std::string_view) const {
    NOT_BUILT();
    return false;
}
