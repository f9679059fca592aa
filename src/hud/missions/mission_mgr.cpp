// The walk, its targets and the commands to the server. The windows are in mission_mgr_windows.cpp.
#include "hud/missions/mission_mgr.h"

#include <algorithm>

#include "activity/center/auto_go_to_delegate.h"
#include "activity/script/script_to_client_mgr.h"
#include "base/log.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "common/util/packed_code.h"
#include "common/util/util.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/npc_data_mgr.h"
#include "hud/teleport/transfer_mgr.h"
#include "items/records/player_item_controller.h"
#include "net/codec.h"
#include "platform/crash_log.h"
#include "platform/host_bridge.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/npc_manager.h"
#include "world/auto/auto_operation.h"
#include "world/auto/robot_operate.h"
#include "world/controllers/game_map_controller.h"
#include "world/controllers/game_player_controller.h"
#include "world/controllers/net_npc_controller.h"
#include "world/player/player_property_mgr.h"

namespace {

using Cell = MissionMgr::Cell;

constexpr int kNpcCommand = 1011;
constexpr int kNoFlyItemText = 50301;
constexpr int kOwnCoordinate = -1;
constexpr Cell kNowhere{-1, -1};
constexpr int kLastQuickMissionType = 3;
constexpr size_t kMaxLinkBytes = 512;
constexpr size_t kLinkPieces = 5;
constexpr std::string_view kAnyMonster = "_GUAJI_";
// Lets the step under way end before the flight.
constexpr float kFlightDelaySeconds = 0.3f;

const std::string& currentMap() {
    return gameMapController::Inst()->currentMapCode();
}

Cell cellOf(const gameActor& actor) {
    return {actor.GetMapX(), actor.GetMapY()};
}

Cell playerCell() {
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    return player ? cellOf(*player) : kNowhere;
}

void showAutoAction(mainItemMgr::AutoAction action) {
    mainItemMgr::Inst()->ShowAutoActionHint(action);
}

void fight(std::string_view monsterName) {
    showAutoAction(mainItemMgr::kAutoFight);
    robotOperate::Inst()->SetPickMonsterCategory(monsterName == kAnyMonster ? "" : monsterName);
    robotOperate::Inst()->EnableRobotRun(true);
}

MissionMgr::missionTarget::Kind kindOf(std::string_view command) {
    if (command == "@GotoNpc") return MissionMgr::missionTarget::kNpc;
    if (command == "@GotoMon") return MissionMgr::missionTarget::kMonsters;
    return MissionMgr::missionTarget::kOther;
}

// The packed code of the map that the portal at that cell leads to; 0 when none stands there.
int32_t portalTarget(std::string_view mapCode, Cell portal) {
    const SceneNodeMgr::MapNode* map = SceneNodeMgr::Inst()->findMap(packCode(mapCode));
    if (!map) return 0;
    const auto link = std::ranges::find_if(map->links, [portal](const auto& link) {
        return Cell{link.column, link.row} == portal;
    });
    return link == map->links.end() ? 0 : link->target;
}

int firstBagItemOfType(int typeId) {
    for (const auto& [id, item] : playerItemController::Inst()->bagItems()) {
        if (item.typeId == typeId) return id;
    }
    return playerItemController::kNoItem;
}

}  // namespace

MissionMgr* MissionMgr::Inst() {
    return base::singleton<MissionMgr>();
}

MissionMgr::MissionMgr() {
    gamePlayerController::Inst()->addCompletionCallback(
        [this](gameActor* actor, uint8_t action) { postActionCompleted(actor, action); });
}

void MissionMgr::SetAutoMission(bool on, int x, int y, std::string_view mapCode) {
    if (paused_) return;
    const Cell own = playerCell();
    const bool wasWalking = walking_;
    const bool legUnderWay = walking_ && !arrived_;
    walking_ = on;
    destination_ = {std::string(mapCode), {x == kOwnCoordinate ? own.x : x, y == kOwnCoordinate ? own.y : y}};
    mapWalk_.reset();
    if (on) {
        // A name that the server gave for this walk stays. One left from an earlier walk, such as a hunt's,
        // would make a walk to a cell that names nobody fight that hunt's monsters or look for its NPC on
        // arrival.
        serverNamedWalk_ = std::exchange(namedByServer_, false);
        if (!serverNamedWalk_) targetName_.clear();
        legMap_.clear();
        MissionBegin();
        CheckIsIntersterllar();
    } else {
        // The player stops where the walk ends, and not at the end of the leg that it was walking.
        if (legUnderWay) autoOperation::Inst()->InputIdle();
        // An activity's go talks to its NPC at the end of its own walk. Outliving it, it would make a later
        // hunt look for an NPC of the monsters' name on arrival, and do nothing there.
        if (wasWalking) AutoGoToDelegate::inst()->isSet = false;
        arrived_ = false;
        namedByServer_ = false;
        serverNamedWalk_ = false;
        SetMissionTargetByPos(std::nullopt);
        showAutoAction(mainItemMgr::kAutoNone);
    }
    robotOperate::Inst()->EnableRobotRun(false);
    robotOperate::Inst()->SetPickMonsterCategory({});
}

