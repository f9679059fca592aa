#include "guild/guild_mgr.h"

#include <algorithm>

#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_apply_layer.h"
#include "guild/guild_build_layer.h"
#include "guild/guild_create_layer.h"
#include "guild/guild_info_layer.h"
#include "guild/guild_list_layer.h"
#include "guild/guild_mission_panel.h"
#include "guild/guild_notice_layer.h"
#include "guild/guild_protocol.h"
#include "net/codec.h"
#include "shop/store/store_mgr.h"
#include "social/notices/message_center_mgr.h"
#include "world/player/player_property_mgr.h"

namespace {

enum MessageId {
    kJoinList = 197,
    kApplyAnswer = 198,
    kGuildList = 199,
    kOpenGuild = 753,
    kMemberList = 756,
    kExpelled = 759,
    kExpelRefused = 760,
    kCreateAnswer = 762,
    kApplyOther = 767,
    kAllianceMade = 768,
    kAllianceRefused = 769,
    kRelationEnded = 770,
    kRelationEndRefused = 771,
    kIntroduceAnswer = 829,
    kBuildInfo = 849,
    kMasterChanged = 878,
    kApplicantCount = 934,
    kAllianceProposal = 944,
    kJoinCondition = 945,
    kOpenGuildRequest = 1035,
    kMemberRequest = 1037,
    kAddMember = 1038,
    kSubMember = 1039,
    kNotice = 1040,
    kIntroduce = 1041,
    kAllianceRequest = 1044,
    kCancelRelation = 1045,
    kPlayerDeleted = 1046,
    kApplyResult = 1047,
    kIntroduceRequest = 1076,
    kApply = 1077,
    kListRequest = 1078,
    kJoinListRequest = 1079,
    kChangePosition = 1086,
    kEnemyRequest = 1087,
    kChangeMaster = 1089,
    kAllianceAgree = 1093,
    kCreate = 3072,
    kBossState = 3185,
    kEnemyAnswer = 3187,
    kOwnPosition = 3190,
    kApplyCountRequest = 3191,
    kInviteAnswer = 3193,
    kInvited = 3194,
    kInviteAgreeAnswer = 3195,
    kDonate = 5098,
    kDissolve = 5144,
    kBuffDescription = 5181,
    kBuffUpgrade = 5182,
    kBossList = 5183,
    kBossOpenMission = 5184,
    kBossOpened = 5185,
    kSearch = 5188,
    kQuickApply = 5189,
    kShowApplied = 5190,
    kBossStateRequest = 5194,
    kDonateResult = 5201,
    kBossHourSet = 5203,
    kOnlineCount = 5260,
    kBossSetTime = 5262,
    kInvite = 5264,
    kInviteAgree = 5265,
    kUpgrade = 5275,
    kLogRequest = 5276,
    kLogClean = 5279,
    kContribution = 6080,
    kRank = 6093,
    kUpgradeAnswer = 6105,
    kLog = 6106,
    kLogCleaned = 6109,
    kEnemyNotice = 6117,
};

constexpr int kLevelTooLowString = 50153;
constexpr int kNoNameString = 11;
constexpr int kCannotFoundString = 750;

constexpr int kLowestClosedLevel = 24;
constexpr size_t kSearchBuffer = 512;

}  // namespace

GuildMgr* GuildMgr::Inst() {
    return base::singleton<GuildMgr>();
}

