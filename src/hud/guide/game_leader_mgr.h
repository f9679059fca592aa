// The guide book and the level guide.
#pragma once

class GameLeaderMgr {
public:
    static GameLeaderMgr* Inst();

    void CreateGameLeaderLayer(int tab);

    void UpdateGameLeaderLayer();
};
