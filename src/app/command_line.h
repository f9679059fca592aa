// The program's options.
#pragma once

#include <optional>

#include "app/launch.h"

namespace app {

struct CommandLine {
    LaunchOptions options;
    // Where to write what each frame took, one line a frame; empty for nowhere.
    std::string frameTimes;
    // Set when the program has nothing more to do: the help, the version or a complaint has been printed.
    std::optional<int> exitCode;
};

CommandLine parseCommandLine(int count, const char* const* arguments);

}  // namespace app