GuildMgr::GuildMgr()
    : NetMgr({
          {kOpenGuild, &GuildMgr::handle_MSG_SC_OPEN_GUILDLAYER_RESPONSE},
          {kGuildList, &GuildMgr::handle_MSG_SC_GUILD_LIST_RESPONSE},
          {kCreateAnswer, &GuildMgr::handle_MSG_SC_GUILD_CREATE_RESPONSE},
          {kApplyAnswer, &GuildMgr::handle_MSG_SC_GUILD_APPLY_RESPONSE},
          {kApplyOther, &GuildMgr::handle_MSG_SC_GUILD_APPLY_OTHER},
          {kApplicantCount, &GuildMgr::handle_MSG_SC_GUILD_JOIN_LIST_COUNT},
          {kJoinList, &GuildMgr::handle_MSG_SC_GUILD_JOIN_LIST_RESPONSE},
          {kMemberList, &GuildMgr::handle_MSG_SC_GUILD_MEMBER_RESPONSE},
          {kExpelled, &GuildMgr::handle_MSG_SC_GUILD_SUB_MEMBER_SUCCESS},
          {kExpelRefused, &GuildMgr::handle_MSG_SC_GUILD_SUB_MEMBER_FAIL},
          {kAllianceMade, &GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_SUCCESS},
          {kAllianceRefused, &GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_FAIL},
          {kRelationEnded, &GuildMgr::handle_MSG_SC_GUILD_CANCLE_ALLIANCE_SUCCESS},
          {kRelationEndRefused, &GuildMgr::handle_MSG_SC_GUILD_CANCLE_ALLIANCE_FAIL},
          {kJoinCondition, &GuildMgr::handle_MSG_SC_GUILD_CONDITION},
          {kRank, &GuildMgr::handle_MSG_SC_GUILD_RANK_INFO},
          {kBuildInfo, &GuildMgr::handle_MSG_SC_GUILD_BUILD_INFO},
          {kContribution, &GuildMgr::handle_MSG_SC_GUILD_DONATE_INFO},
          {kChangePosition, &GuildMgr::handle_MSG_SC_GUILD_CHANGE_LV_RESPONSE},
          {kBuffDescription, &GuildMgr::handle_MSG_SC_GUILD_BUFF_DESCRIBE_RESPONSE},
          {kBuffUpgrade, &GuildMgr::handle_MSG_SC_GUILD_BUFF_UPGRADE_RESPONSE},
          {kBossList, &GuildMgr::handle_MSG_SC_GUILD_BOSS_LIST_RESPONSE},
          {kBossOpenMission, &GuildMgr::handle_MSG_SC_GUILD_BOSS_OPEN_MISSION_RESPONSE},
          {kBossOpened, &GuildMgr::handle_MSG_SC_GUILD_ENTER_OPENED_BOSS_MAP_NOTICE},
          {kIntroduceAnswer, &GuildMgr::handle_MSG_SC_GUILD_SHOW_INTRODUCE_RESPONSE},
          {kNotice, &GuildMgr::handle_MSG_CS_GUILD_NOTICE_RESPONSE},
          {kIntroduce, &GuildMgr::handle_MSG_CS_GUILD_INTRODUCE_RESPONSE},
          {kDissolve, &GuildMgr::handle_MSG_CS_GUILD_DISSOLVE_RESPONSE},
          {kBossState, &GuildMgr::handle_MSG_SC_GUILD_BOSS_STATE_RESPONSE},
          {kEnemyAnswer, &GuildMgr::handle_MSG_SC_GUILD_ENEMY_RESPONSE},
          {kAllianceProposal, &GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_OTHER_REQUEST},
          {kDonateResult, &GuildMgr::handle_MSG_SC_GUILD_DONATE_RESULT},
          {kPlayerDeleted, &GuildMgr::handle_MSG_SC_GUILD_SUB_PLAYER_DELETED},
          {kApplyResult, &GuildMgr::handle_MSG_SC_GUILD_APPLY_RESULT_RESPONSE},
          {kOwnPosition, &GuildMgr::handle_MSG_SC_GUILD_UPDATE_LV_SELF},
          {kBossHourSet, &GuildMgr::handle_MSG_CS_GUILD_BOSS_SET_TIME_RESPONSE},
          {kInviteAnswer, &GuildMgr::handle_MSG_SC_GUILD_SEND_INVITE_ENTER_GUILD_RESPONSE},
          {kInvited, &GuildMgr::handle_MSG_SC_GUILD_INVITE_ENTER_GUILD},
          {kInviteAgreeAnswer, &GuildMgr::handle_MSG_SC_GUILD_AGREE_INVITE_ENTER_GUILD_RESPONSE},
          {kUpgradeAnswer, &GuildMgr::handle_MSG_CS_GUILD_UPGRATE_RESPONSE},
          {kLog, &GuildMgr::handle_MSG_SC_GUILD_LOG_INFO_RESPONSE},
          {kLogCleaned, &GuildMgr::handle_MSG_CS_GUILD_LOG_CLEAN_RESPONSE},
          {kMasterChanged, &GuildMgr::handle_MSG_SC_GUILD_CHANGE_MASTER_RESPONSE},
          {kEnemyNotice, &GuildMgr::handle_MSG_SC_GUILD_ENEMY_SUCCESS_NOTICE},
      }) {}

GuildMgr::~GuildMgr() {
    Cleanup();
}

// Requests.

void GuildMgr::Send_MSG_OpenGuildLayer() {
    if (PlayerPropertyMgr::Inst()->GetSample()->level <= kLowestClosedLevel)
        return showHint(tr(kLevelTooLowString));
    SendMsg(kOpenGuildRequest);
}

