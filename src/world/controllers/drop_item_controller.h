// Adds and removes the items on the ground, and asks the server for the one under the main player.
#pragma once

#include <optional>
#include <string_view>

#include "common/kit/net_mgr.h"
#include "engine/geometry.h"
#include "world/map/path_find.h"

class dropItemController : public NetMgr {
public:
    struct Drop {
        int id = 0;
        pathFind::PathPoint cell;
        int icon = 0;
        std::string_view name;
        engine::Color color;
        int ownerId = 0;  // 0: anyone may take it
    };

    static dropItemController* Inst();
    dropItemController();

    // False when the id is in use.
    bool AddDropItemToWorld(const Drop& drop);
    // False when the id is no item's.
    bool RmvDroItemFromWorld(int id);
    // Asks once for each cell that the player stops on.
    void HandleDropItemPick(pathFind::PathPoint cell);

private:
    std::optional<pathFind::PathPoint> lastPickCell_;
};
