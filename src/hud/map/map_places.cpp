/*
 * Turns the NPC list and the table's map links into places with a name and a cell, which the
 * window's list and its map view both draw from.
 */
#include "hud/map/map_places.h"

#include "common/kit/ui_paths.h"
#include "common/tables/scene_node_mgr.h"
#include "hud/missions/npc_data_mgr.h"

std::vector<MapPlace> npcPlaces() {
    std::vector<MapPlace> places;
    for (const auto& npc : NpcDataMgr::Inst()->npcs()) {
        // Task state 0 already counts as a task; only a negative one means none.
        places.push_back({npc.name, {npc.x, npc.y}, npc.taskState >= 0});
    }
    return places;
}

// A map that the table lacks gives an empty list.
std::vector<MapPlace> portalPlaces(std::string_view mapCode) {
    const SceneNodeMgr& maps = *SceneNodeMgr::Inst();
    std::vector<MapPlace> places;
    if (const auto* map = maps.findMap(packCode(mapCode))) {
        for (const auto& link : map->links) {
            places.push_back({maps.GetMapNameByMapId(unpackCode(link.target)), {link.column, link.row}});
        }
    }
    return places;
}

std::string mapWindowImage(std::string_view name) {
    return uiImage("layers_ui/small_map_ui/" + std::string(name));
}
