// The guild manager's core: the routing of the server's guild messages, the opening of the own guild, and the
// guild window. The other guild_*_mgr files hold the requests and replies of one topic each.
#include "guild/guild_mgr.h"

#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "engine/time/clock.h"
#include "guild/guild_info_layer.h"
#include "guild/guild_protocol.h"
#include "shop/store/store_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace guild;

namespace {

constexpr int kLevelTooLowString = 50153;
// The highest level still refused, since the test below is <=: level 24 gets the hint, and level
// 25 is the first whose request goes out.
constexpr int kLowestClosedLevel = 24;

}  // namespace

GuildMgr* GuildMgr::Inst() {
    return base::singleton<GuildMgr>();
}

// The table given to NetMgr pairs a message id with a member function, which takes the message and
// returns an int such as kConsumed or kBadBody. A new reply needs a line here besides its
// declaration in the class.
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
    // Checked before sending, so a player of too low a level sees the hint at once and no request
    // leaves. The window itself opens only with the reply, in
    // handle_MSG_SC_OPEN_GUILDLAYER_RESPONSE().
    if (PlayerPropertyMgr::Inst()->GetSample()->level <= kLowestClosedLevel)
        return showHint(tr(kLevelTooLowString));
    SendMsg(kOpenGuildRequest);
}

void GuildMgr::Send_MSG_CS_GUILD_ONLINE_COUNT_REQUEST() {
    SendMsg(kOnlineCount);
}

// Replies.

int GuildMgr::handle_MSG_SC_OPEN_GUILDLAYER_RESPONSE(const netMessage& message) {
    // The text and its parsing are both checked before the first record changes, so a body that
    // fails either test leaves the known guild as it was.
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero);
    if (!text) return kBadBody;
    auto opened = guild::parseOpenGuild(*text);
    if (!opened) return kBadBody;
    info_.name = std::move(opened->name);
    info_.master = std::move(opened->master);
    // Mastership is worked out by comparing names, so info_.master must be set first. Only a
    // master's position follows from it; for anyone else the position already held stays.
    info_.isMaster = info_.master == PlayerPropertyMgr::Inst()->playerName();
    if (info_.isMaster) info_.position = kMaster;
    // The parser returns the notice and the introduction as lists, of which the first entry
    // counts. An empty list clears the old text instead of keeping it.
    info_.notice = opened->notice.empty() ? std::string() : opened->notice.front();
    info_.introduction = opened->introduction.empty() ? std::string() : opened->introduction.front();
    enemies_ = std::move(opened->enemies);
    // The seconds left are true only at the moment of this message, so the time is noted beside
    // them for secondsLeftNow() to reckon from.
    for (GuildEnemy& enemy : enemies_) enemy.toldAt = engine::clock::milliseconds();
    allies_ = std::move(opened->allies);
    // The window opens after the records are filled, so that what it draws comes from this
    // message.
    CreateGuildInfoLayer();
    if (infoWindow_) {
        infoWindow_->UpdatePanelView(kInfoTab);
        infoWindow_->UpdatePanelView(kRelationsTab);
        infoWindow_->SetLayerTag(openTab_);
    }
    // A tab chosen with SetLayerType() serves one opening. For example, SetLayerType(kBossTab)
    // before the reply opens the window at tab 2, and the next opening starts at tab 0 again
    // unless another choice is made.
    openTab_ = kInfoTab;
    return kConsumed;
}

// Records.

void GuildMgr::Cleanup() {
    // The destructor runs this too, before any member is destroyed, so the helpers still find the
    // records and the window slots intact.
    ClearBossHintData();
    ClearAllyApplyHintData();
    ClearOpenedSkillHintData();
    ClearGuildApply();
    ClearGuildListData();
    ClearGuildMemberData();
}

// The guild window.

void GuildMgr::CreateGuildInfoLayer() {
    // The guild list gives way to the guild window. Without a list window there is nothing to
    // replace, and LoadingMgr isn't told either.
    if (listWindow_) {
        LoadingMgr::Inst()->DidLoading();
        CloseGuildListLayer();
    }
    // The slot's callback goes through CloseGuildInfoLayer() rather than closing the slot
    // directly, so the notice editor and the hour picker go with the window.
    infoWindow_.open(UILayerType::GuildInfo, [this] { CloseGuildInfoLayer(); });
    StoreMgr::Inst()->RequestGuildStoreData();
}

void GuildMgr::CloseGuildInfoLayer() {
    // The two smaller windows belong to the guild window's pages and are closed first; closing the
    // slot alone would not ask them to go.
    CloseGuildNoticeLayer(true);
    CloseGuildSetTimeLayer(true);
    infoWindow_.close();
}

GuildInfoLayer* GuildMgr::guildInfoLayer() const {
    return infoWindow_.get();
}

// Only remembers the tab for the next reply that opens the guild. A window already showing doesn't
// change; UpdateLayerType() redraws a tab there.
void GuildMgr::SetLayerType(int tab) {
    openTab_ = tab;
}

// The value stays until another is set or resetInfoPanelBtnFunc() puts 0 back.
void GuildMgr::SetInfoPanelBtnFunc(int value) {
    infoPanelAction_ = value;
}

// Does nothing while the window isn't shown, and leaves openTab_ alone, so the call isn't made up
// for at the next opening.
void GuildMgr::UpdateLayerType(int tab) {
    if (infoWindow_.isShown()) infoWindow_->UpdatePanelView(tab);
}

void GuildMgr::UpdateMoney() {
    if (infoWindow_.isShown()) infoWindow_->UpdateMoney();
}

void GuildMgr::updateDisolveState() {
    if (infoWindow_.isShown()) infoWindow_->updateDisolveState();
}

void GuildMgr::redrawTab(int tab) {
    if (infoWindow_.isShown()) infoWindow_->UpdatePanelView(tab);
}

// Asks the window which tab is in view, because openTab_ is back at kInfoTab once the window has
// opened.
void GuildMgr::redrawCurrentTab() {
    if (infoWindow_) infoWindow_->UpdatePanelView(infoWindow_->currentTab());
}
