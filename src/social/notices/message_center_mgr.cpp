/*
 * Counts what waits for the player, passes the counts to mainItemMgr's buttons, and opens the
 * matching window or box when a kind is chosen. Guild, team and friend requests stay in their own
 * managers and are counted afresh each time. The two item hints work differently: HindleItemEvent
 * evaluates the rules against the bag, stores the resulting ids here and sets those buttons
 * itself. CreateMessageCenterLayer later acts on the stored ids. openKind_ remembers the kind last
 * opened, so that a recount can close its list once it is empty.
 */
#include "social/notices/message_center_mgr.h"

#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/text_table.h"
#include "common/windows/ui_node.h"
#include "guild/guild_mgr.h"
#include "hud/main/main_item_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/batch/item_batch_process_mgr.h"
#include "items/records/player_item_controller.h"
#include "shop/trade/trading_mrg.h"
#include "social/friends/friend_agr_add_layer.h"
#include "social/friends/friend_mgr.h"
#include "social/notices/message_center_layer.h"
#include "social/team/team_mgr.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kWindowZ = 3;
constexpr int kBossMissionsTab = 2;
constexpr int kBagStoreTab = 1;
constexpr int kAllyBefore = 4732, kAllyAfter = 4733, kSkillBefore = 4730, kSkillAfter = 4731;

}  // namespace

MessageCenterMgr* MessageCenterMgr::Inst() {
    return base::singleton<MessageCenterMgr>();
}

MessageCenterMgr::MessageCenterMgr()
    : rules_(notices::loadItemHints(dataTablePath("item_hint_config.txt"))) {}

MessageCenterLayer* MessageCenterMgr::layer() const {
    return layer_.get();
}

FriendAgrAddLayer* MessageCenterMgr::friendApplyLayer() const {
    return friendApplyLayer_.get();
}

int MessageCenterMgr::count(int kind) const {
    switch (kind) {
        case kGuild: {
            // Four separate lists share the guild button: two invitations and one boss hint show
            // as 3.
            const GuildMgr& guild = *GuildMgr::Inst();
            return static_cast<int>(guild.guildInvites().size() + guild.bossHints().size() +
                                    guild.allyApplies().size() + guild.openedSkillHints().size());
        }
        case kTeam: {
            const TeamMgr& team = *TeamMgr::Inst();
            // The same role rule as in the list window, so the number matches the rows it shows. A
            // member who doesn't lead counts 0.
            if (team.role() == TeamRole::None) return static_cast<int>(team.invitations().size());
            if (team.role() == TeamRole::Leader) return static_cast<int>(team.applications().size());
            return 0;
        }
        case kFriendApply:
            return static_cast<int>(FriendMgr::Inst()->applies().size());
        default:
            return 0;
    }
}

void MessageCenterMgr::UpdateMessageCount(int kind) {
    if (kind < kMail || kind > kBatchUse) return;
    const int counted = count(kind);
    // An answered or withdrawn last request would leave an empty list on screen, so the window
    // goes with it.
    if ((kind == kGuild || kind == kTeam || kind == kFriendApply) && openKind_ == kind && counted == 0)
        CloseMessageCenterLayer();
    mainItemMgr::Inst()->updateHintNummber(kind, counted, -1);
}

void MessageCenterMgr::UpdateMessageCount() {
    // The two item hints are left out on purpose: count() gives 0 for them, so including them
    // would wipe what HindleItemEvent has set.
    for (const FuncType kind : {kMail, kGuild, kTeam, kFriendApply, kTrade}) UpdateMessageCount(kind);
}

void MessageCenterMgr::CreateMessageCenterLayer(int kind, int) {
    // Set before anything opens, since the recount for kGuild below already compares against it.
    openKind_ = kind;
    switch (kind) {
        case kMail:
            FriendMgr::Inst()->CreateFriendLayer(1);
            break;
        case kGuild:
            openGuildKind();
            // Opening may have used up a hint, so the button's number has to be brought down.
            UpdateMessageCount(kGuild);
            break;
        case kTeam:
            // At most one list window: a second would lose the first, which could then not be closed.
            layer_.replaceIn(*UINode::Inst(), kWindowZ, kTeam);
            break;
        case kFriendApply:
            openFriendApplications();
            break;
        case kTrade:
            TradingMrg::Inst()->CreateTradingAskLayer();
            break;
        case kBagStore:
            BagMgr::Inst()->CreateBagLayer();
            BagMgr::Inst()->SetBagLayerType(kBagStoreTab);
            // The type that HindleItemEvent stored last, or 0 if the hint has been cleared.
            BagMgr::Inst()->SelectOneBagShopPanelItem(bagStoreTypeId_);
            break;
        case kBatchUse:
            if (batchItemId_ != 0)
                ItemBatchProcessMgr::Inst()->CreateLayer(batchItemId_, ItemBatchProcessMgr::Mode::Use,
                                                         ItemBatchProcessMgr::Scope::AllOfType);
            break;
        default:
            break;
    }
}

