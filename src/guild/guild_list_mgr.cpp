// The guild list, applications to join, the own guild's applicants, invitations, and founding a guild.
#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/result_hints.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_apply_layer.h"
#include "guild/guild_create_layer.h"
#include "guild/guild_info_layer.h"
#include "guild/guild_list_layer.h"
#include "guild/guild_mgr.h"
#include "guild/guild_protocol.h"
#include "net/codec.h"
#include "social/notices/message_center_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace guild;

namespace {

// Shown when a guild is to be founded with an empty body, before money or level are looked at.
constexpr int kNoNameString = 11;
constexpr int kCannotFoundString = 750;
constexpr int kAppliedString = 753;
constexpr int kWithdrawnString = 754;
constexpr int kRefusedString = 50030;

// Keyed by the result code of the reply. Results 0 and 1 are not listed because their texts take
// the guild name, which handle_MSG_SC_GUILD_APPLY_RESPONSE fills in itself.
const ResultHints kApplyHints{{-1, 755}, {-3, 758}, {-4, 759}};
// Code 0 is the success here, unlike in the two invitation tables below, where 1 is.
const ResultHints kCreateHints{{0, 751}, {-1, 760}, {-2, 761}, {-3, 762}, {-4, 763}, {-5, 766}};
const ResultHints kInviteHints{{1, 923}, {-1, 924}, {-2, 925}, {-3, 926}, {-4, 927}, {-5, 933}};
const ResultHints kInviteAgreeHints{{1, 928}, {-1, 929}, {-2, 930}, {-3, 931}, {-4, 932}};

// Limit for the encoded search text, not for what the player typed. One place is kept free, so at
// most 511 characters are sent.
constexpr size_t kSearchBuffer = 512;
// Longer names are cut to this many bytes, whereas bodies over the limits below are turned away as
// a whole.
constexpr size_t kMostMarkedName = 511;

// Bodies longer than these are refused.
constexpr size_t kMostGuildList = 8191;
constexpr size_t kMostJoinList = 9192;
constexpr size_t kMostGuildName = 127;

}  // namespace

// Requests.

void GuildMgr::Send_MSG_CS_GUILD_LIST_REQUEST() {
    // param1 is 1 only while the list window is open and its filter for self-accepting guilds is
    // set. Without a window the request asks for all guilds.
    SendMsg({.id = kListRequest, .param1 = listWindow_ && listWindow_->GetIsAuto() ? 1 : 0});
}

// Takes text that is already encoded; SearchList does the encoding and the cutting. The filter is
// sent the same way as in the plain list request.
void GuildMgr::Send_MSG_CS_GUILD_RESEARCH_REQUEST(std::string_view encodedText) {
    if (encodedText.empty()) return;
    SendMsg({.id = kSearch, .param1 = listWindow_ && listWindow_->GetIsAuto() ? 1 : 0, .body = encodedText});
}

void GuildMgr::Send_MSG_CS_GUILD_SHOW_APPLIED_REQUEST() {
    SendMsg(kShowApplied);
}

// Remembers the name in targetName_, because the hints for results 0 and 1 name the guild from
// there and not from the reply. A request that could not be sent leaves the earlier name in place.
void GuildMgr::Send_MSG_CS_GUILD_APPLY_REQUEST(std::string_view guildName) {
    if (guildName.empty()) return;
    // The spinner waits only for a request that went out.
    if (!SendMsg({.id = kApply, .body = guildName})) return;
    LoadingMgr::Inst()->SetLoading();
    targetName_ = guildName;
}

void GuildMgr::Send_MSG_CS_GUILD_QUICK_APPLY_REQUEST() {
    SendMsg(kQuickApply);
}

void GuildMgr::Send_MSG_CS_GUILD_SHOW_INTRODUCE_REQUEST(std::string_view guildName) {
    if (!guildName.empty()) SendMsg({.id = kIntroduceRequest, .body = guildName});
}

// Refuses locally before anything is sent. The limits creationLevel_ and creationMoney_ are taken
// over from the guild list reply, so that reply has to come first for the check to use the
// server's values.
void GuildMgr::Send_MSG_CS_GUILD_CREATE_REQUEST(std::string_view body, bool autoAccept) {
    if (body.empty()) return showHint(tr(kNoNameString));
    const PlayerPropertyMgr& player = *PlayerPropertyMgr::Inst();
    const auto money = static_cast<uint32_t>(player.bindGoldB());
    const auto ingots = static_cast<uint32_t>(player.GetSample()->ingots);
    // Either currency is enough by itself; the two are not added up. With creationMoney_ at 1000,
    // 400 bound gold and 1000 ingots pass, while 400 and 999 are refused although they make 1399
    // together.
    if (player.GetSample()->level < creationLevel_ || (money < creationMoney_ && ingots < creationMoney_))
        return showHint(tr(kCannotFoundString));
    SendMsg({.id = kCreate, .recog = autoAccept ? 1 : 0, .body = body});
}

void GuildMgr::Send_MSG_CS_GUILD_APPLY_COUNT_REQUEST() {
    SendMsg(kApplyCountRequest);
}

