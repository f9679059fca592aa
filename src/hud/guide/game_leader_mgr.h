// Opens and closes the guide book and the level guide.
#pragma once

#include "common/kit/window_slot.h"

class GameLeaderLayer;
class LevelLeaderLayer;

class GameLeaderMgr {
public:
    static GameLeaderMgr* Inst();

    // A book that is open already stays on its tab.
    GameLeaderLayer* CreateGameLeaderLayer(int tab);
    void CloseGameLeaderLayer() { book_.close(); }
    // After a change of level.
    void UpdateGameLeaderLayer();

    LevelLeaderLayer* CreateLevelLeaderLayer();
    void CloseLevelLeaderLayer() { levelGuide_.close(); }

private:
    WindowSlot<GameLeaderLayer> book_;
    WindowSlot<LevelLeaderLayer> levelGuide_;
};
