/*
 * Keeps the main player's values as the server reports them and spreads changes to the panels, the
 * gain messages and the host. The constructor ties message numbers to handlers; a handler
 * typically checks the body, stores the values, then shows gains and refreshes layers, and its
 * result tells how the message was taken. A gain is shown from the value before to the value
 * after, so the old one is saved ahead of storing the new. The first properties message after
 * Cleanup counts as entering the game, and later ones are compared with the level before.
 */
#include "world/player/player_property_mgr.h"

#include <algorithm>

#include "activity/battlefield/battle_mgr.h"
#include "base/bytes.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/util.h"
#include "guild/guild_mgr.h"
#include "hud/guide/game_leader_mgr.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_public_panel_mgr.h"
#include "hud/teaching/start_play_mgr.h"
#include "hud/unlocks/unlock_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/character/role_layer_mgr.h"
#include "items/reinforce/reinforce_mgr.h"
#include "items/synthesis/synthesis_mgr.h"
#include "shop/market/market_mgr.h"
#include "shop/store/store_mgr.h"
#include "shop/treasure/treasure_lottery_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "shop/welfare/gift_box_mgr.h"
#include "social/notices/message_center_mgr.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"
#include "world/player/host_notices.h"
#include "world/player/player_protocol.h"
#include "world/skills/skill_layer_mgr.h"
#include "world/targets/pk_mode_set_mgr.h"

using namespace player_protocol;

namespace {

constexpr int kFirstPkModeString = 40050;
// Modes that are handed to PkModeSetMgr as the current one; for others, such as 3, only the notice
// and the text follow.
constexpr std::array kPkModes{0, 1, 4, 5, 6, 8};
constexpr size_t kMaxCurrencyBody = 128;
constexpr int kEveryItem = -1;

gameActorPlayer* mainPlayer() {
    // Callers test the result for null, as messages can come while there is no actor.
    return gamePlayerController::Inst()->mainPlayer();
}

bool isAboutMainPlayer(const netMessage& message) {
    return message.recog() == gamePlayerController::Inst()->mainPlayerId();
}

void showGain(GainKind kind, int64_t before, int64_t after) {
    MessageMgr::Inst()->ShowPersonalGain(kind, before, after);
}

void storeAndShowGain(GainKind kind, int& stored, int value) {
    // std::exchange stores the new value and hands back the old one: 50 stored and 80 received are
    // shown as 50 to 80.
    showGain(kind, std::exchange(stored, value), value);
}

void storeScrap(GainKind kind, int& stored, int value) {
    // Only a rise is shown: from 30 to 20 the value is just stored.
    if (value > stored) showGain(kind, stored, value);
    stored = value;
}

}  // namespace

PlayerPropertyMgr* PlayerPropertyMgr::Inst() {
    return base::singleton<PlayerPropertyMgr>();
}

// gamePlayerController hands on all but the first two.
PlayerPropertyMgr::PlayerPropertyMgr()
    : NetMgr({
          {kOtherCurrencies, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_OTHER_CURRENCY},
          {kForgeCurrencies, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_SHENLU_DATA},
          forwarded({kName, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_NAME}),
          forwarded({kExperience, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_EXP}),
          forwarded({kProperties, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_PROPERTIES}),
          forwarded({kHpMp, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_HP_MP}),
          forwarded({kBindGold, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_BIND_GOLD}),
          forwarded({kTakenOn, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_EQUIP_ON_SUCCESS}),
          forwarded({kTakeOnRefused, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_EQUIP_ON_FAIL}),
          forwarded({kTakenOff, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_EQUIP_OFF_SUCCESS}),
          forwarded({kTakeOffRefused, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_EQUIP_OFF_FAIL}),
          forwarded({kGold, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_GOLD}),
          forwarded({kLuck, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_LUCKY}),
          forwarded({kSpecial, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_SPECIAL}),
          forwarded({kPkValue, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_PK}),
          forwarded({kMapRules, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_STRANGE}),
          forwarded({kPkMode, &PlayerPropertyMgr::handle_MSG_SC_PLAYER_PK_STATE}),
      }) {
    // These handlers belong to SkillLayerMgr, so the table above cannot name them as members of
    // this class.
    addSkillRoutes();
}

