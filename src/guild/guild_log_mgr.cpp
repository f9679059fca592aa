// The guild log, and the notice and introduction that the master writes.
#include "guild/guild_info_layer.h"
#include "guild/guild_mgr.h"
#include "guild/guild_notice_layer.h"
#include "guild/guild_protocol.h"

using namespace guild;

// Requests.

void GuildMgr::Send_MSG_CS_GUILD_LOG_REQUEST() {
    // Sends the current page and then moves on: with logPage_ at 3 this asks for page 3 and the
    // next call for page 4.
    SendMsg(kLogRequest, logPage_++);
}

void GuildMgr::Send_MSG_CS_GUILD_LOG_CLEAN_REQUEST() {
    SendMsg(kLogClean);
}

// Expects text that the caller has already encoded; nothing is stored until the reply brings the
// notice back.
void GuildMgr::Send_MSG_CS_GUILD_NOTICE(std::string_view encodedText) {
    SendMsg({.id = kNotice, .body = encodedText});
}

void GuildMgr::Send_MSG_CS_GUILD_INTRODUCE(std::string_view encodedText) {
    SendMsg({.id = kIntroduce, .body = encodedText});
}

// Replies.

int GuildMgr::handle_MSG_SC_GUILD_LOG_INFO_RESPONSE(const netMessage& message) {
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    // The entries of a reply replace the stored log; they are not added to it.
    log_ = guild::parseLog(*text);
    redrawTab(kLogTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_LOG_CLEAN_RESPONSE(const netMessage& message) {
    // Only 1 confirms the cleaning. On other results the log stays as it was and nothing is shown.
    if (message.recog() != 1) return kConsumed;
    ClearGuildLogData();
    redrawTab(kLogTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_NOTICE_RESPONSE(const netMessage& message) {
    if (message.body().empty()) return kNotMine;
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero);
    if (!text) return kBadBody;
    // Stored before the redraw, since the info tab reads the notice from info_. An empty or
    // refused body leaves the old notice alone.
    info_.notice = *text;
    if (infoWindow_) infoWindow_->UpdatePanelView(kInfoTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_INTRODUCE_RESPONSE(const netMessage& message) {
    if (message.body().empty()) return kNotMine;
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero);
    if (!text) return kBadBody;
    // Only stored; no tab is redrawn for it.
    info_.introduction = *text;
    return kConsumed;
}

// The log and the notice editor.

void GuildMgr::ClearGuildLogData() {
    log_.clear();
}

// Works as a switch: a call while the editor is open closes it and returns null, so a caller must
// be ready for null.
GuildNoticeLayer* GuildMgr::CreateGuildNoticeLayer(int mode) {
    if (noticeWindow_) {
        CloseGuildNoticeLayer(true);
        return nullptr;
    }
    return noticeWindow_.openIn(*UINode::Inst(), 3, mode);
}

void GuildMgr::CloseGuildNoticeLayer(bool remove) {
    remove ? noticeWindow_.close() : noticeWindow_.hide();
}

GuildNoticeLayer* GuildMgr::guildNoticeLayer() const {
    return noticeWindow_.get();
}
