// The player's guild and every guild request.
#pragma once

#include "common/kit/net_mgr.h"

class GuildMgr : public NetMgr {
public:
    struct GuildInfo {
        int funds = 0;
        int position = 0;  // the player's: 0 without a guild, 1 master, and the higher the lower
    };

    static GuildMgr* Inst();

    void UpdateLayerType(int tab);
    void UpdateMoney();
    const GuildInfo& guildInfo() const;
    void Send_MSG_CS_GUILD_INVITE_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_ALLIANCE_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_ENEMY_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_CHANGE_MASTER_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_SUB_MEMBER_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_CANCLE_ALLIANCE(std::string_view name, int relationKind);
    void Send_MSG_CS_GUILD_CHANGE_LV_REQUEST(std::string_view name, int position, int direction);
    void SetLayerType(int tab);
    void Send_MSG_OpenGuildLayer();
};
