/*
 * Keeps the map and everything on it in step with the server's messages. A map change sets a goal
 * in pendingCode_; its file is downloaded and tried again until it loads, and only then does the
 * goal become currentCode_ and the minimap follow. pendingCode_ is empty while no load is under
 * way. Actors, effects and items that arrive are listed by id in inView_, which decides what a
 * cleanup removes. Answers that come late are recognised by comparing the code or the map count
 * they were started with.
 */
#include "world/controllers/game_map_controller.h"

#include <fmt/format.h>

#include <filesystem>

#include "activity/battlefield/battle_mgr.h"
#include "base/log.h"
#include "base/text.h"
#include "common/audio/game_audio_controller.h"
#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/color_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/stage.h"
#include "hud/main/main_item_mgr.h"
#include "hud/map/small_map_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/missions/npc_data_mgr.h"
#include "net/http_downloader.h"
#include "platform/crash_log.h"
#include "world/actors/actor_manager.h"
#include "world/actors/drop_item_manager.h"
#include "world/actors/game_actor_effect.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/monster_manager.h"
#include "world/actors/npc_manager.h"
#include "world/actors/player_manager.h"
#include "world/auto/auto_item_pick.h"
#include "world/auto/auto_operation.h"
#include "world/controllers/actor_arrival.h"
#include "world/controllers/drop_item_controller.h"
#include "world/controllers/game_player_controller.h"
#include "world/controllers/map_protocol.h"
#include "world/controllers/net_monster_controller.h"
#include "world/controllers/net_npc_controller.h"
#include "world/controllers/net_player_controller.h"
#include "world/map/scene_manager.h"
#include "world/scene/camera.h"
#include "world/scene/scene_graph.h"

using namespace map_protocol;

namespace {

constexpr uint16_t kMapFilePriority = 99;
constexpr uint16_t kMinimapPriority = 98;
constexpr float kMapFileRetrySeconds = 1;
constexpr const char* kMapFileRetryTimer = "retryMapFile";
constexpr size_t kMaxDescriptionBody = 4095;
constexpr size_t kMaxDropBody = 255;
constexpr int kPickRefusalString = 51250;  // less the refusal's negative code
constexpr int kFirstAreaString = 20200;

// A download limit for the maps whose code begins with these four characters. At 0 the downloads
// are switched off.
struct Pace {
    std::string_view mapCode;
    int kilobytesPerSecond;
};
constexpr std::array kPaces{Pace{"C014", 0}, Pace{"C001", 15}};
constexpr int kUsualPace = 512;

std::string mapFolder(std::string_view code) {
    return fmt::format("android/zhcn/scene/map/{}", code);
}

std::string mapFile(std::string_view code) {
    return fmt::format("{}/{}.map", mapFolder(code), code);
}

std::string minimapFile(std::string_view code) {
    return fmt::format("android/zhcn/scene/minimap/{}.pvr.ccz", code);
}

// From the server's kind of map effect to the index of its animation.
std::optional<int> effectAnimation(int kind) {
    // A kind that is not listed gives nothing, and the add message is then answered with kNotMine.
    static const std::map<int, int> kAnimations{
        {1, kSfxFenceFire}, {5, kSfxFireWall}, {27, kSfxPortal}, {50, kSfxPortal}};
    const auto found = kAnimations.find(kind);
    return found != kAnimations.end() ? std::optional(found->second) : std::nullopt;
}

gameActor* subjectOf(const netMessage& message) {
    return actorManager::Inst()->GetActor(message.recog());
}

// The null test matters before a main player exists: an unknown actor and the missing player would
// otherwise compare as equal.
bool isMainPlayer(const gameActor* actor) {
    return actor && actor == gamePlayerController::Inst()->mainPlayer();
}

// Clears the id from both places that hold a choice, the picker and the auto operation. isTarget()
// is tested before the id because a ground pick still carries the id of the pick before it, and
// would otherwise be dropped along with that actor.
void deselect(int id) {
    if (const auto& pick = actorPicker::Inst()->current(); pick.isTarget() && pick.id == id)
        actorPicker::Inst()->Clear();
    if (const auto& target = autoOperation::Inst()->selectedTarget(); target.isTarget() && target.id == id) {
        autoOperation::Inst()->CleanupTargetSelect(false);
        mainItemMgr::Inst()->UpdateRoleSelected();
    }
}

int handle_MSG_SC_ACTOR_NAME_COLOR(const netMessage& message) {
    gameActor* actor = subjectOf(message);
    if (!actor) return netMessageHandler::kNotMine;
    actor->SetNameColor(message.param1());
    return netMessageHandler::kConsumed;
}

// Hides the actor and keeps it, so that a later add message with the same id has only to show it
// again.
int handle_MSG_SC_MAP_RMV_SPECIAL_EFFECT(const netMessage& message) {
    if (gameActor* actor = subjectOf(message)) actor->GetNode()->setVisible(false);
    return netMessageHandler::kConsumed;
}

int handle_MSG_SC_MAP_ITEM_PICK_FAIL(const netMessage& message) {
    if (isPickRefusal(message.recog())) {
        autoItemPick::Inst()->handle_MSG_SC_MAP_ITEM_PICK_FAIL(message);
        // Subtracting a negative code counts upwards: refusal -3 shows text 51253.
        showHint(tr(kPickRefusalString - message.recog()));
    }
    return netMessageHandler::kConsumed;
}

int handle_MSG_SC_ENTER_SAFE_AREA(const netMessage& message) {
    showHint(tr(shiftedId(kFirstAreaString, message.recog())));
    mainItemMgr::Inst()->UpdateMapState(message.recog());
    mainItemMgr::Inst()->MoveSafePos(message.recog());
    return netMessageHandler::kConsumed;
}

}  // namespace

