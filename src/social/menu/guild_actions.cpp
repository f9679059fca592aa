/*
 * Carries out the guild buttons of the action menu through GuildMgr. actInGuild picks the case;
 * steps with lasting effect ask first and send their request from the answer. The target's id is
 * not an item here: it is the member's position for promotion and demotion, and the kind of
 * relation for kEndRelation.
 */
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "social/menu/func_btn_mgr.h"
#include "social/menu/menu_actions.h"

namespace {

constexpr int kHandOverString = 2598;
constexpr int kCannotChangeString = 2612;
constexpr int kDeclareEnemyString = 2614;
constexpr int kProposeAllianceString = 2615;
constexpr int kFundsTooLowString = 50031;
constexpr int kExpelString = 50152;

constexpr int kPriceOfEnmity = 1000;

// A smaller number is a higher rank, so promotion subtracts one and demotion adds one.
enum Position { kMaster = 1, kViceMaster = 2, kLowestPosition = 5 };
enum Direction { kUp = 1, kDown = 2 };

// Position 4 is sent as 3 at once. From position 2 the next step is the master's own place, so
// that becomes a handover with a question. Position 1 just gets the hint.
void promote(const std::string& name, int position) {
    if (position <= kMaster) return showHint(tr(kCannotChangeString));
    if (position > kViceMaster)
        return GuildMgr::Inst()->Send_MSG_CS_GUILD_CHANGE_LV_REQUEST(name, position - 1, kUp);
    askToConfirm(tr(kHandOverString),
                 [name] { GuildMgr::Inst()->Send_MSG_CS_GUILD_CHANGE_MASTER_REQUEST(name); });
}

void demote(const std::string& name, int position) {
    if (position >= kLowestPosition) return showHint(tr(kCannotChangeString));
    GuildMgr::Inst()->Send_MSG_CS_GUILD_CHANGE_LV_REQUEST(name, position + 1, kDown);
}

void declareEnemy(const std::string& name) {
    // Checked when the question is answered, not when it is asked, so the funds of that moment
    // count: 1000 is enough, 999 is not.
    if (GuildMgr::Inst()->guildInfo().funds < kPriceOfEnmity) return showHint(tr(kFundsTooLowString));
    GuildMgr::Inst()->Send_MSG_CS_GUILD_ENEMY_REQUEST(name);
}

}  // namespace

void actInGuild(int buttonId, const MenuTarget& target) {
    GuildMgr* guild = GuildMgr::Inst();
    const std::string& name = target.name;
    switch (buttonId) {
        using enum FuncBtnMgr::ButtonId;
        case kInviteToGuild:
            guild->Send_MSG_CS_GUILD_INVITE_REQUEST(name);
            break;
        case kPromote:
            promote(name, target.id);
            break;
        case kDemote:
            demote(name, target.id);
            break;
        case kExpel:
            askToConfirm(tr(kExpelString, name),
                         [guild, name] { guild->Send_MSG_CS_GUILD_SUB_MEMBER_REQUEST(name); });
            break;
        case kProposeAlliance:
            askToConfirm(tr(kProposeAllianceString, name),
                         [guild, name] { guild->Send_MSG_CS_GUILD_ALLIANCE_REQUEST(name); });
            break;
        case kDeclareEnemy:
            askToConfirm(tr(kDeclareEnemyString, name), [name] { declareEnemy(name); });
            break;
        case kEndRelation:
            guild->Send_MSG_CS_GUILD_CANCLE_ALLIANCE(name, target.id);
            break;
        default:
            break;
    }
}
