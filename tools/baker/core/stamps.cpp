/*
 * Stores stamps as tab-separated lines. Each "job" line opens a stamp, and the "in" and "out"
 * lines after it belong to that job.
 */
#include "baker/core/stamps.h"

namespace baker {

Stamps loadStamps(const Path& file) {
    Stamps stamps;
    if (!std::filesystem::exists(file)) return stamps;
    // Points into the map, whose elements stay put as others are added. While it is null, "in" and
    // "out" lines are skipped, as are lines with an unexpected number of fields.
    Stamp* stamp = nullptr;
    for (const std::string& line : split(readFile(file), '\n')) {
        const auto fields = split(line, '\t');
        if (fields[0] == "job" && fields.size() == 3) {
            stamp = &stamps[fields[1]];
            stamp->recipeHash = fields[2];
        } else if (stamp && fields[0] == "in" && fields.size() == 3) {
            stamp->inputVersions[fields[1]] = fields[2];
        } else if (stamp && fields[0] == "out" && fields.size() == 2) {
            stamp->outputs.insert(fields[1]);
        }
    }
    return stamps;
}

void saveStamps(const Path& file, const Stamps& stamps) {
    std::string text;
    for (const auto& [name, stamp] : stamps) {
        text += "job\t" + name + "\t" + stamp.recipeHash + "\n";
        for (const auto& [path, version] : stamp.inputVersions) text += "in\t" + path + "\t" + version + "\n";
        for (const std::string& output : stamp.outputs) text += "out\t" + output + "\n";
    }
    writeFile(file, text);
}

}  // namespace baker
