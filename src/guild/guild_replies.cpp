// The server's guild messages: what GuildMgr makes of each, and the hints it shows.
#include <algorithm>

#include "base/bytes.h"
#include "base/saturate.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_apply_layer.h"
#include "guild/guild_build_layer.h"
#include "guild/guild_info_layer.h"
#include "guild/guild_list_layer.h"
#include "guild/guild_mgr.h"
#include "guild/guild_protocol.h"
#include "social/notices/message_center_mgr.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kAppliedString = 753;
constexpr int kWithdrawnString = 754;
constexpr int kRefusedString = 50030;
constexpr int kLeftGuildString = 845;
constexpr int kUpgradedString = 770;
constexpr int kExpelRefusedString = 2613;
constexpr int kCannotChangeString = 2612;
constexpr int kAllianceProposedString = 848;
constexpr int kAllianceRefusedBase = 2100;
constexpr int kRelationEndedString = 757;
// Added to a relation kind: 1 gives string 40, 2 gives 41.
constexpr int kRelationNameBase = 39;
constexpr int kEnemyDeclaredString = 756;
constexpr int kEnemyNameString = 41;
constexpr int kEnemyNoticeBase = 50150;

constexpr int kMessageCenterGuildKind = 1;
constexpr size_t kMostMarkedName = 511;

// Hint strings by result code.
struct Hint {
    int result;
    int string;
};
// Results 0 and 1 are not here because their strings need the target's name.
constexpr Hint kApplyHints[] = {{-1, 755}, {-3, 758}, {-4, 759}};
constexpr Hint kCreateHints[] = {{0, 751}, {-1, 760}, {-2, 761}, {-3, 762}, {-4, 763}, {-5, 766}};
constexpr Hint kInviteHints[] = {{1, 923}, {-1, 924}, {-2, 925}, {-3, 926}, {-4, 927}, {-5, 933}};
constexpr Hint kInviteAgreeHints[] = {{1, 928}, {-1, 929}, {-2, 930}, {-3, 931}, {-4, 932}};
// Result 0 has no entry: success asks for the member list instead of showing a hint.
constexpr Hint kPositionHints[] = {{-1, 2612}, {1, 2612}, {2, 2607}, {3, 2608},
                                   {4, 2612},  {5, 2612}, {6, 2612}, {7, 2612}};

// Shows the hint of `result`; false when the table has none.
template <size_t N>
bool showResult(const Hint (&hints)[N], int result) {
    // The tables are short and searched in order; an unknown code shows nothing, and it is for the
    // caller to decide whether that matters.
    const auto hint = std::ranges::find(hints, result, &Hint::result);
    if (hint == std::end(hints)) return false;
    showHint(tr(hint->string));
    return true;
}

// Bodies longer than these are refused.
constexpr size_t kMostText = 4095;
constexpr size_t kMostGuildList = 8191;
constexpr size_t kMostJoinList = 9192;
constexpr size_t kMostEnemy = 511;
constexpr size_t kMostShort = 255;
constexpr size_t kMostGuildName = 127;

}  // namespace

// Replies: the guild list and applications.

