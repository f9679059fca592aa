// The player's guild and every guild request: what the server has said about guilds, and the guild windows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class GuildApplyLayer;
class GuildBuildLayer;
class GuildCreateLayer;
class GuildInfoLayer;
class GuildListLayer;
class GuildNoticeLayer;
class GuildSetTimeLayer;

// A player who asked to join the own guild.
struct GuildApplicant {
    std::string name;
    int job = 0;
    int level = 0;
    int fightPower = 0;
};

// An invitation into another guild, until it is answered.
struct GuildInviteInfo {
    std::string guildName;
    int number1 = 0;
    std::string text2;
    int number2 = 0;
    int number3 = 0;
};

// A guild at enmity with the own one, and the seconds the enmity has left.
struct GuildEnemy {
    std::string name;
    int secondsLeft = 0;  // as the server told them; never below 0
    int64_t toldAt = 0;   // when they were told, in milliseconds of the game's clock

    // What the enmity has left now.
    int secondsLeftNow() const;

    // The same name and seconds, whenever they were told.
    bool operator==(const GuildEnemy& other) const {
        return name == other.name && secondsLeft == other.secondsLeft;
    }
};

// One way to donate to the guild.
struct GuildDonateOption {
    int kind = 0;      // the donate button's tag and the request's Recog
    int currency = 0;  // 1 gold coins, 2 ingots
    int amounts[3] = {};
    int remainingTimes = 0;
};

class GuildMgr : public NetMgr {
public:
    enum Tab { kInfoTab = 0, kRelationsTab = 1, kBossTab = 2, kStoreTab = 3, kLogTab = 4, kTabCount = 5 };
    enum Relation { kNoRelation = 0, kAlly = 1, kEnemy = 2 };
    static constexpr int kMaster = 1;
    // Invitations, alliance proposals and the notices of opened bosses each keep the newest of at most this
    // many. Any guild may send the first two, a message each, and a notice may name any boss; the player
    // answers them one at a time from the notice center, so fifty is more than anyone works through, while a
    // stream of them under ever new names holds no more.
    static constexpr size_t kMostPending = 50;

    // The own guild.
    struct GuildInfo {
        bool isMaster = false;
        bool joinConditionFlag = false;
        std::string name;
        std::string master;
        std::string notice;        // for members
        std::string introduction;  // for outsiders
        int level = 0;
        int rank = 0;
        int joinConditionValue = 0;
        int maxMembers = 0;
        int unnamedShort = 0;  // the server's, shown nowhere
        int memberCount = 0;
        int unnamedInt = 0;  // the server's, never sent
        int upgradeProgress = 0;
        int progressNeeded = 0;  // -1 at the highest level
        int contribution = 0;    // the player's
        int funds = 0;           // the guild's, to spend
        int position = 0;        // the player's: 0 without a guild, 1 master, and the higher the lower
        bool dissolving = false;
        int dissolveCountdown = 0;  // seconds
        int applicantCount = 0;
        int fundsNeeded = 0;  // for the next level
    };

    // A row of the guild list.
    struct GuildList {
        std::string name;
        std::string master;
        int level = 0;
        int memberCount = 0;
        int memberLimit = 0;
        int relation = kNoRelation;
        bool applied = false;
    };

    struct GuildMember {
        std::string title;
        std::string name;
        int first = 0;
        int job = 0;
        int position = 0;
        int level = 0;
        int fourth = 0;  // the last column, and the order of those offline
        int online = 0;
        int fifth = 0;  // the third column
    };

    // An alliance that another guild proposes.
    struct AllyApply {
        std::string shownName;
        std::string replyName;  // what accepting sends back
    };

    // A guild boss, read from the 416 bytes that the server sends of it.
    struct OneBossData {
        static constexpr size_t kSize = 416;

        int number = 0;  // 1-based
        std::string name;
        int level = 0;
        int figureId = 0;
        int requiredGuildLevel = 0;
        int openingHour = 0;  // 0 to 255, as its byte holds it
        int secondsLeft = 0;  // while open, as the server told them; never below 0
        int64_t toldAt = 0;   // when they were told, in milliseconds of the game's clock
        int state = 0;
        std::string description;
        std::string dropText;  // the drop ids, cut at "#"

