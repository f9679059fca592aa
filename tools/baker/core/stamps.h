// The record of what each job last read and wrote, kept between bakes.
#pragma once

#include <map>
#include <set>
#include <string>

#include "baker/core/files.h"

namespace baker {

struct Stamp {
    std::string recipeHash;
    std::map<std::string, std::string> inputVersions;
    std::set<std::string> outputs;  // relative to the build folder
};

using Stamps = std::map<std::string, Stamp>;  // by job name

// Empty when the file is missing.
Stamps loadStamps(const Path& file);
void saveStamps(const Path& file, const Stamps& stamps);

}  // namespace baker