void MissionMgr::HandleMapChanged(std::string_view) {
    if (!walking_) return;
    // The server has put the player where the walk did not lead, such as into a run: planned again from
    // there, the walk would lead them straight out.
    if (!leadsToCurrentMap()) return SetAutoMission(false);
    MissionBegin();
    CheckIsIntersterllar();
}

// The map of the leg (a refused step, a move on the same map), the one beyond its portal, or the target's, to
// which a fast fly leads.
bool MissionMgr::leadsToCurrentMap() const {
    // No leg has been walked yet, as when the walk began before the first map had come.
    if (legMap_.empty()) return true;
    const std::string& map = currentMap();
    return map == legMap_ || map == destination_.mapCode ||
           (legLeadsTo_ != 0 && packCode(map) == legLeadsTo_);
}

void MissionMgr::SetMissionTargetByName(std::string_view name) {
    targetName_ = name;
    // For the walk under way, or else for the next one.
    namedByServer_ = true;
    if (walking_) serverNamedWalk_ = true;
}

void MissionMgr::MissionPause() {
    if (paused_) return;
    const PausedWalk walk{destination_, walking_};
    SetAutoMission(false);
    autoOperation::Inst()->InputIdle();
    paused_ = walk;
}

void MissionMgr::MissionContinue() {
    const auto walk = std::exchange(paused_, std::nullopt);
    if (!walk) return;
    const auto& [mapCode, cell] = walk->destination;
    SetAutoMission(walk->walking, cell.x, cell.y, mapCode);
}

void MissionMgr::noteMapWalk(Cell destination) {
    mapWalk_ = {currentMap(), destination};
    hopsLeft_ = 0;
}

void MissionMgr::MissionBegin() {
    arrived_ = false;
    route_.clear();
}

void MissionMgr::CheckIsIntersterllar() {
    if (destination_.cell == kNowhere) return SetMissionTargetByPos(std::nullopt);
    SetMissionTargetByPos(destination_.cell);
    if (destination_.mapCode.empty()) destination_.mapCode = GetMissionTargetSceneID();
    if (destination_.mapCode.empty() || currentMap().empty()) return base::logWarning("scene error!!");
    if (destination_.mapCode != currentMap()) {
        route_ = SceneNodeMgr::Inst()->FindPath(currentMap(), destination_.mapCode);
        if (route_.empty()) return base::logWarning("Find Path Error!");
    }
    MoveToNextPos();
}

void MissionMgr::MoveToNextPos() {
    const Cell step = route_.empty() ? destination_.cell : Cell{route_.front().column, route_.front().row};
    stepCell_ = step;
    legMap_ = currentMap();
    legLeadsTo_ = route_.empty() ? 0 : portalTarget(legMap_, step);
    mapWalk_.reset();
    hopsLeft_ = static_cast<int>(route_.size());
    showAutoAction(mainItemMgr::kAutoWalk);
    autoOperation::Inst()->InputMoveTo(pathFind::PathPoint(step.x, step.y).packed(), true);
}

// A portal is no arrival: the server moves the player on, and the map change plans the rest.
void MissionMgr::postActionCompleted(gameActor* actor, uint8_t action) {
    if (!walking_ || arrived_ || !actor || action > kActionStuck || action == kActionDie) return;
    if (destination_.mapCode == currentMap() && cellOf(*actor) == stepCell_) ArrivedTarget();
}