gameMapController* gameMapController::Inst() {
    return base::singleton<gameMapController>();
}

// Both map messages share one handler, so each is compared with the current map in the same way.
// Handlers that need none of this object's state are free functions.
gameMapController::gameMapController()
    : NetMgr({
          {kMapInfo, &gameMapController::handle_MSG_SC_MAP_CHANGE},
          {kMapChange, &gameMapController::handle_MSG_SC_MAP_CHANGE},
          {kMapDescription, &gameMapController::handle_MSG_SC_PLAYER_MAP_DESC},
          {kInView, &gameMapController::handle_MSG_SC_NET_PLAYER_IN_OF_VIEW},
          {kOutOfView, &gameMapController::handle_MSG_SC_NET_PLAYER_OUT_OF_VIEW},
          {kDeath, &gameMapController::handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN},
          {kActorCleanup, &gameMapController::handle_MSG_SC_MAP_ACTOR_CLEANUP},
          {kEffectAdded, &gameMapController::handle_MSG_SC_MAP_ADD_SPECIAL_EFFECT},
          {kEffectRemoved, handle_MSG_SC_MAP_RMV_SPECIAL_EFFECT},
          {kItemDropped, &gameMapController::handle_MSG_SC_MAP_ITEM_DROP},
          {kItemRemoved, &gameMapController::handle_MSG_SC_MAP_ITEM_REMOVE},
          {kNameColor, handle_MSG_SC_ACTOR_NAME_COLOR},
          {kPickRefused, handle_MSG_SC_MAP_ITEM_PICK_FAIL},
          {kSafeArea, handle_MSG_SC_ENTER_SAFE_AREA},
      }) {}

void gameMapController::addNewActorCallback(NewActorCallback callback) {
    newActorCallbacks_.push_back(std::move(callback));
}

void gameMapController::Tick(float) {
    if (gamePlayerController::Inst()->mainPlayer()) followMainPlayer();
}

// Without map data there is no map size to place the view in, so nothing moves. After a load it
// can run before a main player exists, and then takes the origin as its focus.
void gameMapController::followMainPlayer() {
    if (!sceneManager::Inst()->GetMapData2DPtr()) return;
    auto* player = gamePlayerController::Inst()->mainPlayer();
    const engine::Vec2 focus = player ? player->GetNode()->position() : engine::Vec2();
    sceneGraph::Inst()->worldRoot()->setPosition(
        cameraPosition(focus, sceneManager::Inst()->mapSize(), engine::stage::designSize()));
}

void gameMapController::Cleanup() {
    abandonMapLoad();
    currentCode_.clear();
    // Outdates the minimap answers still under way. The emptied code above makes the next map
    // message load its map afresh, even if it names the one just left.
    ++mapsLoaded_;
    removeAllButMainPlayer();
}

// --- Maps

void gameMapController::limitHttpDownloader(std::string_view mapCode) {
    // Only the first four characters are compared: C001 and a longer code such as C0012 get 15,
    // while C002 is not listed and gets 512. A code shorter than four characters is compared
    // whole.
    const auto pace = std::ranges::find(kPaces, mapCode.substr(0, 4), &Pace::mapCode);
    const int speed = pace != kPaces.end() ? pace->kilobytesPerSecond : kUsualPace;
    httpDownloader::Inst()->EnableDownload(speed > 0);
    httpDownloader::Inst()->SetSpeedLimit(speed);
}

