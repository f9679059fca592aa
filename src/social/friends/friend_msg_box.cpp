/*
 * Shows a player's action box and carries out the button tapped on it. The type given at
 * construction picks a row of buttons through shownButtons; init packs that row into the top slots
 * of the layout, and placeBox later shifts the box so that this row, not the full panel, sits at
 * the asked position. Taps arrive in buttonTapped, which works on the stored name and hands the
 * work to the friend, chat, team, guild or equipment managers. The box has to be initialised
 * before it is placed, since both steps use the widgets found by init.
 */
#include "social/friends/friend_msg_box.h"

#include <algorithm>
#include <vector>

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "common/windows/ui_node.h"
#include "guild/guild_mgr.h"
#include "social/chat/chat_mgr.h"
#include "social/friends/friend_layer.h"
#include "social/friends/friend_mgr.h"
#include "social/team/team_mgr.h"
#include "social/viewer/role_equip_info_mgr.h"

using namespace engine;
using namespace friends;

namespace {

// Each value is both the number in the layout name "Button_<n>" and the index into buttons_, so
// reordering them would bind taps to the wrong widgets.
enum ButtonIndex {
    kAdd = 0,
    kView = 1,
    kChat = 2,
    kTeamInvite = 3,
    kGuildInvite = 4,
    kBlock = 5,
    kRemove = 6
};
constexpr int kIsFriendText = 2702, kIsBlacklistedText = 2704;

// The buttons that each type shows, in slot order.
const std::vector<int>& shownButtons(int type) {
    // The lists are static because callers keep the returned reference; an unknown type gets the
    // empty list and so shows no button.
    static const std::vector<int> friendRow{kView, kChat, kTeamInvite, kGuildInvite, kBlock, kRemove};
    static const std::vector<int> blacklistRow{kView, kRemove};
    static const std::vector<int> enemyRow{kView, kChat, kRemove};
    static const std::vector<int> searchResult{kAdd, kView, kChat, kBlock};
    static const std::vector<int> none;
    switch (type) {
        case FriendMsgBox::kFriendRow:
            return friendRow;
        case FriendMsgBox::kBlacklistRow:
            return blacklistRow;
        case FriendMsgBox::kEnemyRow:
            return enemyRow;
        case FriendMsgBox::kSearchResult:
            return searchResult;
        default:
            return none;
    }
}

void closeBoth() {
    FriendMgr::Inst()->CloseMsgBox();
    FriendMgr::Inst()->CloseFriendSelectLayer();
}

}  // namespace

bool FriendMsgBox::init() {
    Widget* root = addLayout(*this, "friend_msgBox");
    if (!root) return false;
    root->setCascadeOpacity(true);
    root->setOpacity(255);
    box_ = root->get("friend_msgBox");
    for (int index = 0; index < kButtonCount; ++index) {
        buttons_[index] = box_->get(numbered("Button_", index));
        buttons_[index]->onTap([this, index] { buttonTapped(index); });
        // All original positions are saved before the second loop moves any button, as that loop
        // reuses slots that belonged to others.
        slots_[index] = buttons_[index]->position();
        buttons_[index]->setVisible(false);
    }
    // Closes the gaps between shown buttons: for a search result, kBlock is button 5 but fourth in
    // its list, so it moves to slot 3.
    const auto& shown = shownButtons(type_);
    for (int slot = 0; slot < std::ssize(shown); ++slot) {
        buttons_[shown[slot]]->setPosition(slots_[slot]);
        buttons_[shown[slot]]->setVisible(true);
    }
    onTapOutside([] { FriendMgr::Inst()->CloseMsgBox(); });
    return true;
}

// The box is as tall as seven buttons, while a type shows fewer at its top: the place is that of the buttons,
// so that the box's empty part covers nothing, such as the search window's close button.
void FriendMsgBox::placeBox(Vec2 position) {
    // Finds the lowest bottom edge among the shown buttons. If that is 120 and the asked y is 300,
    // the box goes to y 180, which brings the edge to 300. With no buttons the offset stays 0.
    const auto& shown = shownButtons(type_);
    float bottom = 0;
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        const float edge = buttons_[shown[slot]]->bounds().bottom();
        bottom = slot == 0 ? edge : std::min(bottom, edge);
    }
    box_->setPosition(position - Vec2(0, bottom));
}

void FriendMsgBox::buttonTapped(int index) {
    FriendMgr& friends = *FriendMgr::Inst();
    // A copy, because kChat closes a UI layer before it uses the name, and the name should not
    // depend on this box outliving that call.
    const std::string name = name_;
    switch (index) {
        case kAdd:
            // Both checks use the client's own lists; a match shows a hint, sends nothing and
            // leaves the box open.
            if (friends.IsHaveFriend(name)) return showHint(tr(kIsFriendText));
            if (friends.IsHaveBlack(name)) return showHint(tr(kIsBlacklistedText));
            friends.SendMsg(kAddToList, kAddFriend, 0, 0, 0, name);
            return closeBoth();
        case kView:
            RoleEquipInfoMgr::Inst()->CreateRoleEquipInfoLayer(name);
            return;
        case kChat:
            UINode::Inst()->CloseUILayer(UINode::Inst()->getCurrentUILayerType(), true);
            ChatMgr::Inst()->StartPrivateChat(name);
            return closeBoth();
        case kTeamInvite:
            TeamMgr::Inst()->Send_MSG_CS_TEAM_INVITE_REQUEST(name);
            return closeBoth();
        case kGuildInvite:
            GuildMgr::Inst()->Send_MSG_CS_GUILD_INVITE_REQUEST(name);
            return closeBoth();
        case kBlock:
            friends.SendMsg(kAddToList, kAddToBlacklist, 0, 0, 0, name);
            return closeBoth();
        // The wire kind, the manager's list and the window's group are numbered separately: a
        // blacklist row uses kind 2, list 2 and group 1, an enemy row 3, 3 and 2. Any other type
        // falls through to the friend values 1, 1 and 0.
        case kRemove: {
            // The list goes before the server answers.
            const auto [kind, list, group] = type_ == kBlacklistRow
                                                 ? std::tuple(kRemoveBlacklisted, kBlacklist, 1)
                                             : type_ == kEnemyRow ? std::tuple(kRemoveEnemy, kEnemies, 2)
                                                                  : std::tuple(kRemoveFriend, kFriends, 0);
            friends.SendMsg(kRemoveFromList, kind, 0, 0, 0, name);
            friends.DeleteFriendList(list, name);
            if (FriendLayer* window = friends.friendLayer()) window->DisplayDetailedList(group, 0);
            return friends.CloseMsgBox();
        }
        default:
            return;
    }
}