void GuildMgr::Send_MSG_CS_GUILD_LIST_REQUEST() {
    SendMsg({.id = kListRequest, .param1 = listWindow_ && listWindow_->GetIsAuto() ? 1 : 0});
}

void GuildMgr::Send_MSG_CS_GUILD_RESEARCH_REQUEST(std::string_view encodedText) {
    if (encodedText.empty()) return;
    SendMsg({.id = kSearch, .param1 = listWindow_ && listWindow_->GetIsAuto() ? 1 : 0, .body = encodedText});
}

void GuildMgr::Send_MSG_CS_GUILD_SHOW_APPLIED_REQUEST() {
    SendMsg(kShowApplied);
}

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

void GuildMgr::Send_MSG_CS_GUILD_CREATE_REQUEST(std::string_view body, bool autoAccept) {
    if (body.empty()) return showHint(tr(kNoNameString));
    const PlayerPropertyMgr& player = *PlayerPropertyMgr::Inst();
    const auto money = static_cast<uint32_t>(player.bindGoldB());
    const auto ingots = static_cast<uint32_t>(player.GetSample()->ingots);
    if (player.GetSample()->level < creationLevel_ || (money < creationMoney_ && ingots < creationMoney_))
        return showHint(tr(kCannotFoundString));
    SendMsg({.id = kCreate, .recog = autoAccept ? 1 : 0, .body = body});
}

void GuildMgr::Send_MSG_CS_GUILD_NOTICE(std::string_view encodedText) {
    SendMsg({.id = kNotice, .body = encodedText});
}

void GuildMgr::Send_MSG_CS_GUILD_INTRODUCE(std::string_view encodedText) {
    SendMsg({.id = kIntroduce, .body = encodedText});
}

void GuildMgr::Send_MSG_CS_GUILD_MEMBER_REQUEST(int flag) {
    constexpr int kMembersAPage = 8;
    for (int page = 0; page <= info_.maxMembers / kMembersAPage; ++page)
        SendMsg({.id = kMemberRequest, .recog = flag, .param3 = page});
}

void GuildMgr::Send_MSG_CS_GUILD_ADD_MEMBER_REQUEST(std::string_view name, int answer) {
    SendMsg({.id = kAddMember, .recog = answer, .body = base::untilZero(name)});
}

void GuildMgr::Send_MSG_CS_GUILD_INVITE_REQUEST(std::string_view name) {
    SendMsg({.id = kInvite, .body = name});
}

void GuildMgr::Send_MSG_CS_GUILD_INVITE_ENTER_GUILD_AGREE(std::string_view guildName) {
    SendMsg({.id = kInviteAgree, .body = guildName});
}

void GuildMgr::Send_MSG_CS_GUILD_UPGRATE_REQUEST() {
    SendMsg(kUpgrade);
}

void GuildMgr::Send_MSG_CS_GUILD_LOG_REQUEST() {
    SendMsg(kLogRequest, logPage_++);
}

void GuildMgr::Send_MSG_CS_GUILD_LOG_CLEAN_REQUEST() {
    SendMsg(kLogClean);
}

void GuildMgr::Send_MSG_CS_GUILD_CHANGE_MASTER_REQUEST(std::string_view name) {
    SendMsg({.id = kChangeMaster, .body = name});
}

void GuildMgr::Send_MSG_CS_GUILD_BOSS_SET_TIME_REQUEST(int boss, int hour) {
    SendMsg(kBossSetTime, boss, hour);
}

void GuildMgr::Send_MSG_CS_GUILD_ONLINE_COUNT_REQUEST() {
    SendMsg(kOnlineCount);
}

void GuildMgr::Send_MSG_CS_GUILD_APPLY_COUNT_REQUEST() {
    SendMsg(kApplyCountRequest);
}

void GuildMgr::Send_MSG_CS_GUILD_DONATE(int kind, int amount) {
    SendMsg(kDonate, kind, amount);
}

void GuildMgr::Send_MSG_CS_GUILD_JOIN_LIST_REQUEST() {
    SendMsg(kJoinListRequest);
}

void GuildMgr::Send_MSG_CS_GUILD_SUB_MEMBER_REQUEST(std::string_view name) {
    SendMsg({.id = kSubMember, .body = name});
    pendingExpelName_ = name;
}

void GuildMgr::Send_MSG_CS_GUILD_ALLIANCE_REQUEST(std::string_view name) {
    SendMsg({.id = kAllianceRequest, .body = name});
}

