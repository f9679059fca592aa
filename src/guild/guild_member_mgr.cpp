// The members and their positions, leaving, and dissolving the guild.
#include <algorithm>

#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/result_hints.h"
#include "common/tables/string_table.h"
#include "guild/guild_info_layer.h"
#include "guild/guild_mgr.h"
#include "guild/guild_protocol.h"

using namespace guild;

namespace {

constexpr int kLeftGuildString = 845;
constexpr int kExpelRefusedString = 2613;
constexpr int kCannotChangeString = 2612;

// Code 0 has no entry, because a successful change is answered with a new member list instead of a
// hint.
const ResultHints kPositionHints{{-1, 2612}, {1, 2612}, {2, 2607}, {3, 2608},
                                 {4, 2612},  {5, 2612}, {6, 2612}, {7, 2612}};

}  // namespace

// Requests.

void GuildMgr::Send_MSG_CS_GUILD_MEMBER_REQUEST(int flag) {
    constexpr int kMembersAPage = 8;
    // Pages are asked for one by one, counted from 0. With maxMembers at 50, 50 / 8 is 6, so pages
    // 0 to 6 go out as seven requests. While maxMembers is still 0, page 0 is asked for all the
    // same.
    for (int page = 0; page <= info_.maxMembers / kMembersAPage; ++page)
        SendMsg({.id = kMemberRequest, .recog = flag, .param3 = page});
}

// Also the way out of the guild: the member panel sends the player's own name with its leave
// answer. The name is cut at its first zero byte.
void GuildMgr::Send_MSG_CS_GUILD_ADD_MEMBER_REQUEST(std::string_view name, int answer) {
    SendMsg({.id = kAddMember, .recog = answer, .body = base::untilZero(name)});
}

void GuildMgr::Send_MSG_CS_GUILD_SUB_MEMBER_REQUEST(std::string_view name) {
    SendMsg({.id = kSubMember, .body = name});
    // Kept because the success reply is handled without reading a name from it. There is room for
    // one name, the one asked for last.
    pendingExpelName_ = name;
}

void GuildMgr::Send_MSG_CS_GUILD_CHANGE_MASTER_REQUEST(std::string_view name) {
    SendMsg({.id = kChangeMaster, .body = name});
}

// The position travels in recog and the direction in param1; the server decides, and the reply
// only tells the result.
void GuildMgr::Send_MSG_CS_GUILD_CHANGE_LV_REQUEST(std::string_view name, int position, int direction) {
    SendMsg({.id = kChangePosition, .recog = position, .param1 = direction, .body = name});
}

void GuildMgr::Send_MSG_CS_GUILD_DISSOLVE_REQUEST(int kind) {
    SendMsg(kDissolve, kind);
}

// Replies.

int GuildMgr::handle_MSG_SC_GUILD_MEMBER_RESPONSE(const netMessage& message) {
    // Cleared ahead of the check, so a refused body leaves the list empty rather than outdated.
    ClearGuildMemberData();
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero);
    if (!text) return kBadBody;
    members_ = guild::parseMembers(*text);
    SortGuildMember();
    if (infoWindow_) infoWindow_->UpdatePanelView(kInfoTab);
    return kConsumed;
}

// Takes the member out of the stored list without asking for it again. When no expulsion is
// pending, or the name is no longer listed, there is nothing to change or redraw.
int GuildMgr::handle_MSG_SC_GUILD_SUB_MEMBER_SUCCESS(const netMessage&) {
    if (pendingExpelName_.empty()) return kConsumed;
    const auto member = std::ranges::find(members_, pendingExpelName_, &GuildMember::name);
    if (member == members_.end()) return kConsumed;
    members_.erase(member);
    pendingExpelName_.clear();
    if (infoWindow_) infoWindow_->UpdatePanelView(kInfoTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_SUB_MEMBER_FAIL(const netMessage&) {
    showHint(tr(kExpelRefusedString));
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_CHANGE_MASTER_RESPONSE(const netMessage& message) {
    const auto text = message.boundedText(kMostShort, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    const base::Fields names = base::tokens(*text, "/", 2);
    // The body has to name both masters as "new/former"; with fewer names nothing is changed.
    if (names.size() < 2) return kNotMine;
    const auto newMaster = std::ranges::find(members_, names[0], &GuildMember::name);
    if (newMaster != members_.end()) newMaster->position = kMaster;
    const auto formerMaster = std::ranges::find(members_, names[1], &GuildMember::name);
    // For "A/B", A becomes master and B drops to the position just below. Someone who is not in
    // the loaded list is skipped, yet info_.master is still set.
    if (formerMaster != members_.end()) formerMaster->position = kMaster + 1;
    // Waits until both positions are set, so the list is not sorted with two masters in it.
    SortGuildMember();
    info_.master = names.text(0);
    redrawTab(kInfoTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_CHANGE_LV_RESPONSE(const netMessage& message) {
    enum { kChanged = 0, kTooSoon = 3 };
    const int result = message.recog();
    // The reply does not say who changed, so the members are asked for anew.
    if (result == kChanged) Send_MSG_CS_GUILD_MEMBER_REQUEST(0);
    // A change made too soon is told twice: why, and that it failed.
    if (kPositionHints.show(result) && result == kTooSoon) showHint(tr(kCannotChangeString));
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_UPDATE_LV_SELF(const netMessage& message) {
    // The player's own position decides which buttons are shown, so the open tab has to be
    // redrawn.
    info_.position = message.recog();
    redrawCurrentTab();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_RANK_INFO(const netMessage& message) {
    info_.rank = message.recog();
    return kConsumed;
}

// The player is no longer in the guild, so the window goes first and the hint is then shown
// without it.
int GuildMgr::handle_MSG_SC_GUILD_SUB_PLAYER_DELETED(const netMessage&) {
    CloseGuildInfoLayer();
    showHint(tr(kLeftGuildString));
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_DISSOLVE_RESPONSE(const netMessage&) {
    CloseGuildInfoLayer();
    return kConsumed;
}

// The member list.

void GuildMgr::ClearGuildMemberData() {
    members_.clear();
}

void GuildMgr::SortGuildMember() {
    guild::sortMembers(members_);
}