        // What is left now of the seconds that the boss stays open.
        int secondsLeftNow() const;
    };

    using LogEntry = std::vector<std::string>;

    static GuildMgr* Inst();
    GuildMgr();
    ~GuildMgr() override;

    std::string getCurTargetName() const { return targetName_; }
    void setCurTargetName(std::string name) { targetName_ = std::move(name); }

    // Records.
    const GuildInfo& guildInfo() const { return info_; }
    int creationLevel() const { return creationLevel_; }
    uint32_t creationMoney() const { return creationMoney_; }
    const std::vector<GuildList>& guildList() const { return guilds_; }
    const std::vector<std::string>& markedGuildNames() const { return markedNames_; }
    const std::vector<GuildMember>& members() const { return members_; }
    const std::vector<GuildApplicant>& applicants() const { return applicants_; }
    const std::vector<GuildInviteInfo>& guildInvites() const { return invitations_; }
    const std::vector<std::string>& allies() const { return allies_; }
    const std::vector<GuildEnemy>& enemies() const { return enemies_; }
    const std::vector<OneBossData>& bosses() const { return bosses_; }
    const std::map<int, std::vector<int>>& bossDrops() const { return bossDrops_; }
    const std::string& buffBlock() const { return buffBlock_; }
    const std::map<int, std::string>& openedSkillHints() const { return openedSkillHints_; }
    const std::map<std::string, AllyApply>& allyApplies() const { return allyApplies_; }
    const std::map<int, int>& bossHints() const { return bossHints_; }
    const std::vector<GuildDonateOption>& donateOptions() const { return donateOptions_; }
    const std::vector<LogEntry>& logEntries() const { return log_; }
    int logPage() const { return logPage_; }
    void setLogPage(int page) { logPage_ = page; }
    int infoPanelBtnFunc() const { return infoPanelAction_; }

    // Requests.
    void Send_MSG_OpenGuildLayer();
    void Send_MSG_CS_GUILD_LIST_REQUEST();
    void Send_MSG_CS_GUILD_RESEARCH_REQUEST(std::string_view encodedText);
    void Send_MSG_CS_GUILD_SHOW_APPLIED_REQUEST();
    void Send_MSG_CS_GUILD_APPLY_REQUEST(std::string_view guildName);
    void Send_MSG_CS_GUILD_QUICK_APPLY_REQUEST();
    void Send_MSG_CS_GUILD_SHOW_INTRODUCE_REQUEST(std::string_view guildName);
    // The body is the name with its ending zero byte.
    void Send_MSG_CS_GUILD_CREATE_REQUEST(std::string_view body, bool autoAccept);
    void Send_MSG_CS_GUILD_NOTICE(std::string_view encodedText);
    void Send_MSG_CS_GUILD_INTRODUCE(std::string_view encodedText);
    void Send_MSG_CS_GUILD_MEMBER_REQUEST(int flag = 0);
    // Answer 0 or 1 for an applicant, 2 to leave with the player's own name.
    void Send_MSG_CS_GUILD_ADD_MEMBER_REQUEST(std::string_view name, int answer);
    void Send_MSG_CS_GUILD_INVITE_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_INVITE_ENTER_GUILD_AGREE(std::string_view guildName);
    void Send_MSG_CS_GUILD_UPGRATE_REQUEST();
    void Send_MSG_CS_GUILD_LOG_REQUEST();
    void Send_MSG_CS_GUILD_LOG_CLEAN_REQUEST();
    void Send_MSG_CS_GUILD_CHANGE_MASTER_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_BOSS_SET_TIME_REQUEST(int boss, int hour);
    void Send_MSG_CS_GUILD_ONLINE_COUNT_REQUEST();
    void Send_MSG_CS_GUILD_APPLY_COUNT_REQUEST();
    void Send_MSG_CS_GUILD_DONATE(int kind, int amount);
    void Send_MSG_CS_GUILD_JOIN_LIST_REQUEST();
    void Send_MSG_CS_GUILD_SUB_MEMBER_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_ALLIANCE_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_ALLIANCE_OTHER_REQUEST_AGREE(std::string_view replyName);
    void Send_MSG_CS_GUILD_ENEMY_REQUEST(std::string_view name);
    void Send_MSG_CS_GUILD_CANCLE_ALLIANCE(std::string_view name, int relationKind);
    void Send_MSG_CS_GUILD_CHANGE_LV_REQUEST(std::string_view name, int position, int direction);
    void Send_MSG_CS_GUILD_DISSOLVE_REQUEST(int kind);
    void Send_MSG_CS_GUILD_BOSS_LIST_REQUEST();
    void Send_MSG_CS_GUILD_BOSS_STATE_REQUEST();
    void Send_MSG_SC_GUILD_ENTER_OPENED_BOSS_MAP_REQUEST(int boss);

