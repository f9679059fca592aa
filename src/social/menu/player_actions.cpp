/*
 * Carries out the menu buttons that concern another player or the team. Most cases of actOnPlayer
 * are a single request that identifies the player by name; the target's id is not used here, as it
 * is usually -1 for players. Trading has conditions to check first, and private chat has windows
 * to clear away.
 */
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "hud/unlocks/unlock_mgr.h"
#include "shop/trade/trading_mrg.h"
#include "social/chat/chat_mgr.h"
#include "social/friends/friend_mgr.h"
#include "social/menu/func_btn_mgr.h"
#include "social/menu/menu_actions.h"
#include "social/team/team_mgr.h"
#include "social/viewer/role_equip_info_mgr.h"
#include "world/actors/player_manager.h"
#include "world/auto/auto_operation.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kTradeRequest = 1025;
constexpr int kAddToList = 3106;
enum ListKind { kFriends = 1, kBlocked = 2 };

constexpr int kLeaveTeamString = 921;
constexpr int kTradeLevelString = 30512;
constexpr int kNoPartnerString = 30520;
constexpr int kLockedString = 50610;

constexpr int kTradeUnlockRow = 12;
constexpr int kLowestTradeLevel = 47;

// Both lists share one message, and recog tells them apart: 1 adds a friend, 2 blocks the player.
void addToList(ListKind list, std::string_view name) {
    FriendMgr::Inst()->SendMsg({.id = kAddToList, .recog = list, .body = name});
}

void PrivateChat(const std::string& name) {
    // The open window and the list of nearby teams are closed first, so that they do not stay over
    // the chat.
    UINode::Inst()->CloseUILayer(UINode::Inst()->getCurrentUILayerType(), true);
    TeamMgr::Inst()->CloseTeamNearLayer();
    ChatMgr::Inst()->StartPrivateChat(name);
}

// Conditions are tested in a fixed order, and the first that fails decides the hint: trading
// unlocked, partner present and alive, own level high enough.
void requestTrade(std::string_view name) {
    // Without a row in the unlock table, trading counts as unlocked.
    if (const auto* row = UnlockMgr::Inst()->GetUnlockData(kTradeUnlockRow); row && !row->unlocked)
        return showHint(tr(kLockedString, row->name));
    // The menu target has no usable id, so the partner is looked up through the selected target,
    // and must be in the current view.
    const auto* partner =
        playerManager::Inst()->FindOnePlayerInCurrViewFieldById(autoOperation::Inst()->selectedTarget().id);
    if (!partner || partner->hp() <= 0) return showHint(tr(kNoPartnerString));
    // Level 47 may trade, 46 may not. It is the player's own level that is tested, not the
    // partner's.
    if (PlayerPropertyMgr::Inst()->GetSample()->level < kLowestTradeLevel)
        return showHint(tr(kTradeLevelString));
    TradingMrg::Inst()->SendMsg({.id = kTradeRequest, .recog = 1, .body = name});
}

}  // namespace

void actOnPlayer(int buttonId, const MenuTarget& player) {
    switch (buttonId) {
        using enum FuncBtnMgr::ButtonId;
        case kViewEquipment:
            RoleEquipInfoMgr::Inst()->CreateRoleEquipInfoLayer(player.name);
            break;
        case kAddFriend:
            addToList(kFriends, player.name);
            break;
        case kBlacklist:
            addToList(kBlocked, player.name);
            break;
        case kPrivateChat:
            PrivateChat(player.name);
            break;
        case kTrade:
            requestTrade(player.name);
            break;
        case kInviteToTeam:
            TeamMgr::Inst()->Send_MSG_CS_TEAM_INVITE_REQUEST(player.name);
            break;
        case kApplyToTeam:
            TeamMgr::Inst()->Send_MSG_CS_TEAM_APPLY(player.name);
            break;
        case kRemoveFromTeam:
            TeamMgr::Inst()->Send_MSG_CS_TEAM_SUB_REQUEST(player.name);
            break;
        case kHandOverTeam:
            TeamMgr::Inst()->Send_MSG_CS_TEAM_DELIVER_REQUEST(player.name);
            break;
        case kLeaveTeam:
            // Leaving concerns the player's own team, so the answer needs no name and the lambda
            // captures nothing.
            askToConfirm(tr(kLeaveTeamString), [] { TeamMgr::Inst()->Send_MSG_CS_TEAM_LEAVE(); });
            break;
        default:
            break;
    }
}
