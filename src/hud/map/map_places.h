// What the map window marks on a map, and where its pictures lie.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/map/path_find.h"

struct MapPlace {
    std::string name;
    pathFind::PathPoint cell;
    bool hasTask = false;
};

// As the server listed them.
std::vector<MapPlace> npcPlaces();
// Each named after the map that it leads to.
std::vector<MapPlace> portalPlaces(std::string_view mapCode);

std::string mapWindowImage(std::string_view name);