    // Empties the list and asks for the guilds whose names hold the text, or for all of them.
    void SearchList(std::string_view text);

    // Lists and the notice centre's entries.
    void ClearGuildListData();
    void ClearGuildMemberData();
    void ClearGuildApply();
    void ClearGuildLogData();
    void ClearGuildInviteData();
    void RemoveGuildInviteName(std::string_view guildName);
    void removeBossHintItem(int bossIndex);
    void removeOpenedSkillHintItem(int skillIndex);
    void removeAllyApplyHintItem(std::string_view shownName);
    void ClearBossHintData();
    void ClearOpenedSkillHintData();
    void ClearAllyApplyHintData();
    void Cleanup();

    // Windows.
    GuildListLayer* CreateGuildListLayer();
    void UpdateGuildListView();
    void CreateGuildCreateLayer();
    void CloseGuildCreateLayer(bool remove);
    void CloseGuildListLayer();
    void CreateGuildInfoLayer();
    void CloseGuildInfoLayer();
    void CreateGuildApplyLayer();
    void CloseGuildApplyLayer(bool remove);
    GuildListLayer* guildListLayer() const;
    GuildInfoLayer* guildInfoLayer() const;
    GuildApplyLayer* guildApplyLayer() const;

    // The guild window.
    void SetLayerType(int tab);
    void SetInfoPanelBtnFunc(int value);
    void resetInfoPanelBtnFunc() { infoPanelAction_ = 0; }
    void UpdateLayerType(int tab);
    void UpdateMoney();
    void updateDisolveState();
    void SortGuildMember();

    // The notice editor, the building window and the boss-hour picker.
    // Closes the editor when it is open, else opens it for the mode (1 notice, 2 introduction).
    GuildNoticeLayer* CreateGuildNoticeLayer(int mode);
    void CloseGuildNoticeLayer(bool remove);
    void CreateGuildBuildLayer();
    void CloseGuildBuildLayer(bool remove);
    void CreateGuildSetTimeLayer(int boss, int hour);
    void CloseGuildSetTimeLayer(bool remove);
    GuildNoticeLayer* guildNoticeLayer() const;
    GuildBuildLayer* guildBuildLayer() const;
    GuildSetTimeLayer* guildSetTimeLayer() const;

private:
    // The notice centre's kind for guild entries.
    static constexpr int kMessageCenterGuildKind = 1;

