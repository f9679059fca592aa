/*
 * Resolves resource names against an ordered list of folders, where the first folder that has the
 * file wins. setFolders() has to come first, since it replaces the whole list, including folders
 * added in front.
 */
#include "engine/io/resources.h"

#include <filesystem>
#include <vector>

#include "base/files.h"
#include "base/lifetime.h"
#include "base/log.h"

namespace engine::resources {
namespace {

// Set at launch, before any other thread looks a file up.
struct Folders {
    std::vector<std::string> searched;
    std::string writable;
};

Folders& folders() {
    return *base::singleton<Folders>();
}

std::string asFolder(std::string_view path) {
    std::error_code error;
    // Appending "" adds the final slash: "res/../data" below /app becomes "/app/data/". locate()
    // and relativePath() both rely on that slash.
    return (std::filesystem::absolute(path, error) / "").lexically_normal();
}

}  // namespace

void setFolders(std::string_view packaged, std::string_view writable) {
    folders() = {.searched = {asFolder(packaged)}, .writable = asFolder(writable)};
}

void addSearchPathInFront(std::string_view folder) {
    folders().searched.insert(folders().searched.begin(), asFolder(folder));
}

const std::string& writableFolder() {
    return folders().writable;
}

std::string locate(std::string_view path) {
    const std::string name(path);
    if (name.starts_with('/')) return base::isFile(name) ? name : "";
    for (const std::string& folder : folders().searched) {
        if (base::isFile(folder + name)) return folder + name;
    }
    return "";
}

bool exists(std::string_view path) {
    return !locate(path).empty();
}

std::string relativePath(std::string_view file) {
    for (const std::string& folder : folders().searched) {
        // With its slash, "/app/data/" does not match "/app/database/x"; "/app/data/ui/a.png"
        // gives "ui/a.png".
        if (file.starts_with(folder)) return std::string(file.substr(folder.size()));
    }
    return std::string(file);
}

std::optional<std::string> read(std::string_view path) {
    auto content = base::readFile(locate(path));
    // Also reached when the file was found but could not be read. The report names the path as
    // asked for.
    if (!content) base::reportProblem(base::Problem::MissingFile, path);
    return content;
}

}  // namespace engine::resources
