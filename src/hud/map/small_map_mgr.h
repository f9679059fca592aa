// The map window.
#pragma once

#include <string_view>
#include <vector>

#include "world/map/path_find.h"

class SmallMapMgr {
public:
    static SmallMapMgr* Inst();

    void setMap(std::string_view code, std::string_view title);
    void showPathPoint(const std::vector<pathFind::PathPoint>& path);
};
