#include "guild/guild_mgr.h"

#include <algorithm>

#include "base/bytes.h"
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
constexpr int kRelationNameBase = 39;
constexpr int kEnemyDeclaredString = 756;
constexpr int kEnemyNameString = 41;
constexpr int kEnemyNoticeBase = 50150;

constexpr int kLowestClosedLevel = 24;
constexpr int kMessageCenterGuildKind = 1;
constexpr size_t kSearchBuffer = 512;
constexpr size_t kMostMarkedName = 511;

// Hint strings by result code.
struct Hint {
    int result;
    int string;
};
constexpr Hint kApplyHints[] = {{-1, 755}, {-3, 758}, {-4, 759}};
constexpr Hint kCreateHints[] = {{0, 751}, {-1, 760}, {-2, 761}, {-3, 762}, {-4, 763}, {-5, 766}};
constexpr Hint kInviteHints[] = {{1, 923}, {-1, 924}, {-2, 925}, {-3, 926}, {-4, 927}, {-5, 933}};
constexpr Hint kInviteAgreeHints[] = {{1, 928}, {-1, 929}, {-2, 930}, {-3, 931}, {-4, 932}};
constexpr Hint kPositionHints[] = {{-1, 2612}, {1, 2612}, {2, 2607}, {3, 2608},
                                   {4, 2612},  {5, 2612}, {6, 2612}, {7, 2612}};

// Shows the hint of `result`; false when the table has none.
template <size_t N>
bool showResult(const Hint (&hints)[N], int result) {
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
}

void GuildMgr::ClearBossHintData() {
    bossHints_.clear();
}

void GuildMgr::ClearOpenedSkillHintData() {
    openedSkillHints_.clear();
}