void GuildMgr::Send_MSG_CS_GUILD_ALLIANCE_OTHER_REQUEST_AGREE(std::string_view replyName) {
    SendMsg({.id = kAllianceAgree, .body = replyName});
}

void GuildMgr::Send_MSG_CS_GUILD_ENEMY_REQUEST(std::string_view name) {
    SendMsg({.id = kEnemyRequest, .body = name});
    targetName_ = name;
}

void GuildMgr::Send_MSG_CS_GUILD_CANCLE_ALLIANCE(std::string_view name, int relationKind) {
    SendMsg({.id = kCancelRelation, .recog = relationKind, .body = name});
    targetName_ = name;
}

void GuildMgr::Send_MSG_CS_GUILD_CHANGE_LV_REQUEST(std::string_view name, int position, int direction) {
    SendMsg({.id = kChangePosition, .recog = position, .param1 = direction, .body = name});
}

void GuildMgr::Send_MSG_CS_GUILD_DISSOLVE_REQUEST(int kind) {
    SendMsg(kDissolve, kind);
}

void GuildMgr::Send_MSG_CS_GUILD_BOSS_LIST_REQUEST() {
    SendMsg(kBossList);
}

void GuildMgr::Send_MSG_CS_GUILD_BOSS_STATE_REQUEST() {
    SendMsg(kBossStateRequest);
}

void GuildMgr::Send_MSG_SC_GUILD_ENTER_OPENED_BOSS_MAP_REQUEST(int boss) {
    SendMsg(kBossOpened, boss);
}

void GuildMgr::SearchList(std::string_view text) {
    ClearGuildListData();
    if (text.empty()) return Send_MSG_CS_GUILD_LIST_REQUEST();
    std::string encoded = Encode6BitBuf(text);
    if (encoded.size() >= kSearchBuffer) encoded.resize(kSearchBuffer - 1);
    Send_MSG_CS_GUILD_RESEARCH_REQUEST(encoded);
}

// Lists.

void GuildMgr::ClearGuildListData() {
    guilds_.clear();
}

void GuildMgr::ClearGuildMemberData() {
    members_.clear();
}

void GuildMgr::ClearGuildApply() {
    applicants_.clear();
}

void GuildMgr::ClearGuildLogData() {
    log_.clear();
}

void GuildMgr::ClearGuildInviteData() {
    invitations_.clear();
    MessageCenterMgr::Inst()->UpdateMessageCount();
}

void GuildMgr::RemoveGuildInviteName(std::string_view guildName) {
    const auto invitation = std::ranges::find(invitations_, guildName, &GuildInviteInfo::guildName);
    if (invitation != invitations_.end()) invitations_.erase(invitation);
}

void GuildMgr::removeBossHintItem(int bossIndex) {
    bossHints_.erase(bossIndex);
}

void GuildMgr::removeOpenedSkillHintItem(int skillIndex) {
    openedSkillHints_.erase(skillIndex);
}

void GuildMgr::removeAllyApplyHintItem(std::string_view shownName) {
    allyApplies_.erase(std::string(shownName));
    std::erase(allyApplyOrder_, shownName);
}

void GuildMgr::ClearBossHintData() {
    bossHints_.clear();
}

void GuildMgr::ClearOpenedSkillHintData() {
    openedSkillHints_.clear();
}

void GuildMgr::ClearAllyApplyHintData() {
    allyApplies_.clear();
    allyApplyOrder_.clear();
}

void GuildMgr::Cleanup() {
    ClearBossHintData();
    ClearAllyApplyHintData();
    ClearOpenedSkillHintData();
    ClearGuildApply();
    ClearGuildListData();
    ClearGuildMemberData();
}

// Windows.

GuildListLayer* GuildMgr::CreateGuildListLayer() {
    return listWindow_.open(UILayerType::GuildList, [this] { CloseGuildListLayer(); });
}

void GuildMgr::UpdateGuildListView() {
    if (infoWindow_) return infoWindow_->UpdatePanelView(kRelationsTab);
    if (listWindow_) return listWindow_->UpdateGuildListLayer();
    CreateGuildListLayer();
}

void GuildMgr::CreateGuildCreateLayer() {
    if (GuildCreateLayer* window = createWindow_.openIn(*UINode::Inst(), 3)) window->setVisible(true);
}

void GuildMgr::CloseGuildCreateLayer(bool remove) {
    if (remove) return createWindow_.close();
    if (createWindow_) createWindow_->setVisible(false);
}