// Enters a map or moves the player within it. For the map already shown, a load towards another
// one is dropped and the missions hear of the change at the end of this method. For a new map they
// hear of it from onMapFileDownloadComplteted, once the file is loaded. Target, ground items and
// main screen are refreshed in both cases, without waiting for the file.
int gameMapController::handle_MSG_SC_MAP_CHANGE(const netMessage& message) {
    const auto change = parseMapChange(message.body());
    if (!change) return kBadBody;

    const bool isSameMap = change->code == currentCode_;
    // currentCode_ still names the map being left, since it changes only when the new file has
    // been loaded.
    BattleMgr::Inst()->ChangeMap(currentCode_, change->code);
    if (isSameMap) {
        abandonMapLoad();
    } else {
        beginMapLoad(change->code);
        // They speak for an NPC of the map left behind, whose commands would reach nobody.
        MissionMgr::Inst()->CloseNpcDialoguaDlg();
        MissionMgr::Inst()->CloseTalkDlg();
    }

    netNpcController::Inst()->Send_MSG_CS_NPC_QUERY_IN_MAP_REQUEST();
    SmallMapMgr::Inst()->setMap(change->code, change->title);
    autoOperation::Inst()->CleanupTargetSelect(true);
    dropItemManager::Inst()->Cleanup();
    // The main screen shows the player's cell and the current pick, so it follows the player's move.
    gamePlayerController::Inst()->handleMessage(message);
    mainItemMgr::Inst()->UpdateMapPos();
    mainItemMgr::Inst()->UpdateRoleSelected();
    gameAudioController::Inst()->handleMessage(message);
    if (isSameMap) MissionMgr::Inst()->HandleMapChanged(currentCode_);
    return kConsumed;
}

void gameMapController::beginMapLoad(const std::string& code) {
    // One busy period lasts until some map is loaded, however often the goal changes.
    if (pendingCode_.empty()) LoadingMgr::Inst()->SetLoading(LoadingType::FullScreen);
    // Replacing the goal is enough to outdate a download for another map, whose callback compares
    // its own code with this one.
    pendingCode_ = code;
    platform::setCrashValue("ChangeMapTo", code);
    proxyDownloadMapFile();
}

// Returns at once when nothing is pending, so DidLoading is called only for a busy period that
// beginMapLoad has started. The pace goes back to that of the map still shown.
void gameMapController::abandonMapLoad() {
    if (pendingCode_.empty()) return;
    pendingCode_.clear();
    timers_.unschedule(kMapFileRetryTimer);
    limitHttpDownloader(currentCode_);
    LoadingMgr::Inst()->DidLoading();
}

void gameMapController::proxyDownloadMapFile() {
    // A copy for the callback, because the goal may change before the answer arrives. An answer
    // for a code that is no longer the goal is dropped.
    const std::string code = pendingCode_;
    timers_.unschedule(kMapFileRetryTimer);
    limitHttpDownloader(code);
    // The player waits for this file, so it is fetched even for a map that stops the background downloads.
    httpDownloader::Inst()->EnableDownload(true);
    const auto done = [this, code](bool succeeded) {
        if (code == pendingCode_) onMapFileDownloadComplteted(succeeded);
    };
    // A request that is not accepted is handled like a failed download, so the retry timer covers
    // it as well.
    if (httpDownloader::Inst()->AsyncDownloadEx(mapFile(code), done, kMapFilePriority) !=
        httpDownloader::kAccepted)
        done(false);
    // Sets the map's own pace again after the forced enabling above. For C014 this switches the
    // downloads off once the request has been made.
    limitHttpDownloader(code);
}