    int handle_MSG_SC_GUILD_JOIN_LIST_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_APPLY_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_LIST_RESPONSE(const netMessage& message);
    int handle_MSG_SC_OPEN_GUILDLAYER_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_MEMBER_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_SUB_MEMBER_SUCCESS(const netMessage& message);
    int handle_MSG_SC_GUILD_SUB_MEMBER_FAIL(const netMessage& message);
    int handle_MSG_SC_GUILD_CREATE_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_APPLY_OTHER(const netMessage& message);
    int handle_MSG_SC_GUILD_ALLIANCE_SUCCESS(const netMessage& message);
    int handle_MSG_SC_GUILD_ALLIANCE_FAIL(const netMessage& message);
    int handle_MSG_SC_GUILD_CANCLE_ALLIANCE_SUCCESS(const netMessage& message);
    int handle_MSG_SC_GUILD_CANCLE_ALLIANCE_FAIL(const netMessage& message);
    int handle_MSG_SC_GUILD_SHOW_INTRODUCE_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_BUILD_INFO(const netMessage& message);
    int handle_MSG_SC_GUILD_CHANGE_MASTER_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_JOIN_LIST_COUNT(const netMessage& message);
    int handle_MSG_SC_GUILD_ALLIANCE_OTHER_REQUEST(const netMessage& message);
    int handle_MSG_SC_GUILD_CONDITION(const netMessage& message);
    int handle_MSG_CS_GUILD_NOTICE_RESPONSE(const netMessage& message);
    int handle_MSG_CS_GUILD_INTRODUCE_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_SUB_PLAYER_DELETED(const netMessage& message);
    int handle_MSG_SC_GUILD_APPLY_RESULT_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_CHANGE_LV_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_BOSS_STATE_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_ENEMY_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_UPDATE_LV_SELF(const netMessage& message);
    int handle_MSG_SC_GUILD_SEND_INVITE_ENTER_GUILD_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_INVITE_ENTER_GUILD(const netMessage& message);
    int handle_MSG_SC_GUILD_AGREE_INVITE_ENTER_GUILD_RESPONSE(const netMessage& message);
    int handle_MSG_CS_GUILD_DISSOLVE_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_BUFF_DESCRIBE_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_BUFF_UPGRADE_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_BOSS_LIST_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_BOSS_OPEN_MISSION_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_ENTER_OPENED_BOSS_MAP_NOTICE(const netMessage& message);
    int handle_MSG_SC_GUILD_DONATE_RESULT(const netMessage& message);
    int handle_MSG_CS_GUILD_BOSS_SET_TIME_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_DONATE_INFO(const netMessage& message);
    int handle_MSG_SC_GUILD_RANK_INFO(const netMessage& message);
    int handle_MSG_CS_GUILD_UPGRATE_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_LOG_INFO_RESPONSE(const netMessage& message);
    int handle_MSG_CS_GUILD_LOG_CLEAN_RESPONSE(const netMessage& message);
    int handle_MSG_SC_GUILD_ENEMY_SUCCESS_NOTICE(const netMessage& message);

    // Redraws a tab of the guild window while that tab's page shows.
    void redrawTab(int tab);
    void redrawCurrentTab();
    void setMarkedName(std::string name);

    // Enters `key`, new to `entries`, as the newest in `order`; beyond kMostPending the oldest goes.
    template <class Entries>
    static void keepNewest(Entries& entries, std::vector<typename Entries::key_type>& order,
                           const typename Entries::key_type& key) {
        order.push_back(key);
        if (order.size() <= kMostPending) return;
        entries.erase(order.front());
        order.erase(order.begin());
    }

    std::string targetName_;
    std::string pendingExpelName_;
    int creationLevel_ = 0;
    uint32_t creationMoney_ = 0;
    GuildInfo info_;
    std::vector<GuildList> guilds_;
    std::vector<std::string> markedNames_;
    std::vector<GuildMember> members_;
    std::vector<GuildApplicant> applicants_;
    std::vector<GuildInviteInfo> invitations_;
    std::vector<std::string> allies_;
    std::vector<GuildEnemy> enemies_;
    std::vector<OneBossData> bosses_;
    std::map<int, std::vector<int>> bossDrops_;
    WindowSlot<GuildListLayer> listWindow_;
    WindowSlot<GuildCreateLayer> createWindow_;
    WindowSlot<GuildInfoLayer> infoWindow_;
    WindowSlot<GuildApplyLayer> applyWindow_;
    WindowSlot<GuildNoticeLayer> noticeWindow_;
    WindowSlot<GuildBuildLayer> buildWindow_;
    WindowSlot<GuildSetTimeLayer> setTimeWindow_;
    std::string buffBlock_ = std::string(64, '\0');
    std::map<int, std::string> openedSkillHints_;
    std::map<std::string, AllyApply> allyApplies_;
    std::vector<std::string> allyApplyOrder_;  // the shown names of the proposals, oldest first
    std::map<int, int> bossHints_;
    std::vector<int> bossHintOrder_;  // the bosses of the notices, oldest first
    std::vector<GuildDonateOption> donateOptions_;
    std::vector<LogEntry> log_;
    int logPage_ = 0;
    int openTab_ = kInfoTab;
    int infoPanelAction_ = 0;
};