int GuildMgr::handle_MSG_SC_GUILD_LIST_RESPONSE(const netMessage& message) {
    // Both values are stored before the size check, so a refused list still updates them. The cast
    // keeps the low 16 bits: 70000 would become 4464.
    creationLevel_ = static_cast<int16_t>(message.param1());
    creationMoney_ = static_cast<uint32_t>(message.param2());
    if (message.body().size() > kMostGuildList) return kBadBody;
    // Only now, so that a body refused for its size leaves the old list standing.
    ClearGuildListData();
    for (std::string_view record : base::readLeadingRecords(message.body()))
        guilds_.push_back(guild::parseGuildRow(record));
    // Sorted before the views are told, since the relations tab ranks guilds by their place in
    // this list.
    guild::sortGuildList(guilds_);
    UpdateGuildListView();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_SHOW_INTRODUCE_RESPONSE(const netMessage& message) {
    if (message.body().empty()) return kNotMine;
    if (message.body().size() > kMostText) return kBadBody;
    if (listWindow_) listWindow_->updateGuildIntroduce(message.text());
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_APPLY_RESPONSE(const netMessage& message) {
    LoadingMgr::Inst()->DidLoading();
    if (message.body().size() > kMostText) return kBadBody;
    const int result = message.recog();
    if (result == 0) showHint(tr(kAppliedString, targetName_));
    if (result == 1) showHint(tr(kWithdrawnString, targetName_));
    showResult(kApplyHints, result);
    // The marks are replaced as a whole before the window is told, so names from an earlier reply
    // do not linger.
    markedNames_.clear();
    // Each record is cut to 511 bytes and then at its first zero byte, so padding does not become
    // part of the name.
    for (std::string_view record : base::readLeadingRecords(message.body()))
        markedNames_.emplace_back(base::untilZero(record.substr(0, kMostMarkedName)));
    if (listWindow_) listWindow_->updateGuildAppliedMark(result);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_APPLY_RESULT_RESPONSE(const netMessage& message) {
    enum { kAccepted = 0, kRefused = 1 };
    if (message.body().size() > kMostGuildName) return kBadBody;
    if (message.recog() == kAccepted && listWindow_) Send_MSG_OpenGuildLayer();
    if (message.recog() == kRefused) showHint(tr(kRefusedString, message.text()));
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_APPLY_OTHER(const netMessage&) {
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}

// The hint table doubles as the list of known results: a code outside it is answered with
// kNotMine. After a success the pending invitations have no more use and are dropped.
int GuildMgr::handle_MSG_SC_GUILD_CREATE_RESPONSE(const netMessage& message) {
    if (!showResult(kCreateHints, message.recog())) return kNotMine;
    if (message.recog() == 0) ClearGuildInviteData();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_CONDITION(const netMessage& message) {
    info_.joinConditionValue = message.recog();
    info_.joinConditionFlag = message.param1() != 0;
    return kConsumed;
}

// Replies: the own guild.

int GuildMgr::handle_MSG_SC_OPEN_GUILDLAYER_RESPONSE(const netMessage& message) {
    if (message.body().empty() || message.body().size() > kMostText) return kBadBody;
    // Parsed into a temporary, so a malformed body leaves info_ and both relation lists untouched.
    auto opened = guild::parseOpenGuild(message.text());
    if (!opened) return kBadBody;
    info_.name = std::move(opened->name);
    info_.master = std::move(opened->master);
    // Mastership is found by comparing names. For any other player the position is left as it was;
    // handle_MSG_SC_GUILD_UPDATE_LV_SELF sets it.
    info_.isMaster = info_.master == PlayerPropertyMgr::Inst()->playerName();
    if (info_.isMaster) info_.position = kMaster;
    info_.notice = opened->notice.empty() ? std::string() : opened->notice.front();
    info_.introduction = opened->introduction.empty() ? std::string() : opened->introduction.front();
    enemies_ = std::move(opened->enemies);
    allies_ = std::move(opened->allies);
    CreateGuildInfoLayer();
    if (infoWindow_) {
        // Both tabs draw from the data just stored, so they are filled before the wanted tab is
        // brought up.
        infoWindow_->UpdatePanelView(kInfoTab);
        infoWindow_->UpdatePanelView(kRelationsTab);
        infoWindow_->SetLayerTag(openTab_);
    }
    // The wanted tab counts for one opening; the next starts on the info tab unless openTab_ is
    // set again.
    openTab_ = kInfoTab;
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_BUILD_INFO(const netMessage& message) {
    if (message.body().empty()) return kBadBody;
    guild::readBuildInfo(message.body(), info_);
    // The relations tab draws from the guild, ally and enemy lists, none of which this message
    // changes, so it is spared the rebuild.
    if (infoWindow_ && infoWindow_->currentTab() != kRelationsTab) redrawCurrentTab();
    if (buildWindow_) buildWindow_->updateBuildInfo();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_DONATE_INFO(const netMessage& message) {
    info_.contribution = message.recog();
    if (infoWindow_) {
        infoWindow_->UpdatePanelView(kInfoTab);
        infoWindow_->UpdatePanelView(kStoreTab);
    }
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_RANK_INFO(const netMessage& message) {
    info_.rank = message.recog();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_UPDATE_LV_SELF(const netMessage& message) {
    // The relations tab reads this at each tap to decide whether the guild menu opens.
    info_.position = message.recog();
    redrawCurrentTab();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_JOIN_LIST_COUNT(const netMessage& message) {
    info_.applicantCount = message.recog();
    redrawCurrentTab();
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_NOTICE_RESPONSE(const netMessage& message) {
    if (message.body().empty()) return kNotMine;
    if (message.body().size() > kMostText) return kBadBody;
    info_.notice = message.text();
    if (infoWindow_) infoWindow_->UpdatePanelView(kInfoTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_INTRODUCE_RESPONSE(const netMessage& message) {
    if (message.body().empty()) return kNotMine;
    if (message.body().size() > kMostText) return kBadBody;
    info_.introduction = message.text();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_SUB_PLAYER_DELETED(const netMessage&) {
    CloseGuildInfoLayer();
    showHint(tr(kLeftGuildString));
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_DISSOLVE_RESPONSE(const netMessage&) {
    CloseGuildInfoLayer();
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_UPGRATE_RESPONSE(const netMessage& message) {
    // The result is subtracted: 0 gives string 770, -2 gives 772. Widening to 64 bits first keeps
    // the negation of the smallest int from overflowing.
    showHint(tr(shiftedId(kUpgradedString, -int64_t{message.recog()})));
    return kConsumed;
}

// Replies: members and applicants.

int GuildMgr::handle_MSG_SC_GUILD_MEMBER_RESPONSE(const netMessage& message) {
    // Cleared before the checks, so an empty or oversized body leaves no members, where the guild
    // list would keep its old rows.
    ClearGuildMemberData();
    if (message.body().empty() || message.body().size() > kMostText) return kBadBody;
    members_ = guild::parseMembers(message.text());
    SortGuildMember();
    if (infoWindow_) infoWindow_->UpdatePanelView(kInfoTab);
    return kConsumed;
}

// The reply is not read for a name: the member removed is the one remembered in pendingExpelName_.
// The list is corrected in place, without asking the server again, and the name is then forgotten
// so that a repeated reply removes nobody.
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
    if (message.body().size() > kMostShort) return kBadBody;
    // The body is "new master/former master". With "A/B", A gets kMaster and B the position one
    // number after it.
    const base::Fields names = base::tokens(message.text(), "/", 2);
    if (names.size() < 2) return kNotMine;
    const auto newMaster = std::ranges::find(members_, names[0], &GuildMember::name);
    if (newMaster != members_.end()) newMaster->position = kMaster;
    const auto formerMaster = std::ranges::find(members_, names[1], &GuildMember::name);
    if (formerMaster != members_.end()) formerMaster->position = kMaster + 1;
    SortGuildMember();
    info_.master = names.text(0);
    redrawTab(kInfoTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_CHANGE_LV_RESPONSE(const netMessage& message) {
    enum { kChanged = 0, kTooSoon = 3 };
    const int result = message.recog();
    // members_ is not touched here: handle_MSG_SC_GUILD_MEMBER_RESPONSE rebuilds it from the
    // answer to this request.
    if (result == kChanged) Send_MSG_CS_GUILD_MEMBER_REQUEST(0);
    // A change made too soon is told twice: why, and that it failed.
    if (showResult(kPositionHints, result) && result == kTooSoon) showHint(tr(kCannotChangeString));
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_JOIN_LIST_RESPONSE(const netMessage& message) {
    ClearGuildApply();
    if (message.body().size() > kMostJoinList) return kBadBody;
    for (std::string_view record : base::readLeadingRecords(message.body()))
        applicants_.push_back(guild::parseApplicant(record));
    if (applyWindow_) applyWindow_->UpdatePanelView();
    return kConsumed;
}

// Replies: invitations.

int GuildMgr::handle_MSG_SC_GUILD_SEND_INVITE_ENTER_GUILD_RESPONSE(const netMessage& message) {
    showResult(kInviteHints, message.recog());
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_INVITE_ENTER_GUILD(const netMessage& message) {
    if (message.body().size() > kMostText) return kBadBody;
    // A body without "/" is the inviting guild's name alone, and stays so: without it the invitation could
    // be neither told apart nor accepted.
    const base::Fields fields = base::split(message.text(), '/', 5);
    invitations_.push_back({.guildName = fields.text(0),
                            .number1 = fields.number(1),
                            .text2 = fields.text(2),
                            .number2 = fields.number(3),
                            .number3 = fields.number(4)});
    // Checked after the push, so the oldest invitation gives way to the newest once kMostPending
    // are held.
    if (invitations_.size() > kMostPending) invitations_.erase(invitations_.begin());
    MessageCenterMgr::Inst()->UpdateMessageCount(kMessageCenterGuildKind);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_AGREE_INVITE_ENTER_GUILD_RESPONSE(const netMessage& message) {
    showResult(kInviteAgreeHints, message.recog());
    if (message.recog() == 1) ClearGuildInviteData();
    return kConsumed;
}

// Replies: relations.

int GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_SUCCESS(const netMessage& message) {
    enum { kProposed = 1, kMade = 2 };
    // A proposal changes no data yet; only result 2 goes on to the body, which names the new ally.
    if (message.recog() == kProposed) showHint(tr(kAllianceProposedString));
    if (message.recog() != kMade) return kConsumed;
    if (message.body().size() > kMostText) return kBadBody;
    const std::string name(message.text());
    // The mark, allies_ and the guild's row must be up to date before updateRelationMark(), which
    // finds the row by the mark and then redraws the ally list from allies_.
    setMarkedName(name);
    allies_.push_back(name);
    const auto row = std::ranges::find(guilds_, name, &GuildList::name);
    // Keeps guilds_ in agreement, so that a later full rebuild shows the alliance too.
    if (row != guilds_.end()) row->relation = kAlly;
    if (infoWindow_) infoWindow_->updateRelationMark(kAlly);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_FAIL(const netMessage& message) {
    // Refusal -3 shows string 2103. The hint is shown, yet the message is still answered with
    // kNotMine.
    showHint(tr(shiftedId(kAllianceRefusedBase, -int64_t{message.recog()})));
    return kNotMine;
}

int GuildMgr::handle_MSG_SC_GUILD_CANCLE_ALLIANCE_SUCCESS(const netMessage& message) {
    if (message.body().size() > kMostText) return kBadBody;
    const int kind = message.recog();
    // Kind 1 puts string 40 into the hint, kind 2 string 41. The guild named is targetName_, while
    // the lists below go by the name in the body.
    showHint(tr(kRelationEndedString, targetName_, tr(shiftedId(kRelationNameBase, kind))));
    const std::string name(message.text());
    setMarkedName(name);
    // Enemy entries carry their remaining seconds behind a "*".
    if (kind == kAlly) {
        // allies_ holds bare names, so a plain comparison will do; for enemies_ the projection
        // guild::enemyName takes the name out of each entry first.
        const auto ally = std::ranges::find(allies_, name);
        if (ally != allies_.end()) allies_.erase(ally);
    }
    if (kind == kEnemy) {
        const auto enemy = std::ranges::find(enemies_, std::string_view(name), guild::enemyName);
        if (enemy != enemies_.end()) enemies_.erase(enemy);
    }
    const auto row = std::ranges::find(guilds_, name, &GuildList::name);
    if (row != guilds_.end()) row->relation = kNoRelation;
    // Must come last: the panel first paints the row neutral and then repaints from both lists, so
    // a name still in them would show the old relation again.
    if (infoWindow_) infoWindow_->updateRelationMark(kNoRelation);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_CANCLE_ALLIANCE_FAIL(const netMessage&) {
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_OTHER_REQUEST(const netMessage& message) {
    if (message.body().size() > kMostText) return kBadBody;
    const base::Fields parts = base::tokens(message.text(), "/", 2);
    // The second part is the name shown and the key; the first is kept for the reply. A further
    // request under the same shown name is ignored and leaves the message count alone.
    const std::string shown = parts.text(1);
    if (allyApplies_.contains(shown)) return kConsumed;
    allyApplies_[shown] = {.shownName = shown, .replyName = parts.text(0)};
    allyApplyOrder_.push_back(shown);
    // The vector remembers the order of arrival that the map does not, so the oldest request can
    // be dropped. The two must change together.
    if (allyApplyOrder_.size() > kMostPending) {
        allyApplies_.erase(allyApplyOrder_.front());
        allyApplyOrder_.erase(allyApplyOrder_.begin());
    }
    MessageCenterMgr::Inst()->UpdateMessageCount(kMessageCenterGuildKind);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ENEMY_RESPONSE(const netMessage& message) {
    if (message.body().size() > kMostEnemy) return kBadBody;
    const int result = message.recog();
    // Results 1 to 3 stop here with kNotMine. Result 0 adds a hint, and other codes go on to the
    // body without one.
    if (result >= 1 && result <= 3) return kNotMine;
    if (result == 0) showHint(tr(kEnemyDeclaredString, targetName_, tr(kEnemyNameString)));
    const std::string entry(message.text());
    const base::Fields parts = base::tokens(entry, "*", 2);
    // The body must be "name*seconds", as in "X*3600"; the whole entry is stored, since the name
    // alone would lose the time.
    if (parts.size() < 2) return kNotMine;
    const std::string name = parts.text(0);
    const auto old = std::ranges::find(enemies_, std::string_view(name), guild::enemyName);
    // A repeated declaration replaces the former entry, so the guild keeps a single line with the
    // new time.
    if (old != enemies_.end()) enemies_.erase(old);
    setMarkedName(name);
    enemies_.push_back(entry);
    const auto row = std::ranges::find(guilds_, name, &GuildList::name);
    if (row != guilds_.end()) row->relation = kEnemy;
    if (infoWindow_) infoWindow_->updateRelationMark(kEnemy);
    return kConsumed;
}

// The result is added to the base here, not subtracted: 2 gives string 50152.
int GuildMgr::handle_MSG_SC_GUILD_ENEMY_SUCCESS_NOTICE(const netMessage& message) {
    if (message.body().size() > kMostShort) return kBadBody;
    // The format is chosen by the server, so it goes through the checked formatter.
    showHint(tr(shiftedId(kEnemyNoticeBase, message.recog()), message.text()));
    return kConsumed;
}

// Replies: bosses and buffs.

int GuildMgr::handle_MSG_SC_GUILD_BOSS_LIST_RESPONSE(const netMessage& message) {
    if (message.body().empty() || message.body().size() > kMostText) return kNotMine;
    bosses_.clear();
    bossDrops_.clear();
    constexpr size_t kMostDrops = 30;
    for (std::string_view record : base::readLeadingRecords(message.body())) {
        bosses_.push_back(guild::parseBoss(record));
        // Keys count from 1, because the boss was added first: the first boss's drops are under 1.
        // The entry is made even when it has no drops.
        std::vector<int>& drops = bossDrops_[static_cast<int>(bosses_.size())];
        // Held in a local so that the views cut from it stay valid during the loop. A text of
        // "5#9#12" yields three ids.
        const std::string dropText = bosses_.back().dropText();
        for (std::string_view id : base::tokens(dropText, "#", kMostDrops)) drops.push_back(base::toInt(id));
    }
    redrawTab(kBossTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_BOSS_SET_TIME_RESPONSE(const netMessage& message) {
    const auto boss = std::ranges::find(bosses_, message.recog(), &OneBossData::number);
    if (boss != bosses_.end()) boss->setOpeningHour(message.param1());
    redrawTab(kBossTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ENTER_OPENED_BOSS_MAP_NOTICE(const netMessage& message) {
    // Key and value are the same number, so a repeated notice overwrites its entry instead of
    // adding one.
    bossHints_[message.recog()] = message.recog();
    MessageCenterMgr::Inst()->UpdateMessageCount(kMessageCenterGuildKind);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_BUFF_DESCRIBE_RESPONSE(const netMessage& message) {
    if (message.body().empty()) return kNotMine;
    buffBlock_ = base::exactly(message.body(), 64);
    redrawTab(kBossTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_BOSS_STATE_RESPONSE(const netMessage&) {
    return kNotMine;
}

int GuildMgr::handle_MSG_SC_GUILD_BOSS_OPEN_MISSION_RESPONSE(const netMessage&) {
    return kNotMine;
}

int GuildMgr::handle_MSG_SC_GUILD_BUFF_UPGRADE_RESPONSE(const netMessage&) {
    return kConsumed;
}

// Replies: donation and the log.

int GuildMgr::handle_MSG_SC_GUILD_DONATE_RESULT(const netMessage& message) {
    if (message.body().size() > kMostText) return kBadBody;
    // The first part chooses the case and takes one of the 30 places, leaving a request at most 29
    // options.
    const base::Fields parts = base::tokens(message.text(), "*", 30);
    if (parts[0] == "request") {
        donateOptions_.clear();
        for (size_t i = 1; i < parts.size(); ++i)
            donateOptions_.push_back(guild::parseDonateOption(parts[i]));
    } else if (parts[0] == "success") {
        // parts[1] names the kind donated; its remaining count is lowered here without a new
        // request. Subtracting in 64 bits and saturating keeps the smallest int from wrapping.
        const auto option = std::ranges::find(donateOptions_, parts.number(1), &GuildDonateOption::kind);
        if (option != donateOptions_.end())
            option->remainingTimes = base::saturated(int64_t{option->remainingTimes} - 1);
    } else if (parts[0] == "fail") {
        // The reason comes from the server as text; the options are unchanged, so the build window
        // is not redrawn.
        showHint(parts[1]);
        return kConsumed;
    } else {
        return kConsumed;
    }
    if (buildWindow_) buildWindow_->UpdateDonateInfo();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_LOG_INFO_RESPONSE(const netMessage& message) {
    if (message.body().size() > kMostText) return kBadBody;
    log_ = guild::parseLog(message.text());
    redrawTab(kLogTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_LOG_CLEAN_RESPONSE(const netMessage& message) {
    // Only result 1 confirms the cleaning; otherwise the log on display stays.
    if (message.recog() != 1) return kConsumed;
    ClearGuildLogData();
    redrawTab(kLogTab);
    return kConsumed;
}
