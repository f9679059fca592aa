// Leads a new player through a feature, step by step, once the mission that calls for it has been accepted.
#pragma once

#include <map>
#include <vector>

#include "common/kit/window_slot.h"
#include "engine/time/timers.h"
#include "hud/teaching/teach_step.h"

class TeachLayer;

class TeachController : private engine::TimerOwner {
public:
    using OneTeachItem = TeachStep;
    enum MissionEvent { kAccepted = 1, kHandedIn = 2 };

    static TeachController* Inst();
    TeachController();

    // For the account, server and role in play.
    bool checkIsCompleted(int type) const;
    bool checkIsCompleteAllTeach() const;
    bool isTeaching() const { return type_ != kNone; }

    // `event` is a MissionEvent.
    void activateOneTeach(int missionId, int event);
    // Starts the first queued type when the main screen is quiet.
    void teachTick(float dt);
    void goToNextStep();
    // The running type counts as finished.
    void SkipTeach() { completeTeach(); }
    // The running type stays queued, and starts over at a later tick. The walk that it paused is not given
    // back, and later ones start.
    void breakTeach();
    // While a touch on the step's control lasts, and for a frame after it, a window that opens is the
    // lesson's own; any other window ends the lesson for now, so that it never hides what the lesson
    // points at nor keeps the player from closing it.
    void noteStepTouch(bool down);
    void StartFirstTeach();

    // Null for a type or a step that the table lacks.
    const OneTeachItem* GetTeachData(int type, int step) const;
    // Whether the step's places count from the corner of the visible area, not of the design area.
    static bool GetAdjust(int type, int step);

private:
    static constexpr int kNone = -1;

    void loadLocalData();
    void addActivatedTeachToQueue(int type);
    void selectOneTypeToTeach();
    void startTeach(int type);
    void fitScreen() const;
    void showStep(int step);
    void completeTeach();
    void closeTeach();

    std::map<int, std::vector<OneTeachItem>> steps_;
    std::map<int, int> typeByMission_;
    std::vector<int> queue_;
    WindowSlot<TeachLayer> layer_;
    int type_ = kNone;
    int step_ = kNone;
    bool stepTouched_ = false;
};
