// Reads the animation and tile-set definitions of the installed art.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/core/job.h"
#include "baker/world/figure.h"

namespace baker::world {

// Where a figure lies in a sheet.
struct Cutout {
    Rect area;
    int originX = 0;
    int originY = 0;

    Figure from(const Picture& sheet) const { return {sheet.cropped(area), originX, originY}; }
};

// The clips ("stance", "run", ...) of one file below animations/. A clip that the file lacks gives its first.
class FlareAnimation {
public:
    // `name` is like "enemies/goblin".
    FlareAnimation(Job& job, const std::string& name);

    // A clip that plays back and forth counts both ways.
    int frameCount(const std::string& clipName) const;
    // `row` is the file's direction, clockwise from left, or its colour variant. A missing row gives row 0.
    Figure frame(const std::string& clipName, int row, int index) const;

private:
    struct Clip {
        std::string name;
        int frames = 1;
        int firstColumn = 0;  // in a sheet that is a plain grid
        bool backAndForth = false;
        std::map<std::pair<int, int>, Cutout> cutouts;  // by row and frame
    };

    void readSetting(Job& job, const std::string& key, const std::string& value);
    const Clip& clip(const std::string& name) const;

    const Picture* sheet_ = nullptr;
    Cutout gridCell_;
    std::vector<Clip> clips_;
};

class FlareTileset {
public:
    // `name` is like "grassland".
    FlareTileset(Job& job, const std::string& name);

    Figure tile(int id) const;

private:
    const Picture* sheet_ = nullptr;
    std::map<int, Cutout> cutouts_;
};

}  // namespace baker::world
