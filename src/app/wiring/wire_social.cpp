/*
 * Hands the social managers their connection on entering, asks for the friend list and empties the
 * message centre on leaving.
 */
#include "app/wiring/wiring.h"
#include "social/chat/chat_mgr.h"
#include "social/friends/friend_mgr.h"
#include "social/notices/message_center_mgr.h"
#include "social/ranking/rank_mgr.h"
#include "social/team/team_mgr.h"
#include "social/viewer/role_equip_info_mgr.h"

namespace app {

void wireSocial(WorldSteps& steps) {
    steps.handOver<ChatMgr>(Enter::ChatMgr);
    steps.handOver<TeamMgr>(Enter::TeamMgr);
    steps.handOver<RankMgr>(Enter::RankMgr);
    steps.handOver<RoleEquipInfoMgr>(Enter::RoleEquipInfoMgr);
    steps.handOver<FriendMgr>(Enter::FriendMgr);
    // Follows the FriendMgr step in Enter, which supplies the connection before the request is
    // made.
    steps.on(Enter::RequestFriendList, [] { FriendMgr::Inst()->Send_MSG_CS_FRIEND_LIST_REQUEST(); });
    steps.cleanUp<MessageCenterMgr>(Leave::MessageCenterMgr);
}

}  // namespace app
