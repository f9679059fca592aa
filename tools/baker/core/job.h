// What a running job reads and writes through, so that the bakery learns its inputs and outputs.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "baker/core/files.h"
#include "baker/core/picture.h"

namespace baker {

enum class Tree { Packaged, Served };

// The path of a resource ("android/zhcn/...") relative to the build folder.
std::string outputName(Tree tree, std::string_view resource);
// Changes whenever the file does.
std::string fileVersion(const Path& path);

class Job {
public:
    explicit Job(Path buildFolder) : buildFolder_(std::move(buildFolder)) {}

    // Each of these makes the job run again when the file changes.
    void dependOn(const Path& path);
    std::string read(const Path& path);
    Picture picture(const Path& path);
    // Decoded once and kept to the end of the bake: for sheets that many jobs cut from.
    const Picture& sharedPicture(const Path& path);

    void write(Tree tree, std::string_view resource, std::string_view bytes);
    // A symbolic link instead of a copy: for large installed files.
    void link(Tree tree, std::string_view resource, const Path& target);

    const std::map<std::string, std::string>& inputVersions() const { return inputVersions_; }
    const std::set<std::string>& outputs() const { return outputs_; }

private:
    Path addOutput(Tree tree, std::string_view resource);

    Path buildFolder_;
    std::map<std::string, std::string> inputVersions_;
    std::set<std::string> outputs_;
};

}  // namespace baker