// Finishes the load or arranges another try. A failed download and a file that LoadMap refuses
// both keep the goal and the busy period, and start the download again after a second. This goes
// on without a limit until a file loads or the goal is abandoned.
void gameMapController::onMapFileDownloadComplteted(bool succeeded) {
    const std::string path = mapFile(pendingCode_);
    if (!succeeded || !sceneManager::Inst()->LoadMap(mapFolder(pendingCode_), path)) {
        platform::crashLog("map file downloading was failed", path);
        // A damaged copy would otherwise pass for the file on every try.
        std::error_code ignored;
        if (succeeded) std::filesystem::remove(engine::resources::writableFolder() + path, ignored);
        timers_.scheduleOnce(kMapFileRetryTimer, kMapFileRetrySeconds, [this] { proxyDownloadMapFile(); });
        return;
    }

    platform::crashLog("map file downloading was successed,load it", path);
    timers_.unschedule(kMapFileRetryTimer);
    // Takes over the goal and empties it in one step. From here on a message with this code counts
    // as the same map, and a late answer for it no longer matches the goal.
    currentCode_ = std::exchange(pendingCode_, {});
    // Must be raised before requestMiniMap, which captures the new number.
    ++mapsLoaded_;
    if (auto* player = gamePlayerController::Inst()->mainPlayer()) player->updateCover();
    followMainPlayer();
    requestMiniMap();
    LoadingMgr::Inst()->DidLoading();
    MissionMgr::Inst()->HandleMapChanged(currentCode_);
}

// Compares the count of loaded maps and not the code. After going from one map to another and
// back, the code is the same again but the count is higher by two, so an answer from the first
// stay is still dropped.
void gameMapController::requestMiniMap() {
    const auto done = [this, map = mapsLoaded_](bool succeeded) {
        if (map == mapsLoaded_) onMiniMapFileDownloadComplteted(succeeded);
    };
    httpDownloader::Inst()->AsyncDownloadEx(minimapFile(currentCode_), done, kMinimapPriority);
}

void gameMapController::onMiniMapFileDownloadComplteted(bool succeeded) {
    // The minimap is not tried again, and the map stays in use without it.
    if (!succeeded) return base::logWarning(fmt::format("download mini map file failed: {}", currentCode_));
    engine::textures::loadAsync(minimapFile(currentCode_), *this,
                                [this, map = mapsLoaded_](const auto& texture) {
                                    // Checked a second time, because the map may also have changed
                                    // while the texture was loading.
                                    if (map == mapsLoaded_) sceneManager::Inst()->LoadLDMap(texture);
                                });
}

