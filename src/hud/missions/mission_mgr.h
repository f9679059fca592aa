// Missions, and the automatic walk to any place in the world.
#pragma once

#include <string_view>

class MissionMgr {
public:
    static MissionMgr* Inst();

    void SetAutoMission(bool on, int x = -1, int y = -1, std::string_view mapCode = {});
    void HandleMapChanged(std::string_view mapCode);
    void solveNpcCmd(std::string_view command);
};