void MissionMgr::ArrivedTarget() {
    AutoGoToDelegate& errand = *AutoGoToDelegate::inst();
    // An activity's go leads to the NPC that the server names for it. A go that led nowhere, as the
    // brawl's, leaves its mark to no other walk, whose target the server did not name.
    if (!serverNamedWalk_) errand.isSet = false;
    // A walk to a cell that names nobody ends there: no NPC answers an empty name, and a walk left running
    // would be planned again by every later map change, pulling the player back from wherever the server
    // has put them since.
    if (targetName_.empty()) {
        errand.isSet = false;
        walking_ = false;
        showAutoAction(mainItemMgr::kAutoNone);
    } else if (errand.isSet) {
        if (!talkToNearest(targetName_, playerCell())) return;
        errand.isSet = false;
    } else {
        const missionTarget* target = findOrNull(targets_, targetName_);
        if (!target) return;
        if (target->kind == missionTarget::kNpc && !talkToNearest(target->name, target->cell)) return;
        if (target->kind == missionTarget::kMonsters) fight(target->name);
    }
    arrived_ = true;
    stepCell_.reset();
}

void MissionMgr::ArrivedMissionTarget() {
    if (!walking_) return;
    if (route_.empty()) return ArrivedTarget();
    route_.erase(route_.begin());
    MoveToNextPos();
}

bool MissionMgr::talkToNearest(std::string_view name, Cell near) {
    const gameActorNpc* npc = npcManager::Inst()->FindOneNpcInCurrViewFieldByName(name, near.x, near.y);
    if (!npc) return false;
    netNpcController::Inst()->HandleNpcPicking(npc->GetID());
    targetName_.clear();
    walking_ = false;
    showAutoAction(mainItemMgr::kAutoNone);
    return true;
}

std::optional<MissionMgr::missionTarget> MissionMgr::solveCmd(std::string_view command) {
    const base::Fields pieces = util::splitNetString(command.substr(0, kMaxLinkBytes), ",", kLinkPieces);
    if (pieces.size() < kLinkPieces) return std::nullopt;
    const missionTarget target{.mapCode = pieces.text(1),
                               .kind = kindOf(pieces[0]),
                               .cell = {pieces.number(2), pieces.number(3)},
                               .name = pieces.text(4)};
    targets_.emplace(target.name, target);
    return target;
}

const MissionMgr::missionTarget* MissionMgr::targetAt(Cell cell) const {
    const auto found =
        std::ranges::find_if(targets_, [&](const auto& entry) { return entry.second.cell == cell; });
    return found == targets_.end() ? nullptr : &found->second;
}

void MissionMgr::SetMissionTargetByPos(std::optional<Cell> cell) {
    targetCell_ = cell;
    if (!cell) {
        targetName_.clear();
    } else if (const missionTarget* target = targetAt(*cell)) {
        targetName_ = target->name;
    }
}

std::string MissionMgr::GetMissionTargetSceneID() const {
    const missionTarget* target = targetCell_ ? targetAt(*targetCell_) : nullptr;
    return target ? target->mapCode : std::string();
}

void MissionMgr::solveNpcCmd(std::string_view command) {
    PlayerPropertyMgr::Inst()->SendMsg(
        {.id = kNpcCommand, .recog = NpcDataMgr::Inst()->currentNpcId(), .body = command});
}

void MissionMgr::solveNpcQMission(int type, int id) {
    if (!quickMissionNpcId_) return;
    if (type < 1 || type > kLastQuickMissionType) {
        return base::logWarning("MissionMgr::solveNpcQMission type is error! ");
    }
    ScriptToClientMgr::inst()->clearMayPop();
    robotOperate::Inst()->EnableRobotRun(false);
    const std::string command = base::format("@QuickMiss,%d,%d", type, id);
    platform::setCrashValue("lastFunUI", "QMission: " + command);
    PlayerPropertyMgr::Inst()->SendMsg({.id = kNpcCommand, .recog = *quickMissionNpcId_, .body = command});
}

void MissionMgr::FastFly() {
    if (!ItemDataMgr::Inst()->FindItemDataByID(kFastFlyItem)) return;
    const int itemId = firstBagItemOfType(kFastFlyItem);
    if (itemId == playerItemController::kNoItem) return showHint(tr(kNoFlyItemText));

    // Read now: a touch during the delay ends the walk and with it the destination.
    const auto [mapCode, cell] = mapWalk_.value_or(destination_);
    const std::string place = Encode6BitBuf(base::format("%s,%d,%d", mapCode, cell.x, cell.y));
    autoOperation::Inst()->InputIdle();
    scheduleOnce("waitForMove", kFlightDelaySeconds,
                 [itemId, place] { TransferMgr::inst()->Send_MSG_CS_FAST_FLY_REQUEST(itemId, place); });
}

void MissionMgr::setCurrentMissionID(int id) {
    platform::HostBridge::Inst()->send("onQuestIDChanged",
                                       {{"quest_id_end", questId_}, {"quest_id_begin", id}});
    questId_ = id;
}