void GuildMgr::Send_MSG_CS_GUILD_JOIN_LIST_REQUEST() {
    SendMsg(kJoinListRequest);
}

void GuildMgr::Send_MSG_CS_GUILD_INVITE_REQUEST(std::string_view name) {
    SendMsg({.id = kInvite, .body = name});
}

void GuildMgr::Send_MSG_CS_GUILD_INVITE_ENTER_GUILD_AGREE(std::string_view guildName) {
    SendMsg({.id = kInviteAgree, .body = guildName});
}

// Drops the stored guilds at once, so results of an earlier search do not linger while the reply
// is under way. An empty text means the whole list again.
void GuildMgr::SearchList(std::string_view text) {
    ClearGuildListData();
    if (text.empty()) return Send_MSG_CS_GUILD_LIST_REQUEST();
    std::string encoded = Encode6BitBuf(text);
    // Cuts after encoding, since the limit counts encoded characters: 600 of them become 511, and
    // exactly 512 become 511 too.
    if (encoded.size() >= kSearchBuffer) encoded.resize(kSearchBuffer - 1);
    Send_MSG_CS_GUILD_RESEARCH_REQUEST(encoded);
}

// Replies.

int GuildMgr::handle_MSG_SC_GUILD_LIST_RESPONSE(const netMessage& message) {
    // Both founding limits are stored before the body is checked, so they are kept even when the
    // list itself is refused.
    creationLevel_ = static_cast<int16_t>(message.param1());
    creationMoney_ = static_cast<uint32_t>(message.param2());
    // Called only for its check; the records are read from the raw body below. An empty body is
    // allowed and gives an empty list.
    if (!message.boundedText(kMostGuildList, base::TextEnd::BodyEnd, base::EmptyBody::Allowed))
        return kBadBody;
    // Cleared only after the body has passed, so a refused reply leaves the earlier guilds
    // standing.
    ClearGuildListData();
    for (std::string_view record : base::readLeadingRecords(message.body()))
        guilds_.push_back(guild::parseGuildRow(record));
    // Sorted before the view is drawn, as the rows are built from guilds_.
    guild::sortGuildList(guilds_);
    UpdateGuildListView();
    return kConsumed;
}

// An empty body is passed on as kNotMine instead of being counted as a bad one. The text goes
// straight to the window and is not stored, so it is dropped when the list window is closed.
int GuildMgr::handle_MSG_SC_GUILD_SHOW_INTRODUCE_RESPONSE(const netMessage& message) {
    if (message.body().empty()) return kNotMine;
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero);
    if (!text) return kBadBody;
    if (listWindow_) listWindow_->updateGuildIntroduce(*text);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_APPLY_RESPONSE(const netMessage& message) {
    // Ends the spinner that the apply request started. This stands before the body check, so that
    // a refused body cannot leave the player waiting.
    LoadingMgr::Inst()->DidLoading();
    if (!message.boundedText(kMostText, base::TextEnd::BodyEnd, base::EmptyBody::Allowed)) return kBadBody;
    const int result = message.recog();
    if (result == 0) showHint(tr(kAppliedString, targetName_));
    if (result == 1) showHint(tr(kWithdrawnString, targetName_));
    kApplyHints.show(result);
    // Each reply brings the full set of names to flip, so names of the previous reply must be gone
    // before the window reads them.
    markedNames_.clear();
    for (std::string_view record : base::readLeadingRecords(message.body()))
        markedNames_.emplace_back(base::untilZero(record.substr(0, kMostMarkedName)));
    // Comes after the names are filled in, because the window flips the rows that markedNames_
    // lists.
    if (listWindow_) listWindow_->updateGuildAppliedMark(result);
    return kConsumed;
}

