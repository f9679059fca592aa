// The state machine behind every walk and cast of the main player: it plans the path, feeds it step by step,
// walks into range of a target and then keeps attacking it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "world/controllers/actor_picker.h"
#include "world/map/path_find.h"

class actorSequenceFrameAnim;
class gameActor;
class gameActorPlayer;

// A packed cell is column | row << 16, and 0 stands for none.
class autoOperation {
public:
    static constexpr int kNoSkill = -1;
    static constexpr int kNoId = -1;

    enum State { kIdle = 0, kLaunch = 1, kMove = 2 };
    // How near to its goal a path ends.
    enum Approach { kOntoGoal = 0, kNextToGoal = 1, kWithinCastingRange = 3 };

    static autoOperation* Inst();

    // Each request takes effect when the main player next finishes an action.
    void InputMoveTo(int32_t packedCell, bool showCursor);
    void InputLaunchSkill(int skillId, const actorPicker::Pickable& target, int32_t packedCell);
    void InputIdle();
    // One step of the machine; run after every action that the main player finishes.
    void ProcessUserInput(gameActorPlayer& player);
    void Tick(float dt);

    void MoveTo(int column, int row, Approach mode);
    void clearPath() { path_.clear(); }
    State state() const { return state_; }
    // The steps still to take, goal first.
    const std::vector<pathFind::PathPoint>& path() const { return path_; }
    int pendingSkill() const { return pending_.skill; }
    const actorPicker::Pickable& pendingTarget() const { return pending_.target; }

    // The player or monster that the target frame shows. It outlasts a pick of the ground.
    const actorPicker::Pickable& selectedTarget() const { return selected_; }
    // Takes the current pick as the selected target when it can be fought.
    void ProcessTargetSelect();
    // Selects the last target again when it comes back into view.
    void RetrieveTargetSelect(const gameActor& actor);
    void CleanupTargetSelect(bool forget);

    // Make the nearest living monster the current pick. -1 when no monster is in view, else 1.
    int PickOneNearestMonster();
    int PickOneNearestMonsterWithName(std::string_view name);

    void SetAutoAttack(bool on, int kind = -1, std::string_view monsterName = {});
    void SetLaunchSkillID(int skillId) { launchSkillId_ = skillId; }
    int launchSkillId() const { return launchSkillId_; }
    void SetAttackSkillId(int skillId) { attackSkillId_ = skillId; }
    int attackSkillId() const { return attackSkillId_; }

    // --- Choosing a target unless a fitting one is picked already. No control of the game uses these.

    void AutoAttack(int skillId);
    void RandomAttackMonster(int skillId);
    void RandomAttackPlayer(int skillId);
    // One of the name given to SetAutoAttack.
    void AttackMonster();
    void ClearAutoAttackTarget() { autoAttack_.monsterId = 0; }

    void showDestinationCursor(int column, int row);
    void hideDestinationCursor();
    // Forgets the cursor; the next one shown is new.
    void Cleanup();

private:
    struct PendingSkill {
        int skill = kNoSkill;
        actorPicker::Pickable target;
        int32_t position = 0;
    };
    struct AutoAttackOrder {
        bool on = false;
        int kind = -1;
        std::string monsterName;
        int monsterId = 0;
    };

    void followJoystick(const gameActorPlayer& player);
    void stateIdle(gameActorPlayer& player);
    void stateMove(gameActorPlayer& player);
    bool PerformMove(gameActorPlayer& player);
    void stateLaunch();
    void onLaunched();
    void walkIntoRange(const gameActor* target, Approach mode);
    void endLaunch();

    State state_ = kIdle;
    std::vector<pathFind::PathPoint> path_;
    int32_t destination_ = 0;
    PendingSkill pending_;
    bool mayWalkIntoRange_ = false;
    actorPicker::Pickable selected_;
    int idToReacquire_ = kNoId;
    AutoAttackOrder autoAttack_;
    int launchSkillId_ = kNoSkill;
    int attackSkillId_ = kNoSkill;
    base::Weak<actorSequenceFrameAnim> cursor_;
};
