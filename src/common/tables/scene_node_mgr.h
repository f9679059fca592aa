// The graph of maps and their portals, and the routes across it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/util/packed_code.h"

class SceneNodeMgr {
public:
    // A portal: its cell, and the map that it leads to.
    struct MapLink {
        int32_t target = 0;
        int column = 0;
        int row = 0;
    };

    struct MapNode {
        int32_t code = 0;
        std::string name;
        std::vector<MapLink> links;  // in file order
    };

    // One hop of a route: the portal cell to walk to.
    struct Interstellar {
        int column = 0;
        int row = 0;
        bool operator==(const Interstellar&) const = default;
    };

    static SceneNodeMgr* Inst();
    SceneNodeMgr();

    const MapNode* findMap(int32_t code) const;
    // Empty for an unknown map.
    std::string GetMapNameByMapId(std::string_view code) const;
    // The packed code; 0 for an unknown name.
    int32_t GetMapIdByMapName(std::string_view name) const;

    // The route with the fewest map changes, the start map's portal first. Empty when the maps are the same,
    // unknown or not connected.
    std::vector<Interstellar> FindPath(std::string_view from, std::string_view to) const;

private:
    std::map<int32_t, int32_t> findPredecessors(int32_t from, int32_t to) const;

    std::map<int32_t, MapNode> maps_;
};
