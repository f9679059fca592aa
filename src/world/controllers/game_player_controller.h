// Owns the main player: reports its steps, applies the server's verdicts, and turns touches into walks and
// casts. It also receives the player, item and store messages for the managers that register none.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "common/kit/net_mgr.h"
#include "engine/fwd.h"
#include "engine/time/timers.h"
#include "world/actors/game_actor_action_handler.h"
#include "world/controllers/actor_picker.h"
#include "world/map/path_find.h"

class gameActor;
class gameActorPlayer;

namespace net_actor {
struct Looks;
}

class gamePlayerController : public NetMgr, private gameActorActionHandler {
public:
    using CompletionCallback = std::function<void(gameActor* actor, uint8_t action)>;

    static constexpr int kNoId = -1;

    static gamePlayerController* Inst();
    gamePlayerController();

    // Null until the server has named the main player and it has come into view.
    gameActorPlayer* mainPlayer() const { return player_; }
    // Known from message 50 on, which may be before the actor exists.
    int mainPlayerId() const { return playerId_; }
    // Runs whenever the main player finishes an action; standing idle counts as finishing one every frame.
    void addCompletionCallback(CompletionCallback callback);
    bool IsHaveShield() const;

    void BindMainActor(gameActorPlayer& player, const net_actor::Looks& looks);
    // Keeps a planned path, goal first, and shows it on the map window.
    void SetPathPoints(const std::vector<pathFind::PathPoint>& points);
    void HandleTouchEndEvent(const engine::Touch& touch);
    // `choice` is 0 to 2; any other sends nothing.
    void RequestRevive(int choice);
    void Cleanup();

    // --- Steering without autoOperation (game_player_steering.cpp). No control of the game uses it.

    static constexpr int kNoDirection = 255;

    void generatePathPoints(int column, int row);
    // Walks one cell of the path, or runs two when they lie straight ahead.
    void moveNextPathPoint();
    // Towards a picked actor: on a neighbouring cell, or at any distance.
    int getAttackDir(const actorPicker::Pickable& pick) const;
    int getAttackDirFar(const actorPicker::Pickable& pick) const;
    void attackMonster();
    // Marks the path's cells on the ground, in place of the former marks.
    void showPathPoint() const;
    // Stands the player on the cell of Param1 and Param2. Message 27 itself goes to netPlayerController.
    int handle_MSG_SC_NET_PLAYER_REVIVE(const netMessage& message);

private:
    void handleActionBegin(gameActor* actor, uint8_t action, int first, int second) override;
    void handleActionCompleted(gameActor* actor, uint8_t action) override;
    void postActionCompleted(uint8_t action);
    void CreateMainPlayerEd();
    void dropPath();
    void standStill();
    void addPropertyRoutes();

    int handle_MSG_SC_PLAYER_CREATE(const netMessage& message);
    int handle_MSG_SC_ACTION_CONFIRM(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_MOVE_FAIL(const netMessage& message);
    int handle_MSG_SC_MAP_CHANGE(const netMessage& message);
    int handle_MSG_SC_NET_ACTOR_DEATH_FALL_DOWN(const netMessage& message);
    int handle_MSG_SC_PLAYER_BUFF_STATUS_CHANGED(const netMessage& message);
    int handle_MSG_SC_ACTOR_NAME_CHANGED(const netMessage& message);
    int handle_MSG_SC_NET_PLAYER_REVIVE_PROMPT(const netMessage& message);

    int playerId_ = kNoId;
    gameActorPlayer* player_ = nullptr;
    std::list<CompletionCallback> completionCallbacks_;
    pathFind::PathPoint stepOrigin_;
    std::vector<pathFind::PathPoint> path_;  // goal first
    engine::TimerOwner timers_;
};