void GuildMgr::CloseGuildListLayer() {
    CloseGuildCreateLayer(true);
    listWindow_.close();
}

void GuildMgr::CreateGuildInfoLayer() {
    if (listWindow_) {
        LoadingMgr::Inst()->DidLoading();
        CloseGuildListLayer();
    }
    infoWindow_.open(UILayerType::GuildInfo, [this] { CloseGuildInfoLayer(); });
    StoreMgr::Inst()->RequestGuildStoreData();
}

void GuildMgr::CloseGuildInfoLayer() {
    CloseGuildNoticeLayer(true);
    CloseGuildSetTimeLayer(true);
    infoWindow_.close();
}

void GuildMgr::CreateGuildApplyLayer() {
    if (GuildApplyLayer* window = applyWindow_.openIn(*UINode::Inst(), 3)) window->setVisible(true);
}

void GuildMgr::CloseGuildApplyLayer(bool remove) {
    if (!applyWindow_) return;
    if (remove)
        applyWindow_.close();
    else
        applyWindow_->setVisible(false);
    Send_MSG_CS_GUILD_MEMBER_REQUEST(0);
    Send_MSG_CS_GUILD_APPLY_COUNT_REQUEST();
}

GuildListLayer* GuildMgr::guildListLayer() const {
    return listWindow_.get();
}

GuildInfoLayer* GuildMgr::guildInfoLayer() const {
    return infoWindow_.get();
}

GuildApplyLayer* GuildMgr::guildApplyLayer() const {
    return applyWindow_.get();
}

// The guild window.

void GuildMgr::SetLayerType(int tab) {
    openTab_ = tab;
}

void GuildMgr::SetInfoPanelBtnFunc(int value) {
    infoPanelAction_ = value;
}

void GuildMgr::UpdateLayerType(int tab) {
    if (infoWindow_.isShown()) infoWindow_->UpdatePanelView(tab);
}

void GuildMgr::UpdateMoney() {
    if (infoWindow_.isShown()) infoWindow_->UpdateMoney();
}

void GuildMgr::updateDisolveState() {
    if (infoWindow_.isShown()) infoWindow_->updateDisolveState();
}

void GuildMgr::SortGuildMember() {
    guild::sortMembers(members_);
}

void GuildMgr::redrawTab(int tab) {
    if (infoWindow_.isShown()) infoWindow_->UpdatePanelView(tab);
}

void GuildMgr::redrawCurrentTab() {
    if (infoWindow_) infoWindow_->UpdatePanelView(infoWindow_->currentTab());
}

void GuildMgr::setMarkedName(std::string name) {
    markedNames_.assign(1, std::move(name));
}

// The notice editor, the building window and the boss-hour picker.

GuildNoticeLayer* GuildMgr::CreateGuildNoticeLayer(int mode) {
    if (noticeWindow_) {
        CloseGuildNoticeLayer(true);
        return nullptr;
    }
    return noticeWindow_.openIn(*UINode::Inst(), 3, mode);
}

void GuildMgr::CloseGuildNoticeLayer(bool remove) {
    if (remove) return noticeWindow_.close();
    if (noticeWindow_) noticeWindow_->setVisible(false);
}

void GuildMgr::CreateGuildBuildLayer() {
    buildWindow_.openIn(*UINode::Inst(), 3);
    Send_MSG_CS_GUILD_DONATE(1, 0);
}

void GuildMgr::CloseGuildBuildLayer(bool remove) {
    if (remove) return buildWindow_.close();
    if (buildWindow_) buildWindow_->setVisible(false);
}

void GuildMgr::CreateGuildSetTimeLayer(int boss, int hour) {
    // A second call keeps the open picker's boss and hour.
    if (GuildSetTimeLayer* picker = setTimeWindow_.openIn(*UINode::Inst(), 3, boss, hour))
        picker->setVisible(true);
}

void GuildMgr::CloseGuildSetTimeLayer(bool remove) {
    if (remove) return setTimeWindow_.close();
    if (setTimeWindow_) setTimeWindow_->setVisible(false);
}

GuildNoticeLayer* GuildMgr::guildNoticeLayer() const {
    return noticeWindow_.get();
}

GuildBuildLayer* GuildMgr::guildBuildLayer() const {
    return buildWindow_.get();
}

GuildSetTimeLayer* GuildMgr::guildSetTimeLayer() const {
    return setTimeWindow_.get();
}
