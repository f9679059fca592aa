/*
 * Builds the pop-up list of action buttons for a menu type and places it on the screen.
 * SetLayerType takes the candidates from buttonsOf, drops those that isOffered refuses, stacks the
 * rest and lets CheckPos choose the side to open on. A tapped button reports its id to FuncBtnMgr,
 * which knows the target; the layer itself stores none. The list normally hangs in this layer, but
 * Dock can lend it to another node, and the next SetLayerType takes it back.
 */
#include "social/menu/func_btn_layer.h"

#include "base/log.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/scene/stage.h"
#include "guild/guild_mgr.h"
#include "social/menu/func_btn_mgr.h"
#include "social/team/team_mgr.h"

using namespace engine;

namespace {

using enum FuncBtnMgr::ButtonId;
using enum FuncBtnMgr::MenuType;
using Buttons = std::vector<FuncBtnMgr::ButtonId>;

// The button ids index the string table from here: kUse is 11, so its caption is string 1609.
// Renumbering a ButtonId changes its caption.
constexpr int kFirstLabelString = 1598;
constexpr int kLowestInvitingPosition = 3;

// Gives the buttons in the order in which they are pushed to the list. Types without a case, such
// as kSellListMenu or kEmptyMenu, yield an empty menu.
Buttons buttonsOf(int menuType) {
    switch (menuType) {
        case kTeamLeaderMenu:
            return {kViewEquipment, kPrivateChat, kAddFriend, kRemoveFromTeam, kHandOverTeam, kBlacklist};
        case kTeamMemberMenu:
            return {kViewEquipment, kPrivateChat, kAddFriend, kBlacklist};
        case kTeamLeaderInvitingMenu:
            return {kViewEquipment, kPrivateChat,    kAddFriend, kInviteToGuild,
                    kHandOverTeam,  kRemoveFromTeam, kBlacklist};
        case kTeamMemberInvitingMenu:
            return {kViewEquipment, kPrivateChat, kAddFriend, kInviteToGuild, kBlacklist};
        case kOwnTeamRowMenu:
            return {kLeaveTeam};
        case kNearbyForLeaderMenu:
            return {kInviteToTeam, kViewEquipment, kAddFriend, kPrivateChat, kInviteToGuild};
        case kPlayerMenu:
            return {kViewEquipment, kAddFriend, kPrivateChat, kInviteToGuild, kApplyToTeam, kBlacklist};
        case kNearbyWithoutTeamMenu:
            return {kApplyToTeam, kViewEquipment, kAddFriend, kPrivateChat, kInviteToGuild};
        case kBagEquipMenu:
            return {kWear, kReinforce, kInherit, kShowInChat, kSellEquip, kDecompose};
        case kBagItemMenu:
            return {kUse, kSellItem, kDecompose};
        case kWornEquipMenu:
            return {kTakeOff, kReinforce, kInherit, kShowInChat};
        case kNeutralGuildMenu:
            return {kProposeAlliance, kDeclareEnemy};
        case kAlliedGuildMenu:
            return {kEndRelation};
        case kGuildMemberMenu:
            return {kInviteToTeam, kViewEquipment, kAddFriend, kPrivateChat};
        case kGuildSubordinateMenu:
            return {kInviteToTeam, kViewEquipment, kAddFriend, kPrivateChat, kPromote, kDemote, kExpel};
        case kMarketEquipMenu:
        case kMarketItemMenu:
            return {kBuyEntry};
        case kMarketBagEquipMenu:
            return {kSellEquip, kReinforce, kInherit, kShowInChat, kDecompose};
        case kMarketBagItemMenu:
            return {kSellEquip, kUse, kDecompose};
        case kOwnSaleEquipMenu:
        case kOwnSaleItemMenu:
            return {kWithdrawSale};
        case kSelectedPlayerMenu:
            return {kViewEquipment, kPrivateChat,   kAddFriend, kApplyToTeam,
                    kInviteToTeam,  kInviteToGuild, kTrade,     kBlacklist};
        case kWarehouseBagEquipMenu:
            return {kStore, kWear, kReinforce, kInherit, kShowInChat, kSellEquip, kDecompose};
        case kWarehouseBagItemMenu:
            return {kStore, kUse, kShowInChat, kSellItem, kDecompose};
        case kWarehouseMenu:
            return {kPickOut};
        case kEnemyGuildMenu:
            return {kDeclareEnemy};
        case kRankingMenu:
        case kActivityMemberMenu:
            return {kViewEquipment, kPrivateChat, kAddFriend};
        default:
            return {};
    }
}

// Removes buttons that the player's own standing rules out, whatever the menu type lists.
// kSelectedPlayerMenu names both kApplyToTeam and kInviteToTeam, but a player has one role: a
// leader sees the invitation, a player without a team sees the application, and an ordinary member
// sees neither.
bool isOffered(FuncBtnMgr::ButtonId id) {
    if (id == kInviteToTeam) return TeamMgr::Inst()->role() == TeamRole::Leader;
    if (id == kApplyToTeam) return TeamMgr::Inst()->role() == TeamRole::None;
    if (id != kInviteToGuild) return true;
    const int position = GuildMgr::Inst()->guildInfo().position;
    // Positions 1 to 3 may invite; 0 and 4 may not.
    return position > 0 && position <= kLowestInvitingPosition;
}

Ref<Button> makeButton(int id) {
    auto button = make<Button>(uiImage("layers_ui/func_btn_layer/func_btn_0"),
                               uiImage("layers_ui/func_btn_layer/func_btn_1"));
    button->setTag(id);
    setCaption(*button, tr(kFirstLabelString + id));
    // The action runs before the menu and the tooltips close. The lambda holds just the id, so the
    // target is the one FuncBtnMgr remembers at the time of the tap.
    button->onTap([id] {
        FuncBtnMgr::Inst()->FuncBtnCallBack(id);
        FuncBtnMgr::Inst()->CloseFuncLayer();
    });
    return button;
}

}  // namespace

