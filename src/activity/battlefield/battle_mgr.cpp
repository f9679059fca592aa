/*
 * Keeps the battlefield's state on the client, namely battle money, the own rank and the ranking
 * rows, and passes changes on to the mission HUD and to the shop or ranking window while it is
 * open. Server messages enter through the two handlers registered in the constructor. Opening the
 * ranking window sends the request, and the answer fills the rows and redraws the window. The red
 * dot's state lives in the settings, not in a field.
 */
#include "activity/battlefield/battle_mgr.h"

#include "activity/battlefield/battle_rank_layer.h"
#include "activity/battlefield/battle_shop_layer.h"
#include "base/format.h"
#include "base/text.h"
#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "hud/missions/mission_mgr.h"

namespace {

constexpr std::string_view kRedDotKey = "battle_red_dot_state";
constexpr int kNotRankedText = 20618;
constexpr size_t kLongestBody = 4095;

}  // namespace

BattleMgr* BattleMgr::Inst() {
    return base::singleton<BattleMgr>();
}

BattleMgr::BattleMgr()
    : NetMgr({{battle::kOwnRank, &BattleMgr::handle_MSG_SC_OWN_RANK_DATA},
              {battle::kRanking, &BattleMgr::handle_MSG_SC_RANK_DATA_RESPONSE}}) {}

// --- The battlefield map

void BattleMgr::ChangeMap(std::string_view leftCode, std::string_view enteredCode) {
    // Leaving is handled before entering, so a change from the battlefield map to the same map
    // removes the battle UI and then builds it again.
    if (leftCode == battle::kMapCode) MissionMgr::Inst()->DeleteBattleUI();
    if (enteredCode != battle::kMapCode) return;
    // The stored state goes back through the setter, which hands it to the mission HUD before the
    // battle UI is added.
    SetBattleRedState(GetBattleRedState());
    MissionMgr::Inst()->AddBattleUI();
}

void BattleMgr::SetBattleRedState(bool on) {
    MissionMgr::Inst()->SetBattleRedState(on);
    engine::settings::setBool(kRedDotKey, on);
}

bool BattleMgr::GetBattleRedState() const {
    // Without a stored value the dot is on; it stays so until SetBattleRedState(false) has been
    // called once.
    return engine::settings::getBool(kRedDotKey, true);
}

void BattleMgr::SetBattleMoney(int amount) {
    // This has to come before the assignment, because battleMoney_ still holds the old amount that
    // the gain is measured against.
    MessageMgr::Inst()->ShowPersonalGain(GainKind::BattleMoney, battleMoney_, amount);
    battleMoney_ = amount;
    if (shop_) shop_->UpdateMoney();
}

void BattleMgr::UpdateShowOwnData() {
    const std::string rank = own_.rank == 0 ? tr(kNotRankedText) : base::format("%d", own_.rank);
    MissionMgr::Inst()->UpdateBattleItem(base::format("%d", own_.score), rank);
}

// --- The ranking

void BattleMgr::RequestRankData() const {
    SendMsg(battle::kRankRequest, 0, battle::kRankingKind);
}

int BattleMgr::handle_MSG_SC_RANK_DATA_RESPONSE(const netMessage& message) {
    const auto body = message.boundedText(kLongestBody, base::TextEnd::BodyEnd);
    if (!body) return kBadBody;  // which ends the wait too
    LoadingMgr::Inst()->DidLoading();
    auto ranking = battle::parseRanking(*body);
    rows_ = std::move(ranking.rows);
    // A list without records leaves the own row as it was.
    if (ranking.hasOwn) SetOwnData(ranking.own);
    if (ranking_) ranking_->UpdateItem();
    UpdateShowOwnData();
    return kConsumed;
}

// The rank is kept whole: a rank past 255 is a rank still.
int BattleMgr::handle_MSG_SC_OWN_RANK_DATA(const netMessage& message) {
    own_.score = message.recog();
    own_.rank = message.param1();
    UpdateShowOwnData();
    return kConsumed;
}

void BattleMgr::SetOwnData(const RankData& own) {
    own_ = own;
    UpdateShowOwnData();
}

// --- Windows

BattleRankLayer* BattleMgr::CreateRankLayer() {
    // An open window is returned as it is, without a second request or loading display.
    if (ranking_) return ranking_.get();
    // The loading display starts before the request goes out; the handler of the answer ends it.
    LoadingMgr::Inst()->SetLoading();
    RequestRankData();
    return ranking_.open(UILayerType::BattleRank, [this] { CloseRankLayer(); });
}

void BattleMgr::CloseRankLayer() {
    ranking_.close();
}

BattleShopLayer* BattleMgr::CreateShopLayer() {
    return shop_.open(UILayerType::BattleShop, [this] { CloseShopLayer(); });
}

void BattleMgr::CloseShopLayer() {
    shop_.close();
}

void BattleMgr::UpdateShopItem() {
    if (auto* shop = CreateShopLayer()) shop->UpdateFirstPanelItems();
}

void BattleMgr::UpdateFirstShowItem() {
    if (shop_) shop_->UpdateFirstShowItem();
}

void BattleMgr::UpdateFirstItemLimitFlagByIndex(int index) {
    if (shop_) shop_->UpdateFirstItemLimitFlagByIndex(index);
}
