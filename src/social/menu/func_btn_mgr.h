// The pop-up menu of actions on a player, a guild or an item: remembers the target and performs the actions.
#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/geometry.h"

class FuncBtnLayer;

class FuncBtnMgr {
public:
    // Which buttons a menu has. "Inviting" is for a player who may invite to the guild.
    enum MenuType : int {
        kTeamLeaderMenu = 0,
        kTeamMemberMenu = 1,
        kTeamLeaderInvitingMenu = 2,
        kTeamMemberInvitingMenu = 3,
        kOwnTeamRowMenu = 4,
        kNearbyForLeaderMenu = 5,
        kPlayerMenu = 6,  // a chat line's sender; a nearby player, for a team member
        kNearbyWithoutTeamMenu = 7,
        kBagEquipMenu = 8,
        kBagItemMenu = 9,
        kSellListMenu = 10,
        kWornEquipMenu = 11,
        kWornElsewhereMenu = 12,
        kNeutralGuildMenu = 13,
        kAlliedGuildMenu = 14,  // the target id is the kind of relation
        kGuildMemberMenu = 15,
        kGuildSubordinateMenu = 16,  // the target id is the member's position
        kEmptyMenu = 17,
        kMarketEquipMenu = 18,
        kMarketItemMenu = 19,
        kMarketBagEquipMenu = 20,
        kMarketBagItemMenu = 21,
        kOwnSaleEquipMenu = 22,
        kOwnSaleItemMenu = 23,
        kSelectedPlayerMenu = 24,
        kWarehouseBagEquipMenu = 25,
        kWarehouseBagItemMenu = 26,
        kWarehouseMenu = 27,
        kEnemyGuildMenu = 28,
        kRankingMenu = 29,
        kActivityMemberMenu = 30,
        kMenuTypeCount,
    };

    enum ButtonId : int {
        kStore = 0,
        kPickOut = 1,
        kViewEquipment = 2,
        kAddFriend = 3,
        kInviteToTeam = 4,
        kApplyToTeam = 5,
        kRemoveFromTeam = 6,
        kPrivateChat = 7,
        kInviteToGuild = 8,
        kWear = 9,
        kTakeOff = 10,
        kUse = 11,
        kReinforce = 12,
        kInherit = 13,
        kShowInChat = 14,
        kSellEquip = 15,
        kDecompose = 16,
        kProposeAlliance = 17,
        kDeclareEnemy = 18,
        kEndRelation = 19,
        kPromote = 20,
        kDemote = 21,
        kExpel = 22,
        kBuyEntry = 23,
        kWithdrawSale = 24,
        kSellItem = 25,
        kLeaveTeam = 26,
        kBlacklist = 29,
        kHandOverTeam = 30,
        kTrade = 31,
    };

    static FuncBtnMgr* Inst();

    // Shows the menu at a touch's start position. The id of an item is its item id; a player's is usually -1.
    void SetFuncLayerType(int targetId, std::string_view name, int menuType, engine::Vec2 position,
                          bool rememberOnly = false);
    // For the tooltips: the list becomes a child of `dock`, and a touch beside it no longer closes it.
    void SetFuncLayerType(int targetId, std::string_view name, int menuType, engine::Node* dock);
    void SetFuncLayerTypeWithAnchor(int targetId, std::string_view name, int menuType, engine::Vec2 position,
                                    engine::Vec2 anchor);
    // Closes the item tooltips too.
    void CloseFuncLayer();
    void SetMenuVisible(bool visible);

    // Performs a button's action on the remembered target.
    void FuncBtnCallBack(int buttonId);

private:
    FuncBtnLayer* CreateFuncLayer();

    engine::Ref<FuncBtnLayer> menu_;
    std::string targetName_;
    int targetId_ = -1;
};