bool FuncBtnLayer::init() {
    list_ = make<ListView>();
    list_->setName("action_menu");
    list_->setFill(kBlack);
    return true;
}

void FuncBtnLayer::SetLayerType(int menuType, Vec2 position) {
    // The enum's last entry is a count, not a menu, so it is refused as well. A refused type
    // leaves the previous buttons and position untouched.
    if (menuType < 0 || menuType >= kMenuTypeCount) return base::logInfo("type is ERROR~ ");
    list_->clearItems();
    Size size;
    for (const auto id : buttonsOf(menuType)) {
        if (!isOffered(id)) continue;
        const Button* button = list_->pushItem(makeButton(id));
        // Heights add up while the width is that of the last button, which relies on the buttons
        // being equally wide. Three buttons of 150 by 40 give 150 by 120; no button at all gives
        // an empty size.
        size = {button->width(), size.height + button->height()};
    }
    list_->setSize(size);
    list_->setPosition(position);
    CheckPos(position);
}

// Expects a position relative to this layer, and a list that already has its final size, since
// both decide the side.
void FuncBtnLayer::CheckPos(Vec2 position) {
    constexpr float kBottomEdge = 0.01f;
    // After Dock the list belongs to another node and has to come back here before it is placed.
    if (list_->parent() != this) addChild(list_);
    const Size visible = stage::visibleRect().size;
    const bool opensLeft = position.x + list_->width() > visible.width;
    const bool opensUp = position.y - list_->height() < kBottomEdge;
    // The anchor decides which corner of the list sits on the position. On a 1000 by 600 screen, a
    // list of 200 by 300 at (900, 200) would reach x 1100 and y -100, so it gets the anchor (1, 0)
    // and covers x 700 to 900 and y 200 to 500.
    list_->setAnchor({opensLeft ? 1.f : 0.f, opensUp ? 0.f : 1.f});
    // A list whose top would stand over the top of the screen, as in a low window, comes down until it is
    // whole.
    const float over = position.y + (opensUp ? list_->height() : 0) - visible.height;
    // For example, a list 400 high that opens upwards from y 300 on a screen 600 high would end at
    // 700. The excess is 100, so it moves to y 200 and ends exactly at 600.
    if (over > 0) list_->setY(position.y - over);
}

// The layer itself leaves the window host: emptied, it would still stand there as a pop-up after the node
// closed, and the host would never again be at rest.
void FuncBtnLayer::Dock(Node& node) {
    // Touches are switched off here, and FuncBtnMgr switches them on again when it next shows the
    // menu. FuncBtnMgr's own reference keeps the layer alive once it has left its parent.
    setTouchable(false);
    node.addChild(list_)->setPosition({node.width(), node.height()});
    removeFromParent();
}

// Replaces the anchor that CheckPos chose, so it has to follow SetLayerType. The position stays,
// including a shift made to fit the screen.
void FuncBtnLayer::SetButtonListAnchor(Vec2 anchor) {
    list_->setAnchor(anchor);
}

void FuncBtnLayer::SetMenuVisible(bool visible) {
    list_->setVisible(visible);
}

// The layer does not swallow, so the touch that closes the menu still reaches what lies below.
bool FuncBtnLayer::onTouchBegan(const Touch& touch) {
    // A touch on the list is declined, so using a button does not count as a touch beside the
    // menu.
    return !list_->hitTest(touch.position);
}

void FuncBtnLayer::onTouchEnded(const Touch&) {
    FuncBtnMgr::Inst()->CloseFuncLayer();
}