// Handles one matter a call, in fixed order: boss hints, alliance proposals, invitations, opened
// skills. With two boss hints and one invitation, the first two calls use up the hints and the
// third opens the list. Invitations are removed only when answered, so skill hints wait until none
// are left.
void MessageCenterMgr::openGuildKind() {
    GuildMgr& guild = *GuildMgr::Inst();
    if (!guild.bossHints().empty()) {
        // Copied out because the entry is still needed after the guild messages, when it is
        // removed.
        const int bossIndex = guild.bossHints().begin()->first;
        guild.SetLayerType(kBossMissionsTab);
        guild.Send_MSG_OpenGuildLayer();
        guild.removeBossHintItem(bossIndex);
        return;
    }
    if (!guild.allyApplies().empty()) {
        // `auto` without a reference copies the entry, so key and proposal stay valid once it is
        // removed below.
        const auto [key, proposal] = *guild.allyApplies().begin();
        // Kept in a member because the box is answered after this method has returned.
        allyReplyName_ = proposal.replyName;
        HintMgr::Inst()->ShowHint(HintKind::Box, proposal.replyName + tr(kAllyBefore) + key + tr(kAllyAfter));
        HintMgr::Inst()->addHintEventListener(
            *this, [this](HintEventType event, int, int) { guildAllyHintCallBack(event); });
        // The proposal leaves the list as soon as it is shown, whatever the player then answers.
        guild.removeAllyApplyHintItem(key);
        return;
    }
    if (!guild.guildInvites().empty()) {
        layer_.replaceIn(*UINode::Inst(), kWindowZ, kGuild);
        return;
    }
    if (!guild.openedSkillHints().empty()) {
        const auto [skillIndex, skillName] = *guild.openedSkillHints().begin();
        // The box acts on neither answer, so no listener of an earlier box may answer it.
        HintMgr::Inst()->ClenanEventListener();
        HintMgr::Inst()->ShowHint(HintKind::Box, tr(kSkillBefore) + skillName + tr(kSkillAfter));
        guild.removeOpenedSkillHintItem(skillIndex);
    }
}

void MessageCenterMgr::guildAllyHintCallBack(HintEventType event) {
    // Any answer but Confirm sends nothing to the other guild.
    if (event != HintEventType::Confirm) return;
    GuildMgr::Inst()->Send_MSG_CS_GUILD_ALLIANCE_OTHER_REQUEST_AGREE(allyReplyName_);
    allyReplyName_.clear();
}

void MessageCenterMgr::openFriendApplications() {
    FriendMgr& friends = *FriendMgr::Inst();
    // In this case there is nothing to show: the applications are dropped, their window is closed
    // and the buttons are recounted.
    if (friends.CompletFriAndApply()) {
        friends.ClearFriendApplyData();
        CloseFriendArgLayer();
        UpdateMessageCount();
        return;
    }
    friendApplyLayer_.replaceIn(*UINode::Inst(), kWindowZ);
}

void MessageCenterMgr::HindleItemEvent(int) {
    // Rebuilt in full on each event; the item id passed in is not used. The map sorts by item id,
    // so of stacks 12 and 7 of a ready type, evaluateItemHints picks 7.
    std::map<int, notices::HeldItem> bag;
    const playerItemController& items = *playerItemController::Inst();
    for (const auto& [itemId, item] : items.bagItems())
        bag[itemId] = {.itemId = itemId, .typeId = item.typeId};
    const int level = PlayerPropertyMgr::Inst()->GetSample()->level;
    const notices::ItemHintResult result = notices::evaluateItemHints(
        rules_, bag, level, [&items](int typeId) { return items.GetBagItemCountByTypeID(typeId); });

    batchItemId_ = result.batchItemId;
    // The button gets 1 and the item id while a stack is ready, otherwise 0 and -1.
    mainItemMgr::Inst()->updateHintNummber(kBatchUse, batchItemId_ != 0 ? 1 : 0,
                                           batchItemId_ != 0 ? batchItemId_ : -1);
    // No value means that no bag-store rule had anything to say, so the stored type and its button
    // stay. A value of 0 goes on and clears both.
    if (!result.bagStoreType) return;
    bagStoreTypeId_ = *result.bagStoreType;
    mainItemMgr::Inst()->updateHintNummber(kBagStore, bagStoreTypeId_ != 0 ? 1 : 0,
                                           bagStoreTypeId_ != 0 ? bagStoreTypeId_ : -1);
}

void MessageCenterMgr::Cleanup() {
    TeamMgr::Inst()->ClearInviteListData();
    FriendMgr::Inst()->ClearFriendApplyData();
    GuildMgr& guild = *GuildMgr::Inst();
    guild.ClearBossHintData();
    guild.ClearAllyApplyHintData();
    guild.ClearOpenedSkillHintData();
    // Recounted after the clearing, so the buttons drop and a list window whose kind is now empty
    // closes.
    UpdateMessageCount();
}

void MessageCenterMgr::CloseMessageCenterLayer() {
    // Without a list window openKind_ keeps its value, as kinds such as kMail never use layer_.
    if (!layer_) return;
    layer_.close();
    openKind_ = -1;
}

void MessageCenterMgr::CloseFriendArgLayer() {
    friendApplyLayer_.close();
}
