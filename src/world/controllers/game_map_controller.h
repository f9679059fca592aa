// Turns the server's map and in-view messages into changes of the world, and keeps the camera on the player.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/net_mgr.h"
#include "engine/time/timers.h"

class gameActor;

class gameMapController : public NetMgr {
public:
    using NewActorCallback = std::function<void(gameActor& actor)>;

    static gameMapController* Inst();
    gameMapController();

    // The map whose data is loaded; empty before the first.
    const std::string& currentMapCode() const { return currentCode_; }
    // Runs for every player, monster and NPC that comes into view.
    void addNewActorCallback(NewActorCallback callback);

    void Tick(float dt);
    void Cleanup();
    // Paces the background downloads by map, to leave the line to the game where it is crowded.
    static void limitHttpDownloader(std::string_view mapCode);

private:
    int handle_MSG_SC_MAP_CHANGE(const netMessage& message);
    int handle_MSG_SC_PLAYER_MAP_DESC(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_IN_OF_VIEW(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_OUT_OF_VIEW(const netMessage& message);
    int handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN(const netMessage& message);
    int handle_MSG_SC_MAP_ACTOR_CLEANUP(const netMessage& message);
    int handle_MSG_SC_MAP_ADD_SPECIAL_EFFECT(const netMessage& message);
    int handle_MSG_SC_MAP_ITEM_DROP(const netMessage& message);
    int handle_MSG_SC_MAP_ITEM_REMOVE(const netMessage& message);

    void removeAllButMainPlayer();
    void removeActor(int id);
    void beginMapLoad(const std::string& code);
    void abandonMapLoad();
    void proxyDownloadMapFile();
    void onMapFileDownloadComplteted(bool succeeded);
    void requestMiniMap();
    void onMiniMapFileDownloadComplteted(bool succeeded);
    void followMainPlayer();

    std::set<int> inView_;
    std::vector<NewActorCallback> newActorCallbacks_;
    std::string currentCode_;
    std::string pendingCode_;  // of the map that is being fetched; empty when none is
    unsigned mapsLoaded_ = 0;  // tells a late minimap from that of the current map
    engine::TimerOwner timers_;
};
