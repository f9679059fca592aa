// The lists of friends, enemies, blocked and recent players.
#pragma once

#include "common/kit/net_mgr.h"

class FriendMgr : public NetMgr {
public:
    static FriendMgr* Inst();

    void Send_MSG_CS_FRIEND_LIST_REQUEST();
    void CreateFriendLayer(int tab);
    void RequestFriendListData(bool openWindow);
    bool isFriend(std::string_view name) const;
};