// The answer of a guild to an earlier application. An acceptance opens the guild window only if
// the player still has the list open; a refusal is told with the text of the body. Other codes are
// consumed without effect.
int GuildMgr::handle_MSG_SC_GUILD_APPLY_RESULT_RESPONSE(const netMessage& message) {
    enum { kAccepted = 0, kRefused = 1 };
    const auto text = message.boundedText(kMostGuildName, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    if (message.recog() == kAccepted && listWindow_) Send_MSG_OpenGuildLayer();
    if (message.recog() == kRefused) showHint(tr(kRefusedString, *text));
    return kConsumed;
}

// Has nothing to tell but that the waiting is over, so it only ends the spinner.
int GuildMgr::handle_MSG_SC_GUILD_APPLY_OTHER(const netMessage&) {
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_CREATE_RESPONSE(const netMessage& message) {
    // A code for which the table shows no hint is reported as not handled.
    if (!kCreateHints.show(message.recog())) return kNotMine;
    // Founding a guild makes the pending invitations pointless, so they go, and the message count
    // with them.
    if (message.recog() == 0) ClearGuildInviteData();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_CONDITION(const netMessage& message) {
    info_.joinConditionValue = message.recog();
    info_.joinConditionFlag = message.param1() != 0;
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_JOIN_LIST_COUNT(const netMessage& message) {
    // The count feeds the red dot of the member panel, hence the redraw of whichever tab is open.
    info_.applicantCount = message.recog();
    redrawCurrentTab();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_JOIN_LIST_RESPONSE(const netMessage& message) {
    // Cleared before the check, the other way round from the guild list: a refused body leaves no
    // applicants instead of the old ones.
    ClearGuildApply();
    if (!message.boundedText(kMostJoinList, base::TextEnd::BodyEnd, base::EmptyBody::Allowed))
        return kBadBody;
    for (std::string_view record : base::readLeadingRecords(message.body()))
        applicants_.push_back(guild::parseApplicant(record));
    if (applyWindow_) applyWindow_->UpdatePanelView();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_SEND_INVITE_ENTER_GUILD_RESPONSE(const netMessage& message) {
    kInviteHints.show(message.recog());
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_INVITE_ENTER_GUILD(const netMessage& message) {
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    // A body without "/" is the inviting guild's name alone, and stays so: without it the invitation could
    // be neither told apart nor accepted.
    const base::Fields fields = base::split(*text, '/', 5);
    // The fields go by position. "A/12/x/3/4" gives guildName A, number1 12, text2 x, number2 3
    // and number3 4.
    invitations_.push_back({.guildName = fields.text(0),
                            .number1 = fields.number(1),
                            .text2 = fields.text(2),
                            .number2 = fields.number(3),
                            .number3 = fields.number(4)});
    // Newest last, so the oldest invitation makes room once there are more than kMostPending. One
    // is added at a time, so removing one is enough.
    if (invitations_.size() > kMostPending) invitations_.erase(invitations_.begin());
    MessageCenterMgr::Inst()->UpdateMessageCount(kMessageCenterGuildKind);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_AGREE_INVITE_ENTER_GUILD_RESPONSE(const netMessage& message) {
    kInviteAgreeHints.show(message.recog());
    // Only result 1 means that the player has joined; after other results the invitations stay and
    // can still be answered.
    if (message.recog() == 1) ClearGuildInviteData();
    return kConsumed;
}

// Lists and the notice centre's invitations.

void GuildMgr::ClearGuildListData() {
    guilds_.clear();
}

void GuildMgr::ClearGuildApply() {
    applicants_.clear();
}

void GuildMgr::ClearGuildInviteData() {
    invitations_.clear();
    MessageCenterMgr::Inst()->UpdateMessageCount();
}

// Removes the first invitation with exactly this guild name; a second one from the same guild
// stays. An unknown name changes nothing. The message count is not refreshed here, unlike in
// ClearGuildInviteData.
void GuildMgr::RemoveGuildInviteName(std::string_view guildName) {
    const auto invitation = std::ranges::find(invitations_, guildName, &GuildInviteInfo::guildName);
    if (invitation != invitations_.end()) invitations_.erase(invitation);
}

// Windows.

GuildListLayer* GuildMgr::CreateGuildListLayer() {
    // The close handler leads back to CloseGuildListLayer, so that closing the window by itself
    // also takes the founding window along.
    return listWindow_.open(UILayerType::GuildList, [this] { CloseGuildListLayer(); });
}

// Picks one place for the list: the relations tab if the guild window is open, else the list
// window. With neither open it creates the list window, so a list reply can itself bring the
// window up.
void GuildMgr::UpdateGuildListView() {
    if (infoWindow_) return infoWindow_->UpdatePanelView(kRelationsTab);
    if (listWindow_) return listWindow_->UpdateGuildListLayer();
    CreateGuildListLayer();
}

void GuildMgr::CreateGuildCreateLayer() {
    if (GuildCreateLayer* window = createWindow_.openIn(*UINode::Inst(), 3)) window->setVisible(true);
}

// With remove the window is closed for good; without it, it is only hidden and can be shown again
// by CreateGuildCreateLayer.
void GuildMgr::CloseGuildCreateLayer(bool remove) {
    remove ? createWindow_.close() : createWindow_.hide();
}

void GuildMgr::CloseGuildListLayer() {
    // The founding window belongs to the list, so it is closed first and does not stay behind
    // alone.
    CloseGuildCreateLayer(true);
    listWindow_.close();
}

void GuildMgr::CreateGuildApplyLayer() {
    if (GuildApplyLayer* window = applyWindow_.openIn(*UINode::Inst(), 3)) window->setVisible(true);
}

void GuildMgr::CloseGuildApplyLayer(bool remove) {
    // Without an open window there is nothing to refresh either, so the two requests below are
    // skipped.
    if (!applyWindow_) return;
    remove ? applyWindow_.close() : applyWindow_.hide();
    // Decisions made in the window can change both the members and the number of applicants, so
    // both are asked for again, even when the window is only hidden.
    Send_MSG_CS_GUILD_MEMBER_REQUEST(0);
    Send_MSG_CS_GUILD_APPLY_COUNT_REQUEST();
}

GuildListLayer* GuildMgr::guildListLayer() const {
    return listWindow_.get();
}

GuildApplyLayer* GuildMgr::guildApplyLayer() const {
    return applyWindow_.get();
}
