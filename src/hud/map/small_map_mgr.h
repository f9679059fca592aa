// Owns the map window, and keeps it up with the player's steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/window_slot.h"
#include "world/map/path_find.h"

class SMapLayer;

class SmallMapMgr {
public:
    enum Tab { kCurrentMap = 0, kWorldMap = 1 };

    static SmallMapMgr* Inst();
    SmallMapMgr();

    void CreateSmallMap();
    void CloseSmallMap();

    void setMap(std::string_view code, std::string_view title);
    const std::string& mapCode() const { return mapCode_; }
    const std::string& mapTitle() const { return mapTitle_; }

    // These three do nothing while the window is closed.
    // Selects a tab; the current map is drawn anew unless `tabOnly`.
    void UpdateMap(int tab, bool tabOnly);
    void UpdateMarkPos(int cellsPassed);
    // `path` runs from the goal back to the first step.
    void showPathPoint(const std::vector<pathFind::PathPoint>& path);

    // Walks to a cell of the current map.
    void AutoFindPath(int x, int y);

private:
    void onPlayerActCompleted(uint8_t action);

    std::string mapCode_;
    std::string mapTitle_;
    WindowSlot<SMapLayer> window_;
};
