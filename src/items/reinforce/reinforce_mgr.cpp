/*
 * Keeps the tables behind the reinforcement window and carries messages between it and the server.
 * Two tables come from local files during construction, while bonuses and costs arrive as
 * messages. Answers are routed to the handlers, which play sounds, show hints and pass the outcome
 * to the window when it is open. Calls from the rest of the game take the same path through
 * openLayer and do nothing while the window is closed. Lookups return a pointer into the tables,
 * or null when there is no row.
 */
#include "items/reinforce/reinforce_mgr.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/format.h"
#include "common/audio/game_audio_controller.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_layer.h"
#include "net/net_message.h"
#include "net/net_message_handler.h"
#include "world/player/player_property_mgr.h"

namespace {

// Ids of incoming messages, bound to their handlers in routes(); the next group holds the outgoing
// ones.
constexpr int kBonusData = 909;
constexpr int kReinforced = 5087;
constexpr int kReinforceFailed = 5088;
constexpr int kInherited = 5101;
constexpr int kCostData = 5108;
constexpr int kRefined = 5208;
constexpr int kEvolved = 6128;

constexpr int kCostQuery = 3102;
constexpr int kReinforceRequest = 5084;
constexpr int kInheritRequest = 3074;
constexpr int kRefineRequest = 5270;
constexpr int kItemScriptRequest = 5286;
constexpr int kEvolveScript = 1001;
constexpr size_t kEvolveBodySize = 64;

// Upper limit passed to boundedText for both the bonus and the cost message.
constexpr size_t kLargestTableBody = 4095;

// Base ids for hints: a refusal code is turned into an offset from one of them.
constexpr int kReinforcedString = 1350;
constexpr int kInheritedString = 1360;
constexpr int kRefineFailedString = 1395;

// Null while the window is closed, so callers must test the result.
ReinforceLayer* openLayer() {
    return ReinforceMgr::Inst()->layer();
}

}  // namespace

namespace reinforcing {

ReinforceMgr::ShenLuConfigData initDataToBuff(const base::Fields& row) {
    ReinforceMgr::ShenLuConfigData data{.name = row.text(0),
                                        .series = static_cast<int16_t>(row.number(1)),
                                        .grade = static_cast<int16_t>(row.number(2)),
                                        .needLevel = row.number(3),
                                        .needScore = row.number(4)};
    for (size_t k = 0; k < data.attributes.size(); ++k) {
        // The first five columns are taken, then each attribute uses three: k = 0 reads columns 5
        // to 7, k = 1 reads 8 to 10.
        const size_t first = 5 + 3 * k;
        data.attributes[k] = {row.number(first), row.number(first + 1), row.number(first + 2)};
    }
    return data;
}

// Takes columns 0 to 10 in file order, so a column added in the middle of the table shifts those
// after it.
ReinforceMgr::JinJieConfigData initDataToBuff2(const base::Fields& row) {
    return {.name = row.text(0),
            .sourceTypeId = row.number(1),
            .sourceCount = row.number(2),
            .text3 = row.text(3),
            .resultTypeId = row.number(4),
            .text5 = row.text(5),
            .materialTypeId = row.number(6),
            .materialCount = row.number(7),
            .scrapType = row.number(8),
            .scrapCost = row.number(9),
            .ingotCost = row.number(10)};
}

}  // namespace reinforcing

ReinforceMgr* ReinforceMgr::Inst() {
    return base::singleton<ReinforceMgr>();
}

// The cost query goes out here, but its answer comes later as a message. Until then GetCostData
// returns null and the main panel keeps its button off.
ReinforceMgr::ReinforceMgr() : NetMgr(routes()) {
    Send_MSG_CS_REINFORCE_INFO_QUERY();
    loadLocalData();
}

