#include "guild/guild_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

GuildMgr* GuildMgr::Inst() {
    return base::singleton<GuildMgr>();
}

void GuildMgr::UpdateMoney() {
    NOT_BUILT();
}

const GuildMgr::GuildInfo& GuildMgr::guildInfo() const {
    NOT_BUILT();
    static const GuildInfo none;
    return none;
}

void GuildMgr::Send_MSG_CS_GUILD_INVITE_REQUEST(std::string_view) {
    NOT_BUILT();
}

void GuildMgr::Send_MSG_CS_GUILD_ALLIANCE_REQUEST(std::string_view) {
    NOT_BUILT();
}

void GuildMgr::Send_MSG_CS_GUILD_ENEMY_REQUEST(std::string_view) {
    NOT_BUILT();
}

void GuildMgr::Send_MSG_CS_GUILD_CHANGE_MASTER_REQUEST(std::string_view) {
    NOT_BUILT();
}

void GuildMgr::Send_MSG_CS_GUILD_SUB_MEMBER_REQUEST(std::string_view) {
    NOT_BUILT();
}

void GuildMgr::Send_MSG_CS_GUILD_CANCLE_ALLIANCE(std::string_view, int) {
    NOT_BUILT();
}

void GuildMgr::Send_MSG_CS_GUILD_CHANGE_LV_REQUEST(std::string_view, int, int) {
    NOT_BUILT();
}

void GuildMgr::SetLayerType(int) {
    NOT_BUILT();
}

void GuildMgr::Send_MSG_OpenGuildLayer() {
    NOT_BUILT();
    showUnavailable();
}

void GuildMgr::UpdateLayerType(int) {
    NOT_BUILT();
}