int gameMapController::handle_MSG_SC_PLAYER_MAP_DESC(const netMessage& message) {
    const auto text =
        message.boundedText(kMaxDescriptionBody, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    // Only the first line of the description serves as the map's name.
    mainItemMgr::Inst()->UpdateMapName(base::split(*text, '\n')[0]);
    return kConsumed;
}

// --- Actors

int gameMapController::handle_MSG_SC_NET_PLAYER_IN_OF_VIEW(const netMessage& message) {
    const auto record = parseActorInView(message.body());
    if (!record) return kBadBody;
    gameActor* actor = admitActor(message, *record);
    // An id already in use is consumed without effect: the actor there stays as it is, and no
    // callback hears of it.
    if (!actor) return kConsumed;

    autoOperation::Inst()->RetrieveTargetSelect(*actor);
    mainItemMgr::Inst()->UpdateRoleSelected();
    inView_.insert(message.recog());
    // The callbacks run last, when the actor is dressed, registered and listed in inView_.
    for (const auto& callback : newActorCallbacks_) callback(*actor);
    return kConsumed;
}

// Lets go of an actor in steps: off the list, out of the manager of its kind, out of the current
// choices, and last out of the world. The actor's type is read along the way, so the actor itself
// must be removed last.
int gameMapController::handle_MSG_SC_NET_PLAYER_OUT_OF_VIEW(const netMessage& message) {
    const int id = message.recog();
    const gameActor* actor = subjectOf(message);
    if (!actor) return kConsumed;
    // An actor that exists but is not listed is left alone.
    if (inView_.erase(id) == 0) return kNotMine;

    if (actor->GetType() == kActorMonster) {
        monsterManager::Inst()->RmvMonster(id);
        netMonsterController::Inst()->handle_MSG_SC_NET_PLAYER_OUT_OF_VIEW(message);
    } else if (actor->GetType() == kActorPlayer) {
        playerManager::Inst()->RmvPlayer(id);
        netPlayerController::Inst()->handle_MSG_SC_NET_PLAYER_OUT_OF_VIEW(message);
    } else if (actor->GetType() == kActorNpc) {
        npcManager::Inst()->RmvNpc(id);
    }
    // The main player's actor is not removed, since gamePlayerController still refers to it.
    if (isMainPlayer(actor)) {
        base::logWarning("MSG_SC_NET_PLAYER_OUT_OF_VIEW going to remove MAIN PLAYER");
        return kConsumed;
    }
    deselect(id);
    removeActor(id);
    return kConsumed;
}

// Passes the death on to the controller in charge. The main player is tested first, because its
// type is kActorPlayer too and it would otherwise go to netPlayerController.
int gameMapController::handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN(const netMessage& message) {
    const gameActor* actor = subjectOf(message);
    if (!actor) return kNotMine;
    if (isMainPlayer(actor)) return gamePlayerController::Inst()->handleMessage(message);
    if (actor->GetType() == kActorPlayer) return netPlayerController::Inst()->handleMessage(message);
    if (actor->GetType() == kActorMonster) return netMonsterController::Inst()->handleMessage(message);
    return kNotMine;
}

// Empties the managers and the queued actions before the actors go, so that neither still refers
// to a removed one.
int gameMapController::handle_MSG_SC_MAP_ACTOR_CLEANUP(const netMessage&) {
    npcManager::Inst()->Cleanup();
    playerManager::Inst()->Cleanup();
    monsterManager::Inst()->Cleanup();
    netMonsterController::Inst()->dropQueuedActions();
    netPlayerController::Inst()->dropQueuedActions();
    NpcDataMgr::Inst()->Clear();
    // Without a bound main player isMainPlayer is false for every id, and the removal would spare
    // nobody.
    if (gamePlayerController::Inst()->mainPlayer()) removeAllButMainPlayer();
    return kConsumed;
}

void gameMapController::removeAllButMainPlayer() {
    // The list is swapped for an empty one first, so the loop runs over a set that no call inside
    // can change. The main player's id leaves the list too, although its actor stays.
    for (const int id : std::exchange(inView_, {})) {
        if (!isMainPlayer(actorManager::Inst()->GetActor(id))) removeActor(id);
    }
}

// Tries the id as an item first, since items must also leave the drop item manager and the
// automatic pick-up. RmvDroItemFromWorld returns false for an id that is not an item's, and the
// plain removal follows.
void gameMapController::removeActor(int id) {
    if (dropItemController::Inst()->RmvDroItemFromWorld(id)) {
        autoItemPick::Inst()->forgetItem(id);
    } else {
        actorManager::Inst()->RemoveActor(id);
    }
}

int gameMapController::handle_MSG_SC_MAP_ADD_SPECIAL_EFFECT(const netMessage& message) {
    // A known id is only shown again, which undoes the hiding by the remove message.
    if (gameActor* actor = subjectOf(message)) {
        actor->GetNode()->setVisible(true);
        return kConsumed;
    }
    const auto animation = effectAnimation(message.param1());
    if (!animation) return kNotMine;

    // The lookup above found no actor with this id, so it is free and the result is used without a
    // check.
    auto* effect = actorManager::Inst()->CreateActor<gameActorEffect>(message.recog(),
                                                                      {.effect = *animation, .loop = true});
    effect->GetNode()->setPosition(sceneManager::MapPos2WorldPos({message.param2(), message.param3()}));
    effect->SetAction(kActionIdle);
    // Effects are entered in no manager here, so this list is what lets a cleanup find them.
    inView_.insert(message.recog());
    return kConsumed;
}

int gameMapController::handle_MSG_SC_MAP_ITEM_DROP(const netMessage& message) {
    const auto text = message.boundedText(kMaxDropBody, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    // The body is split at slashes. From Sword/1/0/77 the name is Sword and the owner 77; fields 1
    // and 2 are not read.
    const auto fields = base::split(*text, '/');
    // A name that the item table does not know gives null, and the item is then shown in white.
    const auto* type = ItemDataMgr::Inst()->FindItemDataByName(fields[0]);
    const bool added = dropItemController::Inst()->AddDropItemToWorld({
        .id = message.recog(),
        .cell = {message.param1(), message.param2()},
        .icon = message.param3(),
        .name = fields[0],
        .color = type ? ColorMgr::Inst()->GetItemColorByQuality(type->quality) : engine::kWhite,
        .ownerId = fields.number(3),
    });
    // Fails when the id is in use. The id is then not listed a second time.
    if (!added) return kNotMine;
    inView_.insert(message.recog());
    return kConsumed;
}

int gameMapController::handle_MSG_SC_MAP_ITEM_REMOVE(const netMessage& message) {
    // An id that is not an item's ends here, so inView_ and the automatic pick-up hear only of
    // items that were really removed.
    if (!dropItemController::Inst()->RmvDroItemFromWorld(message.recog())) return kNotMine;
    inView_.erase(message.recog());
    autoItemPick::Inst()->handle_MSG_SC_MAP_ITEM_REMOVE(message);
    return kConsumed;
}