void GuildMgr::ClearAllyApplyHintData() {
    allyApplies_.clear();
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

// Replies: the guild list and applications.

int GuildMgr::handle_MSG_SC_GUILD_LIST_RESPONSE(const netMessage& message) {
    creationLevel_ = static_cast<int16_t>(message.param1());
    creationMoney_ = static_cast<uint32_t>(message.param2());
    if (message.body().size() > kMostGuildList) return kBadBody;
    ClearGuildListData();
    for (std::string_view record : base::readLeadingRecords(message.body()))
        guilds_.push_back(guild::parseGuildRow(record));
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
    markedNames_.clear();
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
    auto opened = guild::parseOpenGuild(message.text());
    if (!opened) return kBadBody;
    info_.name = std::move(opened->name);
    info_.master = std::move(opened->master);
    info_.isMaster = info_.master == PlayerPropertyMgr::Inst()->playerName();
    if (info_.isMaster) info_.position = kMaster;
    info_.notice = opened->notice.empty() ? std::string() : opened->notice.front();
    info_.introduction = opened->introduction.empty() ? std::string() : opened->introduction.front();
    enemies_ = std::move(opened->enemies);
    allies_ = std::move(opened->allies);
    CreateGuildInfoLayer();
    if (infoWindow_) {
        infoWindow_->UpdatePanelView(kInfoTab);
        infoWindow_->UpdatePanelView(kRelationsTab);
        infoWindow_->SetLayerTag(openTab_);
    }
    openTab_ = kInfoTab;
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_BUILD_INFO(const netMessage& message) {
    if (message.body().empty()) return kBadBody;
    guild::readBuildInfo(message.body(), info_);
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
    showHint(tr(shiftedId(kUpgradedString, -int64_t{message.recog()})));
    return kConsumed;
}

// Replies: members and applicants.

int GuildMgr::handle_MSG_SC_GUILD_MEMBER_RESPONSE(const netMessage& message) {
    ClearGuildMemberData();
    if (message.body().empty() || message.body().size() > kMostText) return kBadBody;
    members_ = guild::parseMembers(message.text());
    SortGuildMember();
    if (infoWindow_) infoWindow_->UpdatePanelView(kInfoTab);
    return kConsumed;
}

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
    const base::Fields fields = base::split(message.text(), '/', 5);
    invitations_.push_back({.guildName = fields.text(0),
                            .number1 = fields.number(1),
                            .text2 = fields.text(2),
                            .number2 = fields.number(3),
                            .number3 = fields.number(4)});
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
    if (message.recog() == kProposed) showHint(tr(kAllianceProposedString));
    if (message.recog() != kMade) return kConsumed;
    if (message.body().size() > kMostText) return kBadBody;
    const std::string name(message.text());
    setMarkedName(name);
    allies_.push_back(name);
    const auto row = std::ranges::find(guilds_, name, &GuildList::name);
    if (row != guilds_.end()) row->relation = kAlly;
    if (infoWindow_) infoWindow_->updateRelationMark(kAlly);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ALLIANCE_FAIL(const netMessage& message) {
    showHint(tr(shiftedId(kAllianceRefusedBase, -int64_t{message.recog()})));
    return kNotMine;
}

int GuildMgr::handle_MSG_SC_GUILD_CANCLE_ALLIANCE_SUCCESS(const netMessage& message) {
    if (message.body().size() > kMostText) return kBadBody;
    const int kind = message.recog();
    showHint(tr(kRelationEndedString, targetName_, tr(shiftedId(kRelationNameBase, kind))));
    const std::string name(message.text());
    setMarkedName(name);
    // Enemy entries carry their remaining seconds behind a "*".
    if (kind == kAlly) {
        const auto ally = std::ranges::find(allies_, name);
        if (ally != allies_.end()) allies_.erase(ally);
    }
    if (kind == kEnemy) {
        const auto enemy = std::ranges::find(enemies_, std::string_view(name), guild::enemyName);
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
    if (message.body().size() > kMostText) return kBadBody;
    const base::Fields parts = base::tokens(message.text(), "/", 2);
    const std::string shown = parts.text(1);
    if (allyApplies_.contains(shown)) return kConsumed;
    allyApplies_[shown] = {.shownName = shown, .replyName = parts.text(0)};
    MessageCenterMgr::Inst()->UpdateMessageCount(kMessageCenterGuildKind);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_ENEMY_RESPONSE(const netMessage& message) {
    if (message.body().size() > kMostEnemy) return kBadBody;
    const int result = message.recog();
    if (result >= 1 && result <= 3) return kNotMine;
    if (result == 0) showHint(tr(kEnemyDeclaredString, targetName_, tr(kEnemyNameString)));
    const std::string entry(message.text());
    const base::Fields parts = base::tokens(entry, "*", 2);
    if (parts.size() < 2) return kNotMine;
    const std::string name = parts.text(0);
    const auto old = std::ranges::find(enemies_, std::string_view(name), guild::enemyName);
    if (old != enemies_.end()) enemies_.erase(old);
    setMarkedName(name);
    enemies_.push_back(entry);
    const auto row = std::ranges::find(guilds_, name, &GuildList::name);
    if (row != guilds_.end()) row->relation = kEnemy;
    if (infoWindow_) infoWindow_->updateRelationMark(kEnemy);
    return kConsumed;
}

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
        std::vector<int>& drops = bossDrops_[static_cast<int>(bosses_.size())];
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
    const base::Fields parts = base::tokens(message.text(), "*", 30);
    if (parts[0] == "request") {
        donateOptions_.clear();
        for (size_t i = 1; i < parts.size(); ++i)
            donateOptions_.push_back(guild::parseDonateOption(parts[i]));
    } else if (parts[0] == "success") {
        const auto option = std::ranges::find(donateOptions_, parts.number(1), &GuildDonateOption::kind);
        if (option != donateOptions_.end()) --option->remainingTimes;
    } else if (parts[0] == "fail") {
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
    if (message.recog() != 1) return kConsumed;
    ClearGuildLogData();
    redrawTab(kLogTab);
    return kConsumed;
}