void PlayerPropertyMgr::addSkillRoutes() {
    const auto passOn = [this](int id, auto handler) {
        // The handler is captured by value, since passOn's argument is gone when the message
        // comes.
        addRoute(forwarded({id, [handler](const netMessage& message) {
                                return (SkillLayerMgr::Inst()->*handler)(message);
                            }}));
    };
    passOn(kSkillAdded, &SkillLayerMgr::handle_MSG_SC_PLAYER_ADD_SKILL);
    passOn(kSkillRaised, &SkillLayerMgr::handle_MSG_SC_PLAYER_UP_SKILL);
    passOn(kNobleSkillActivated, &SkillLayerMgr::handle_MSG_SC_PLAYER_ACTIVATE_NOBLE_SKILL);
    passOn(kPassiveSkill, &SkillLayerMgr::handle_MSG_CS_PLAYER_BAETSKILL);
    passOn(kSkillPoints, &SkillLayerMgr::handle_MSG_CS_PLAYER_SKILL_JIFEN);
    passOn(kPassiveSkillList, &SkillLayerMgr::handle_MSG_SC_PLAER_ALLBEATSKILL);
    addRoute(forwarded({kSkillList, [](const netMessage& message) {
                            const int result =
                                SkillLayerMgr::Inst()->handle_MSG_SC_PLAYER_SKILL_DATA(message);
                            // The shortcuts are refreshed after SkillLayerMgr has dealt with the
                            // list; its result is kept meanwhile and returned unchanged.
                            mainItemMgr::Inst()->UpdateSkillShortcut();
                            return result;
                        }}));
}

void PlayerPropertyMgr::Cleanup() {
    sample_ = {};
    special_ = {};
    standing_ = {};
    // With no former level, the next properties message announces the entry again.
    previousLevel_.reset();
    // A request left pending would block every later one, as its answer may never come.
    pendingTakeOn_.reset();
    pendingTakeOff_.reset();
    expBarInitialised_ = false;
}

int PlayerPropertyMgr::GetRoleSex() {
    // -1 stands for not yet known. It stays so while there is no actor; once found, the value is
    // kept until Cleanup.
    if (standing_.sex == -1 && mainPlayer()) standing_.sex = mainPlayer()->variant();
    return standing_.sex;
}

