/*
 * Selects source files by suffix or folder, splits line lists into entries with their locations,
 * and adds those locations to failures. Both searches go through filesBelow(), and paths are
 * interpreted relative to assets/, where the first part is the feature.
 */
#include "baker/source/sources.h"

#include <algorithm>

namespace baker {
namespace {

bool isCopied(const Path& assets, const Path& file) {
    // More than two parts means that the second is a folder: hero/tables/a.txt is copied, a file
    // hero/tables is not.
    const auto parts = split(file.lexically_relative(assets).string(), '/');
    return parts.size() > 2 && (parts[1] == "packaged" || parts[1] == "served" || parts[1] == "tables");
}

}  // namespace

std::vector<Path> sourceFiles(const Path& assets, std::string_view suffix) {
    std::vector<Path> files = filesBelow(assets);
    std::erase_if(
        files, [&](const Path& file) { return !file.native().ends_with(suffix) || isCopied(assets, file); });
    return files;
}

std::vector<PlacedFile> filesInFolders(const Path& assets, std::string_view folder) {
    std::vector<PlacedFile> files;
    for (const Path& file : filesBelow(assets)) {
        // The empty last part adds a separator, so that the folder "image" doesn't match
        // "images/a.png".
        const std::string start = (assets / featureOf(assets, file) / folder / "").string();
        if (file.native().starts_with(start)) files.push_back({file, file.native().substr(start.size())});
    }
    return files;
}

std::string featureOf(const Path& assets, const Path& file) {
    return file.lexically_relative(assets).begin()->string();
}

std::vector<Line> readLines(const Path& file) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : split(readFile(file), '\n')) {
        // Dropped lines are counted too, so locations match the file.
        ++number;
        const std::string text = trim(raw);
        if (text.empty() || text.starts_with("//")) continue;
        if (text.starts_with('|') && !lines.empty()) {
            // The | is kept, as it separates layers in animation lists. An entry keeps the number
            // of its first line.
            lines.back().text += " " + text;
        } else {
            lines.push_back({{file.string(), number}, text});
        }
    }
    return lines;
}

bool Destination::readDirective(const std::string& line) {
    constexpr std::string_view kPackaged = "in ", kServed = "in served ";
    if (!line.starts_with(kPackaged)) return false;
    // "in served " also starts with "in ", so the longer form is tested here.
    tree = line.starts_with(kServed) ? Tree::Served : Tree::Packaged;
    const std::string name = trim(line.substr((tree == Tree::Served ? kServed : kPackaged).size()));
    // A leading slash leaves out the resource root: "in /ui" gives ui/, "in ui" gives
    // android/zhcn/ui/.
    folder = name.starts_with('/') ? name.substr(1) : std::string(kResourceRoot) + name;
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return true;
}

void attempt(Bakery& bakery, const Location& where, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        bakery.fail(BakeError(where, error.what()).what());
    }
}

Bakery::Work located(Location where, Bakery::Work work) {
    // The closure owns the location and the work, since it may run after located() has returned.
    // It throws again instead of reporting, so the failure still reaches whoever runs the job.
    return [where = std::move(where), work = std::move(work)](Job& job) {
        try {
            work(job);
        } catch (const std::exception& error) {
            throw BakeError(where, error.what());
        }
    };
}

}  // namespace baker
