/*
 * Keeps the table that turns a target's name into a built target, along with helpers for the
 * targets. Constructing a target silences the process-wide log sink and destroying it resets the
 * sink, so lifetimes must not overlap. A broken requirement is printed before the process aborts.
 */
#include "fuzz/targets/target.h"

#include <fstream>

#include "base/log.h"

namespace fuzz {
namespace {

// The transparent comparison lets a string_view be looked up without building a string; the map
// also keeps targetNames() sorted.
const std::map<std::string, std::unique_ptr<Target> (*)(), std::less<>> kTargets{
    {"frames", makeFrameTarget},  {"messages", makeMessageTarget}, {"markup", makeMarkupTarget},
    {"patches", makePatchTarget}, {"files", makeFileTarget},
};

}  // namespace

// Nearly every input earns a warning.
Target::Target() {
    base::setLogSink([](base::LogLevel, std::string_view) {});
}

Target::~Target() {
    base::setLogSink({});
}

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : kTargets) names.push_back(name);
    return names;
}

std::unique_ptr<Target> makeTarget(std::string_view name) {
    const auto found = kTargets.find(name);
    return found == kTargets.end() ? nullptr : found->second();
}

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Does not hold: %s\n", what);
    std::abort();
}

void writeScratchFile(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace fuzz
