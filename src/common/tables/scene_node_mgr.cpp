/*
 * Builds a directed graph from one table row per portal and answers name lookups and route queries
 * on it. FindPath() has findPredecessors() search outwards from the start, then walks the result
 * back from the destination. The graph is filled in the constructor and only read afterwards.
 */
#include "common/tables/scene_node_mgr.h"

#include <algorithm>
#include <set>

#include "base/lifetime.h"
#include "base/log.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"

SceneNodeMgr* SceneNodeMgr::Inst() {
    return base::singleton<SceneNodeMgr>();
}

SceneNodeMgr::SceneNodeMgr() {
    g_loadtxt(dataTablePath("scene_node.txt"), ',', [this](const base::Fields& row) {
        const int32_t code = packCode(row[0]);
        // The first row of a map makes its node and settles its name; later rows only add portals.
        MapNode& map = maps_.try_emplace(code, MapNode{.code = code, .name = row.text(1)}).first->second;
        map.links.push_back({.target = packCode(row[4]), .column = row.number(2), .row = row.number(3)});
    });
}

const SceneNodeMgr::MapNode* SceneNodeMgr::findMap(int32_t code) const {
    return findOrNull(maps_, code);
}

std::string SceneNodeMgr::GetMapNameByMapId(std::string_view code) const {
    const MapNode* map = findMap(packCode(code));
    return map ? map->name : "";
}

int32_t SceneNodeMgr::GetMapIdByMapName(std::string_view name) const {
    for (const auto& [code, map] : maps_) {
        if (map.name == name) return code;
    }
    return 0;
}

// Breadth first. The order in which maps are visited settles ties between routes: those reached from one
// map follow those reached before, in order of their codes.
std::map<int32_t, int32_t> SceneNodeMgr::findPredecessors(int32_t from, int32_t to) const {
    std::map<int32_t, int32_t> predecessors;
    std::vector<int32_t> queue{from};
    for (size_t next = 0; next < queue.size() && !predecessors.contains(to); ++next) {
        std::set<int32_t> reached;
        for (const MapLink& link : maps_.at(queue[next]).links) {
            // The start never gets a predecessor, which is what ends the walk back in FindPath().
            // Targets without rows of their own have no node, and maps_.at() would throw on them
            // once they were queued.
            if (link.target == from || !maps_.contains(link.target)) continue;
            if (predecessors.try_emplace(link.target, queue[next]).second) reached.insert(link.target);
        }
        queue.insert(queue.end(), reached.begin(), reached.end());
    }
    return predecessors;
}

std::vector<SceneNodeMgr::Interstellar> SceneNodeMgr::FindPath(std::string_view from,
                                                               std::string_view to) const {
    base::logDebug("FindPath");
    if (!findMap(packCode(from))) return {};
    int32_t map = packCode(to);
    const auto predecessors = findPredecessors(packCode(from), map);

    std::vector<Interstellar> route;
    // With A to B to C, the predecessors are B:A and C:B: the walk inserts B's portal, puts A's
    // before it and stops at A.
    while (const int32_t* before = findOrNull(predecessors, map)) {
        const auto& links = maps_.at(*before).links;
        // Searched from the back, so of several portals to the same map the last in file order is
        // used.
        const auto portal = std::ranges::find(links.rbegin(), links.rend(), map, &MapLink::target);
        route.insert(route.begin(), {portal->column, portal->row});
        map = *before;
    }
    return route;
}