// The main player's controller hands these on and ends the wait after a refusal.
std::vector<NetMgr::Route> ReinforceMgr::routes() {
    return {handedOn({kBonusData, &ReinforceMgr::handle_MSG_SC_REINFORCE_DATA}),
            handedOn({kCostData, &ReinforceMgr::handle_MSG_SC_REINFORCE_INFO_RESPONSE}),
            handedOn({kReinforced, &ReinforceMgr::handle_MSG_SC_REINFORCE_SUCCESS}),
            handedOn({kReinforceFailed, &ReinforceMgr::handle_MSG_SC_REINFORCE_FAIL}),
            handedOn({kInherited, &ReinforceMgr::handle_MSG_SC_INHERIT_SUCCESS}),
            handedOn({kRefined, &ReinforceMgr::handle_MSG_SC_SHENLU_UP_RESPONSE}),
            handedOn({kEvolved, &ReinforceMgr::handle_MSG_SC_EVOLUTION_RESPONSE})};
}

void ReinforceMgr::loadLocalData() {
    // Rows keep their file order and duplicates stay, so the searches in GetOneShenLuItem return
    // the earliest match.
    g_loadtxt(dataTablePath("shenlu_config.txt"), ',',
              [this](const base::Fields& row) { refining_.push_back(reinforcing::initDataToBuff(row)); });
    g_loadtxt(dataTablePath("evolution_config.txt"), ',', [this](const base::Fields& row) {
        const JinJieConfigData data = reinforcing::initDataToBuff2(row);
        // emplace keeps the first row for a source type; a later row with the same id is dropped.
        evolution_.emplace(data.sourceTypeId, data);
    });
}

ReinforceLayer* ReinforceMgr::CreateReinforceLayer(int tab) {
    // An open window is returned as it is, and the requested tab is then ignored.
    if (window_) return window_.get();
    ReinforceLayer* layer = window_.open(UILayerType::Reinforce, [this] { CloseReinforceLayer(); });
    if (layer && tab != kDefaultTab) layer->SetLayerTag(tab);
    return layer;
}

ReinforceLayer* ReinforceMgr::layer() const {
    return window_.get();
}

void ReinforceMgr::CloseReinforceLayer() {
    window_.close();
}

int ReinforceMgr::handle_MSG_SC_REINFORCE_DATA(const netMessage& message) {
    // Each message replaces both tables. Without the clearing, emplace below would keep the old
    // row of any level already present.
    for (auto& table : bonuses_) table.clear();
    if (!message.boundedText(kLargestTableBody, base::TextEnd::BodyEnd)) return netMessageHandler::kBadBody;
    for (const ReinforceData& row : reinforcing::parseBonusRows(message.body())) {
        // Kind 1 goes to index 0 and kind 2 to index 1, the mapping GetOneUpDataByLevel relies on.
        // Of two rows for one level the first stays.
        bonuses_[row.kind - 1].emplace(row.level, row);
    }
    return netMessageHandler::kConsumed;
}

int ReinforceMgr::handle_MSG_SC_REINFORCE_INFO_RESPONSE(const netMessage& message) {
    if (!message.boundedText(kLargestTableBody, base::TextEnd::BodyEnd)) return netMessageHandler::kBadBody;
    // The first answer of the run stands for good.
    if (!costs_.empty()) return netMessageHandler::kConsumed;
    // Here the last row for a level wins, unlike the bonus table. An answer that yields no rows
    // leaves costs_ empty, so a later one can still fill it.
    for (const ReinfoceCostData& row : reinforcing::parseCostRows(message.body())) costs_[row.level] = row;
    costLoaded_ = !costs_.empty();
    return netMessageHandler::kConsumed;
}

// Sound and hint come even with the window closed; only the animation needs it. No level is
// written here: new levels are passed to the window by UpdateOneItemItemLevel.
int ReinforceMgr::handle_MSG_SC_REINFORCE_SUCCESS(const netMessage&) {
    gameAudioController::Inst()->PlayPlayerSound(gameAudioController::kReinforced);
    showHint(tr(kReinforcedString));
    if (ReinforceLayer* layer = openLayer()) layer->HandleReinforce(true);
    return netMessageHandler::kConsumed;
}

