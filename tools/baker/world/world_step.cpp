#include "baker/world/world_step.h"

#include "baker/core/bakery.h"
#include "baker/source/sources.h"
#include "baker/world/animation_files.h"
#include "baker/world/map_files.h"

namespace baker {
namespace {

using world::Statement;

void addMaps(Bakery& bakery) {
    const Path folder = bakery.assets() / "world";
    std::string portals;
    for (const Path& file : filesBelow(folder / "maps")) {
        const std::string code = file.stem(), source = readFile(file);
        const auto lines = world::readStatements(file);
        if (lines.empty() || lines.front().word(0) != "map")
            throw BakeError({file}, "the first line must be 'map'");
        portals += world::portalTableLines(code, lines);
        bakery.add("map " + code, source,
                   [=](Job& job) { world::bakeMap(job, folder / "scenery.txt", code, lines); });
    }
    bakery.add("portal table", portals, [portals](Job& job) {
        job.write(Tree::Packaged, "android/zhcn/data_config/scene_node.txt", portals);
    });
}

void addAnimations(Bakery& bakery) {
    const world::ArtFolders folders{bakery.assets(),
                                    bakery.buildFolder() / outputName(Tree::Packaged, "android/zhcn/ui/ui")};
    for (const Path& file : sourceFiles(bakery.assets(), "animations.txt")) {
        for (const Statement& line : world::readStatements(file)) {
            const Statement head = world::animationHead(line);
            bakery.add("animation " + head.word(0) + " " + head.word(1), line.text(),
                       [=](Job& job) { world::bakeAnimation(job, folders, line); });
        }
    }
}

}  // namespace

void addWorldJobs(Bakery& bakery) {
    addMaps(bakery);
    addAnimations(bakery);
}

}  // namespace baker
