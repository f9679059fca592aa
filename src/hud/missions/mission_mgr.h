// The automatic walk to any place in the world, the missions' commands, and the owner of their windows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/window_slot.h"
#include "common/tables/scene_node_mgr.h"
#include "engine/time/timers.h"

class MainActivityLayer;
class MainMissionLayer;
class MissionUILayer;
class NpcDialoguaLayer;
class NpcSolver;
class NpcTaskLayer;
class gameActor;

class MissionMgr : public engine::TimerOwner {
public:
    static constexpr int kFastFlyItem = 266;

    struct Cell {
        bool operator==(const Cell&) const = default;

        int x = 0;
        int y = 0;
    };

    // Where a link in a mission's text leads.
    struct missionTarget {
        enum Kind { kNpc = 0, kMonsters = 1, kOther = 255 };

        std::string mapCode;
        Kind kind = kOther;
        Cell cell;
        std::string name;
    };

    static MissionMgr* Inst();
    MissionMgr();

    // --- Walking

    // A coordinate of -1 is the main player's own; an empty map code is that of the link at the cell. Ignored
    // while paused.
    void SetAutoMission(bool on, int x = -1, int y = -1, std::string_view mapCode = {});
    // Plans the rest of the walk from where the player is now, or ends it where the walk did not lead there.
    void HandleMapChanged(std::string_view mapCode);
    void MissionPause();
    void MissionContinue();
    // Ends the pause without walking again: later walks are heard, and the one paused is forgotten.
    void MissionDropPause() { paused_.reset(); }
    void ArrivedTarget();
    void ArrivedMissionTarget();
    // A walk on this map that the map window has started by itself: fast fly now leads there.
    void noteMapWalk(Cell destination);
    bool isWalking() const { return walking_; }
    // The maps still to cross.
    int hopsLeft() const { return hopsLeft_; }

    // --- Targets

    // Enters "command,map,x,y,name" in the target table, where the first entry of a name stays. Nothing when
    // a piece is missing.
    std::optional<missionTarget> solveCmd(std::string_view command);
    void SetMissionTargetByPos(std::optional<Cell> cell);
    // The name counts for the walk under way, or else for the next one.
    void SetMissionTargetByName(std::string_view name);
    std::optional<Cell> GetMissionTarget() const { return targetCell_; }
    std::string GetMissionTargetSceneID() const;

    // --- Commands to the server

    // A script command for the NPC that the player talks to.
    void solveNpcCmd(std::string_view command);
    // Asks the server to carry a mission out; `type` is 1 to 3.
    void solveNpcQMission(int type, int id);
    void FastFly();
    void setCurrentMissionID(int id);
    // -1 until an NPC's text has named one.
    int currentMissionId() const { return questId_; }

    // --- The mission tracker. Without it these do nothing.

    void CreateMissionDlg(std::string_view text, int npcId);
    void updateMissionDlg(std::string_view text);
    void SetVisibleMainMissionLayer(bool visible);
    // Slides it out, or back in.
    void MoveMissionDlg();
    void HidenMissionDlg();
    bool GetMissionLayerVisible() const { return !slidOut_; }
    bool GetTeamPanelVisible() const;
    // 0 missions, 1 team.
    void SetMainMissionlayerType(int tab);
    void UpdateTeamDlg();
    void UpdateTeamApply(int count);
    void AddBattleUI();
    void DeleteBattleUI();
    void UpdateBattleItem(std::string_view score, std::string_view rank);
    void SetBattleRedState(bool on);
    bool isBattleMode() const { return battleMode_; }

    // --- The activity tracker, which takes the mission tracker's place

    void createMainActivityLayer();
    void updateMainActivityLayer(int kind, int update);
    void closeMainActivityLayer();
    void updateMainActivityLayerPosition();

    // --- The quest log

    void CreateMissionLayer();
    void CloseMissionLayer();

    // --- Talking to an NPC

    // `type` is 2 for a task to accept and 3 for one to hand in.
    void CreateTalkDlg(std::string_view text, int type);
    void CloseTalkDlg();
    void CloseNpcDialoguaDlg();
    void SetTalkDlgVisible(bool visible);

private:
    struct Destination {
        std::string mapCode;
        Cell cell;
    };
    struct PausedWalk {
        Destination destination;
        bool walking;
    };

    void MissionBegin();
    void CheckIsIntersterllar();
    void MoveToNextPos();
    void postActionCompleted(gameActor* actor, uint8_t action);
    // Whether the walk under way leads to the map that the player is on now.
    bool leadsToCurrentMap() const;
    bool talkToNearest(std::string_view name, Cell near);
    const missionTarget* targetAt(Cell cell) const;

    static bool IsDialoguaOrTalk(NpcSolver& solver);
    // The bottom-left corner of either tracker while it is shown.
    static engine::Vec2 trackerHome();
    // The mission tracker's, slid out or not.
    engine::Vec2 trackerPosition() const;

    Destination destination_;
    std::optional<Destination> mapWalk_;
    std::vector<SceneNodeMgr::Interstellar> route_;
    std::optional<Cell> stepCell_;  // where the current leg ends
    std::optional<Cell> targetCell_;
    std::string targetName_;
    // The server named the target since the last walk began.
    bool namedByServer_ = false;
    // The walk under way goes to the target that the server named, as an activity's go does.
    bool serverNamedWalk_ = false;
    // The map on which the current leg is walked, and the packed code of the one that its portal leads to
    // (0 on the target's map).
    std::string legMap_;
    int32_t legLeadsTo_ = 0;
    std::map<std::string, missionTarget, std::less<>> targets_;
    std::optional<PausedWalk> paused_;
    int hopsLeft_ = 0;
    bool walking_ = false;
    bool arrived_ = false;

    std::optional<int> quickMissionNpcId_;
    int questId_ = -1;

    WindowSlot<MainMissionLayer> tracker_;
    WindowSlot<MainActivityLayer> activityTracker_;
    WindowSlot<MissionUILayer> questLog_;
    WindowSlot<NpcTaskLayer> taskWindow_;
    WindowSlot<NpcDialoguaLayer> dialogueWindow_;
    bool slidOut_ = false;
    bool battleMode_ = false;
    bool talkVisible_ = true;
};