int ReinforceMgr::handle_MSG_SC_REINFORCE_FAIL(const netMessage& message) {
    gameAudioController::Inst()->PlayPlayerSound(gameAudioController::kReinforceFailed);
    // The code is widened before its sign is turned, because negating the smallest int would
    // overflow. A code of -3 gives an offset of 3 from 1350.
    showHint(tr(shiftedId(kReinforcedString, -int64_t{message.recog()})));
    if (ReinforceLayer* layer = openLayer()) {
        // The price is redrawn before the failure animation starts.
        layer->SetReinforceCost();
        layer->HandleReinforce(false);
    }
    return netMessageHandler::kConsumed;
}

int ReinforceMgr::handle_MSG_SC_INHERIT_SUCCESS(const netMessage&) {
    ReinforceLayer* layer = openLayer();
    // Unlike the reinforcement answers, this one is dropped silently without a window, yet still
    // counts as consumed.
    if (!layer) return netMessageHandler::kConsumed;
    gameAudioController::Inst()->PlayPlayerSound(gameAudioController::kInherited);
    showHint(tr(kInheritedString));
    layer->InheritResponse(true);
    return netMessageHandler::kConsumed;
}

int ReinforceMgr::handle_MSG_SC_SHENLU_UP_RESPONSE(const netMessage& message) {
    // Only 1 means success. Any other code shows a hint, with -2 giving an offset of 2 from 1395,
    // and the panel is told of either outcome.
    const bool ok = message.recog() == 1;
    if (!ok) showHint(tr(shiftedId(kRefineFailedString, -int64_t{message.recog()})));
    if (ReinforceLayer* layer = openLayer()) layer->UpdateShenLuPanel(ok);
    return netMessageHandler::kConsumed;
}

int ReinforceMgr::handle_MSG_SC_EVOLUTION_RESPONSE(const netMessage& message) {
    const std::optional<bool> ok = reinforcing::parseEvolutionAnswer(message.body());
    // An empty optional means the body could not be read, which differs from a readable refusal:
    // that one holds false and goes on to the window.
    if (!ok) return netMessageHandler::kBadBody;
    if (ReinforceLayer* layer = openLayer()) layer->EvolutionResponse(*ok);
    return netMessageHandler::kConsumed;
}

int ReinforceMgr::attackJob() {
    // The result is used as an index into a type's attack ranges and as a string offset, so it has
    // to stay within 0 to 2; a job of 5 counts as 2.
    return std::clamp(PlayerPropertyMgr::Inst()->GetSample()->job, 0, 2);
}

const ReinforceMgr::ReinfoceCostData* ReinforceMgr::GetCostData(int level) const {
    return findOrNull(costs_, level);
}

const ReinforceMgr::ReinforceData* ReinforceMgr::GetOneUpDataByLevel(int level, int kind) const {
    // Keeps kind - 1 within the two tables; kind 0 would otherwise give index -1.
    if (kind != 1 && kind != 2) return nullptr;
    return findOrNull(bonuses_[kind - 1], level);
}

const ReinforceMgr::ShenLuConfigData* ReinforceMgr::GetOneShenLuItem(std::string_view name) const {
    const auto found = std::ranges::find(refining_, name, &ShenLuConfigData::name);
    return found == refining_.end() ? nullptr : &*found;
}

const ReinforceMgr::ShenLuConfigData* ReinforceMgr::GetOneShenLuItem(int series, int grade) const {
    const auto found = std::ranges::find_if(
        refining_, [&](const ShenLuConfigData& row) { return row.series == series && row.grade == grade; });
    // Both series and grade must match. The pointer refers to the element inside refining_, not to
    // a copy.
    return found == refining_.end() ? nullptr : &*found;
}