void PlayerPropertyMgr::UpdateMoney() {
    BagMgr::Inst()->UpdateMoney();
    StoreMgr::Inst()->UpdateMoney();
    ReinforceMgr::Inst()->UpdateMoney();
    MarketMgr::Inst()->UpdateMoney();
    GuildMgr::Inst()->UpdateMoney();
    TreasureLotteryMgr::inst()->UpdateWealth();
    VipMgr::Inst()->UpdateWealth();
    SynthesisMgr::Inst()->UpdateLayer();
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_PROPERTIES(const netMessage& message) {
    const auto records = splitProperties(message.body());
    // Split before anything is stored, so that a malformed body leaves the sample as it was.
    if (!records) return kBadBody;

    const PlayerSample before = sample_;
    sample_.gold = message.recog();
    // Two 16-bit values share the word: 0x00050002 means job 2 and VIP level 5.
    sample_.job = static_cast<int16_t>(message.param1());
    sample_.vipLevel = message.param1() >> 16;
    sample_.ingots = message.param2();
    sample_.pkValue = static_cast<int16_t>(message.param3());
    sample_.word3High = message.param3() >> 16;
    showGain(GainKind::Gold, before.gold, sample_.gold);
    readPropertyNumbers(records->numbers, sample_);

    const int formerPower = special_.fightPower;
    if (!readPropertyText(records->text, special_)) return kNotMine;
    // A former power of 0 means that none was known, so there is no change to show.
    if (formerPower > 0) MessageMgr::Inst()->ShowFightChange(formerPower, special_.fightPower);

    // Comes before showProperties, which needs to know whether the level rose.
    const bool levelledUp = announceLevel();
    showGain(GainKind::Experience, before.exp, sample_.exp);
    showProperties(levelledUp);
    return kConsumed;
}

bool PlayerPropertyMgr::announceLevel() {
    // The level is stored in any case. Empty to 12 tells the host of the entry and returns false;
    // 12 to 13 shows the effect, reports the level and returns true; an equal or lower level does
    // none of this.
    const auto previous = std::exchange(previousLevel_, sample_.level);
    if (!previous) notifyEnteredGame(sample_);
    if (!previous || sample_.level <= *previous) return false;
    mainItemMgr::Inst()->CreateLevelUpEffect();
    notifyLevelChanged(sample_.level);
    return true;
}

void PlayerPropertyMgr::showProperties(bool levelledUp) {
    if (auto* player = mainPlayer()) {
        player->SetLevel(sample_.level);
        player->SetPowerVisible(sample_.level >= RoleLayerMgr::Inst()->GetPowerUnlockLevel());
        player->SetHPHUD(sample_.hp, sample_.maxHp);
    }
    // Only the first properties message after Cleanup fills the bar here; afterwards the
    // experience message keeps it up to date.
    if (!std::exchange(expBarInitialised_, true)) showExp(levelledUp);
    mainItemMgr::Inst()->UpdateRoleInfoLayer();
    RoleLayerMgr::Inst()->UpdatePropertyLayer();
    if (StartPlayMgr::inst()->isNeedOpenStartPlayLayer()) StartPlayMgr::inst()->CreateStartPlayLayer();
    RoleLayerMgr::Inst()->Send_MSG_CS_POWER_DATA_REQUEST();
    BagMgr::Inst()->UpdateLevel();
    UnlockMgr::Inst()->handle_MSG_SC_PLAYER_PROPERTIES(sample_.level);
    MainPublicPanelMgr::Inst()->HandleRoleLevelEvent(sample_.level);
    if (levelledUp) GiftBoxMgr::Inst()->CheckLevelUpState();
    GameLeaderMgr::Inst()->UpdateGameLeaderLayer();
    MessageCenterMgr::Inst()->HindleItemEvent(kEveryItem);
}

void PlayerPropertyMgr::showExp(bool levelledUp) const {
    // A maximum of 0 cannot be divided by, so the bar is then empty; 250 of 1000 gives 0.25.
    const float ratio =
        sample_.maxExp == 0 ? 0 : static_cast<float>(sample_.exp) / static_cast<float>(sample_.maxExp);
    mainItemMgr::Inst()->UpdateExp(ratio, levelledUp, sample_.exp, sample_.maxExp);
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_NAME(const netMessage& message) {
    // Another actor's name is no error: the message is consumed and changes nothing here.
    if (!isAboutMainPlayer(message)) return kConsumed;
    const auto text = message.boundedText(kMaxTextBody, base::TextEnd::FirstZero);
    if (!text) return kBadBody;

    // The name is the first of the parts that backslashes separate; the guild is sought in the
    // whole text.
    name_ = base::tokens(*text, "\\").text(0);
    guildName_ = guildOfNameText(*text);
    if (auto* player = mainPlayer()) player->ApplyNameText(*text, gameActor::kKeepColor);
    mainItemMgr::Inst()->InitRoleInfo();
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_EXP(const netMessage& message) {
    // Read as unsigned, so that amounts above 2147483647, negative in recog, keep their value.
    sample_.exp = static_cast<uint32_t>(message.recog());
    // The gain itself comes with the message, so no former value is compared.
    MessageMgr::Inst()->ShowPersonalMsg(GainKind::Experience, message.param1());
    showExp(false);
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_HP_MP(const netMessage& message) {
    if (!mainPlayer() || !isAboutMainPlayer(message)) return kConsumed;
    sample_.hp = message.param1();
    sample_.mp = message.param2();
    sample_.maxHp = message.param3();
    sample_.maxMp = message.param4();
    mainItemMgr::Inst()->UpdateRoleInfoLayer();
    mainPlayer()->SetHPHUD(sample_.hp, sample_.maxHp);
    RoleLayerMgr::Inst()->UpdatePropertyLayer();
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_BIND_GOLD(const netMessage& message) {
    // The two amounts arrive in reverse: param3 goes to A, param2 to B.
    standing_.bindGoldA = message.param3();
    standing_.bindGoldB = message.param2();
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_GOLD(const netMessage& message) {
    const int formerGold = std::exchange(sample_.gold, message.recog());
    sample_.ingots = message.param1();
    BattleMgr::Inst()->SetBattleMoney(message.param3());
    showGain(GainKind::Gold, formerGold, sample_.gold);
    // Comes after gold and ingots are both stored, so that a panel that reads them gets the new
    // amounts.
    UpdateMoney();
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_LUCKY(const netMessage& message) {
    // One signed number splits in two: 7 gives luck 7 and curse 0, -3 gives luck 0 and curse 3.
    // The bound of -INT32_MAX is there because negating the lowest int would overflow.
    standing_.luck = std::max(message.recog(), 0);
    standing_.curse = -std::clamp(message.recog(), -INT32_MAX, 0);
    return kConsumed;
}

// A refused body leaves the header's values unstored too: a refused message changes nothing.
int PlayerPropertyMgr::handle_MSG_SC_PLAYER_SPECIAL(const netMessage& message) {
    const auto body = message.boundedText(kMaxTextBody, base::TextEnd::BodyEnd);
    if (!body) return kBadBody;
    special_.magicResistance = static_cast<uint8_t>(message.recog());
    special_.poisonResistance = static_cast<uint8_t>(message.param1());
    // Bits 8 to 23 of the word whose low byte was read above: 0x00012C05 gives a resistance of 5
    // and a recovery of 300.
    special_.healthRecovery = static_cast<int16_t>(message.param1() >> 8);
    special_.manaRecovery = static_cast<int16_t>(util::splitNetString(*body, ",").number(4));
    return kConsumed;
}

// As with the special values, the header's values wait for the body to be taken.
int PlayerPropertyMgr::handle_MSG_SC_PLAYER_OTHER_CURRENCY(const netMessage& message) {
    const auto body = message.boundedText(kMaxCurrencyBody, base::TextEnd::BodyEnd);
    if (!body) return kBadBody;
    const PlayerSample before = sample_;
    sample_.liutongbi = message.recog();
    sample_.activityPoints = message.param1();
    sample_.liquan = message.param2();
    sample_.shuijing = message.param3();

    const auto scraps = util::splitNetString(*body, "/");
    // A body of 12/5 gives 12 and 5. Unlike the currencies of the header, these reach showGain
    // only when they rise.
    storeScrap(GainKind::NobleShards, sample_.zhizunScrap, scraps.number(0));
    storeScrap(GainKind::ArtifactShards, sample_.shenqiScrap, scraps.number(1));
    TreasureLotteryMgr::inst()->UpdateWealth();
    StoreMgr::Inst()->UpdateMoney();
    ReinforceMgr::Inst()->UpdateScrap();
    showGain(GainKind::Pebbles, before.shuijing, sample_.shuijing);
    showGain(GainKind::TradeCoins, before.liutongbi, sample_.liutongbi);
    showGain(GainKind::Coupons, before.liquan, sample_.liquan);
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_SHENLU_DATA(const netMessage& message) {
    storeAndShowGain(GainKind::Jade, sample_.yudaifu, message.recog());
    storeAndShowGain(GainKind::Soul, sample_.hunzhi, message.param1());
    storeAndShowGain(GainKind::Merit, sample_.gongxunzhi, message.param2());
    storeAndShowGain(GainKind::WarBlood, sample_.zhanxuezhi, message.param3());
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_PK(const netMessage& message) {
    standing_.pkValue = message.recog();
    // The low 16 bits, signed, just as the properties message fills this field from param3.
    sample_.pkValue = static_cast<int16_t>(message.recog());
    RoleLayerMgr::Inst()->UpdatePropertyLayer();
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_PK_STATE(const netMessage& message) {
    const int mode = message.param1();
    if (std::ranges::count(kPkModes, mode) > 0) PkModeSetMgr::inst()->setCurrentMode(mode);
    PkModeSetMgr::inst()->popChangeModeMsg();
    pkStateText_ = tr(shiftedId(kFirstPkModeString, mode));
    mainItemMgr::Inst()->SetPkState(pkStateText_);
    return kConsumed;
}

int PlayerPropertyMgr::handle_MSG_SC_PLAYER_STRANGE(const netMessage& message) {
    const auto rules = parseMapRules(message.body());
    // Rules that fail to parse leave the former rules and durations in force.
    if (!rules) return kNotMine;
    rules_ = *rules;
    SkillLayerMgr::Inst()->setPlainAttackCooldown(rules_.skillIntervalMs);
    // Milliseconds become seconds: 900 gives 0.9. The durations are static, so they hold for all
    // player actors.
    gameActorPlayer::mAttackDuration = static_cast<float>(rules_.attackIntervalMs) / 1000;
    gameActorPlayer::mSkillDuration = static_cast<float>(rules_.skillIntervalMs) / 1000;
    return kConsumed;
}
