// Alliances and enmities with other guilds, and the alliances that they propose.
#include <algorithm>

#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/tables/string_table.h"
#include "engine/time/clock.h"
#include "guild/guild_info_layer.h"
#include "guild/guild_mgr.h"
#include "guild/guild_protocol.h"
#include "social/notices/message_center_mgr.h"

using namespace guild;

namespace {

constexpr int kAllianceProposedString = 848;
constexpr int kAllianceRefusedBase = 2100;
constexpr int kRelationEndedString = 757;
constexpr int kRelationNameBase = 39;
constexpr int kEnemyDeclaredString = 756;
constexpr int kEnemyNameString = 41;
constexpr int kEnemyNoticeBase = 50150;

constexpr size_t kMostEnemy = 511;

}  // namespace

int GuildEnemy::secondsLeftNow() const {
    // Neither stored value changes as time passes; the time left is worked out at each call from
    // the seconds told and the moment they were told, so a new secondsLeft needs a new toldAt.
    return secondsLeftSince(secondsLeft, toldAt);
}

// Requests.

void GuildMgr::Send_MSG_CS_GUILD_ALLIANCE_REQUEST(std::string_view name) {
    SendMsg({.id = kAllianceRequest, .body = name});
}

void GuildMgr::Send_MSG_CS_GUILD_ALLIANCE_OTHER_REQUEST_AGREE(std::string_view replyName) {
    SendMsg({.id = kAllianceAgree, .body = replyName});
}

void GuildMgr::Send_MSG_CS_GUILD_ENEMY_REQUEST(std::string_view name) {
    SendMsg({.id = kEnemyRequest, .body = name});
    // Kept for the hint shown when the reply comes: the handlers of a declared enmity and of an
    // ended relation name the guild from here. Both requests write this field, so the later one
    // replaces the earlier.
    targetName_ = name;
}

void GuildMgr::Send_MSG_CS_GUILD_CANCLE_ALLIANCE(std::string_view name, int relationKind) {
    SendMsg({.id = kCancelRelation, .recog = relationKind, .body = name});
    targetName_ = name;
}

// Replies.

int GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_SUCCESS(const netMessage& message) {
    enum { kProposed = 1, kMade = 2 };
    if (message.recog() == kProposed) showHint(tr(kAllianceProposedString));
    // The body is read only for an alliance that is made; a proposal ends here after its hint, and
    // other codes end without one.
    if (message.recog() != kMade) return kConsumed;
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    const std::string name(*text);
    setMarkedName(name);
    allies_.push_back(name);
    // The guild may be absent from the list and infoWindow_ may be null, so each is tested before
    // it is marked.
    const auto row = std::ranges::find(guilds_, name, &GuildList::name);
    if (row != guilds_.end()) row->relation = kAlly;
    if (infoWindow_) infoWindow_->updateRelationMark(kAlly);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_FAIL(const netMessage& message) {
    // The code is negated, so -3 shifts the base id by 3. Widening to 64 bits first lets even the
    // lowest int be negated without overflow.
    showHint(tr(shiftedId(kAllianceRefusedBase, -int64_t{message.recog()})));
    return kNotMine;
}

int GuildMgr::handle_MSG_SC_GUILD_CANCLE_ALLIANCE_SUCCESS(const netMessage& message) {
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    const int kind = message.recog();
    showHint(tr(kRelationEndedString, targetName_, tr(shiftedId(kRelationNameBase, kind))));
    const std::string name(*text);
    setMarkedName(name);
    // The kind decides which of the two lists loses the name; the guild's row and the window drop
    // their mark whatever the kind.
    if (kind == kAlly) {
        const auto ally = std::ranges::find(allies_, name);
        if (ally != allies_.end()) allies_.erase(ally);
    }
    if (kind == kEnemy) {
        const auto enemy = std::ranges::find(enemies_, name, &GuildEnemy::name);
        if (enemy != enemies_.end()) enemies_.erase(enemy);
    }
    const auto row = std::ranges::find(guilds_, name, &GuildList::name);
    if (row != guilds_.end()) row->relation = kNoRelation;
    if (infoWindow_) infoWindow_->updateRelationMark(kNoRelation);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_CANCLE_ALLIANCE_FAIL(const netMessage&) {
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_OTHER_REQUEST(const netMessage& message) {
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    const base::Fields parts = base::tokens(*text, "/", 2);
    // A body of "ab/Crows" is shown as Crows and answered with ab.
    const std::string shown = parts.text(1);
    // The shown name is the key, so a repeated proposal leaves the first entry and its reply name
    // as they are and does not update the message count.
    if (allyApplies_.contains(shown)) return kConsumed;
    allyApplies_[shown] = {.shownName = shown, .replyName = parts.text(0)};
    keepNewest(allyApplies_, allyApplyOrder_, shown);
    MessageCenterMgr::Inst()->UpdateMessageCount(kMessageCenterGuildKind);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ENEMY_RESPONSE(const netMessage& message) {
    const auto text = message.boundedText(kMostEnemy, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    const int result = message.recog();
    // Results 1 to 3 leave the enemies untouched. Result 0 adds a hint, and other values go on to
    // record the enmity without one.
    if (result >= 1 && result <= 3) return kNotMine;
    if (result == 0) showHint(tr(kEnemyDeclaredString, targetName_, tr(kEnemyNameString)));
    auto enemy = guild::parseEnemyAnswer(*text);
    if (!enemy) return kNotMine;
    const std::string name = enemy->name;
    const auto old = std::ranges::find(enemies_, name, &GuildEnemy::name);
    // The old entry goes first, so a repeated declaration replaces the countdown instead of
    // listing the guild twice.
    if (old != enemies_.end()) enemies_.erase(old);
    setMarkedName(name);
    // Stamped before the entry is stored, because secondsLeftNow counts from it. The name was
    // copied earlier, as it is still needed after enemy is moved from.
    enemy->toldAt = engine::clock::milliseconds();
    enemies_.push_back(*std::move(enemy));
    const auto row = std::ranges::find(guilds_, name, &GuildList::name);
    if (row != guilds_.end()) row->relation = kEnemy;
    if (infoWindow_) infoWindow_->updateRelationMark(kEnemy);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ENEMY_SUCCESS_NOTICE(const netMessage& message) {
    const auto text = message.boundedText(kMostShort, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    // The format is chosen by the server, so it goes through the checked formatter.
    showHint(tr(shiftedId(kEnemyNoticeBase, message.recog()), *text));
    return kConsumed;
}

// The notice centre's proposals.

void GuildMgr::removeAllyApplyHintItem(std::string_view shownName) {
    // The map and the order list describe the same proposals, so a name must leave both together.
    allyApplies_.erase(std::string(shownName));
    std::erase(allyApplyOrder_, shownName);
}

void GuildMgr::ClearAllyApplyHintData() {
    allyApplies_.clear();
    allyApplyOrder_.clear();
}

void GuildMgr::setMarkedName(std::string name) {
    // Replaces the earlier marks, so exactly one name is marked after each call.
    markedNames_.assign(1, std::move(name));
}