const ReinforceMgr::JinJieConfigData* ReinforceMgr::getJinJieConfigDataById(int typeId) const {
    return findOrNull(evolution_, typeId);
}

void ReinforceMgr::SetPreReinfoceItem(int itemId, int listCode) {
    if (ReinforceLayer* layer = openLayer()) layer->SetPreReinforceIcon(itemId, listCode);
}

void ReinforceMgr::SetPreInheritItem(int itemId, int listCode) {
    if (ReinforceLayer* layer = openLayer()) layer->SetPreInheritIcon(itemId, listCode);
}

void ReinforceMgr::SetPreEvolutionItem(int itemId, int listCode) {
    if (ReinforceLayer* layer = openLayer()) layer->SetPreEvolutionIcon(itemId, listCode);
}

void ReinforceMgr::SelectOneShenLuEquip(int itemId) {
    if (ReinforceLayer* layer = openLayer()) layer->SelectOneShenLuEquip(itemId);
}

void ReinforceMgr::SelectOneEvolutionEquip(int itemId) {
    // The caller gives only an id, so the list is worked out here: anything not worn is taken to
    // be in the bag.
    const bool worn = playerItemController::Inst()->wornItems().contains(itemId);
    ReinforceLayer* layer = openLayer();
    if (!layer) return;
    // The picker is switched to the item's list before the item goes on the tab. The window's list
    // numbers and the list codes are separate sets, hence the two mappings.
    layer->SetItemTag(worn ? ReinforceLayer::kWornItems : ReinforceLayer::kBagItems);
    layer->SetPreEvolutionIcon(itemId, worn ? kWornList : kBagList);
}

void ReinforceMgr::UpdateOneItemItemLevel(int itemId, bool wasWorn, int level) {
    if (ReinforceLayer* layer = openLayer()) layer->UpdateOneItemItemLevel(itemId, wasWorn, level);
}

void ReinforceMgr::UpdateMoney() {
    if (ReinforceLayer* layer = openLayer()) layer->UpdateMoney();
}

void ReinforceMgr::UpdateScrap() {
    if (ReinforceLayer* layer = openLayer()) layer->UpdateScrap();
}

void ReinforceMgr::UpdateEvolutionBagPanel() {
    if (ReinforceLayer* layer = openLayer()) layer->UpdataEvolutionBagPanel();
}

void ReinforceMgr::Send_MSG_CS_REINFORCE_INFO_QUERY() const {
    PlayerPropertyMgr::Inst()->SendMsg(kCostQuery);
}

// The level is the target: the main panel passes its current level plus one. Protection travels as
// 1 or 0.
void ReinforceMgr::Send_MSG_CS_REINFORCE_REQUEST(int itemId, int listCode, int level, bool protect) const {
    PlayerPropertyMgr::Inst()->SendMsg(kReinforceRequest, itemId, listCode, level, protect ? 1 : 0);
}

void ReinforceMgr::Send_MSG_CS_INHERIT_REQUEST(int firstId, int secondId) const {
    PlayerPropertyMgr::Inst()->SendMsg(kInheritRequest, firstId, secondId);
}

void ReinforceMgr::Send_MSG_CS_SHENLU_UP_REQUEST(int itemId) const {
    PlayerPropertyMgr::Inst()->SendMsg(kRefineRequest, itemId);
}

void ReinforceMgr::Send_MSG_CS_EVOLUTION_REQUEST(int typeId, int listCode) const {
    // The list code comes first in the body, the reverse of the parameter order: type 1234 in list
    // 2 gives "2:1234", padded to 64 bytes.
    const std::string body = base::padded(base::format("%d:%d", listCode, typeId), kEvolveBodySize);
    // This goes out under the item script id, with the script number in param3 telling what is
    // wanted.
    PlayerPropertyMgr::Inst()->SendMsg({.id = kItemScriptRequest, .param3 = kEvolveScript, .body = body});
}
