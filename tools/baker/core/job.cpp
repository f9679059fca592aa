/*
 * Gives a job its file access and records each path with its version in inputVersions_ or its name
 * in outputs_. Reading goes through dependOn and writing through addOutput, so the record grows as
 * a side effect of the work.
 */
#include "baker/core/job.h"

#include <sys/stat.h>

#include <mutex>

#include "baker/core/error.h"

namespace baker {

std::string outputName(Tree tree, std::string_view resource) {
    return (tree == Tree::Packaged ? "resources/" : "served/") + std::string(resource);
}

// Joins size and modification time: 1200 bytes changed at second 50 give "1200@50." and the
// nanoseconds. A failed stat yields "missing", so a file that appears later also counts as a
// change.
std::string fileVersion(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return "missing";
    return std::to_string(status.st_size) + "@" + std::to_string(status.st_mtim.tv_sec) + "." +
           std::to_string(status.st_mtim.tv_nsec);
}

void Job::dependOn(const Path& path) {
    // The first version recorded for a path stays, even when the file is read again later in the
    // job.
    inputVersions_.try_emplace(path.string(), fileVersion(path));
}

std::string Job::read(const Path& path) {
    dependOn(path);
    return readFile(path);
}

Picture Job::picture(const Path& path) {
    return Picture::decode(read(path));
}

const Picture& Job::sharedPicture(const Path& path) {
    static std::mutex mutex;
    static std::map<std::string, Picture> pictures;
    dependOn(path);
    const std::string key = path.string() + fileVersion(path);
    // Held while decoding, so a second job that wants the same sheet waits and then finds it.
    // References into a std::map survive later insertions.
    const std::scoped_lock lock(mutex);
    if (!pictures.contains(key)) pictures.emplace(key, picture(path));
    return pictures.at(key);
}

void Job::write(Tree tree, std::string_view resource, std::string_view bytes) {
    writeFile(addOutput(tree, resource), bytes);
}

void Job::link(Tree tree, std::string_view resource, const Path& target) {
    dependOn(target);
    const Path path = addOutput(tree, resource);
    std::filesystem::create_directories(path.parent_path());
    // create_symlink fails when the path already exists.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(target, path);
}

Path Job::addOutput(Tree tree, std::string_view resource) {
    if (resource.empty() || resource.starts_with('/') || resource.find("../") != std::string_view::npos) {
        throw BakeError("'" + std::string(resource) + "' is not a path inside the resource tree");
    }
    return buildFolder_ / *outputs_.insert(outputName(tree, resource)).first;
}

}  // namespace baker
