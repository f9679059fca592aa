/*
 * Turns the arguments into launch options, on top of defaults drawn from the program's own
 * location and the environment. The defaults go in first, because the parser is bound to the
 * fields by reference and overwrites just those whose option is given. Help, version and bad usage
 * all end as an exit code in the result, so the caller has no parser exception to handle for them.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>
#include <filesystem>

#include "base/text.h"

namespace app {
namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

// The null check matters: building a string from the null pointer of an unset variable is
// undefined. Unset and empty look the same to the callers.
std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The build puts the program in bin/, beside resources/.
std::string defaultResources() {
    // /opt/game/bin/tilerealm gives /opt/game/resources. With the error argument a failed read
    // does not throw but yields an empty path, and the result is then the relative "resources".
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources";
}

std::string defaultData() {
    // An XDG_DATA_HOME that is relative, empty or unset is passed over in favour of HOME.
    const std::string dataHome = environmentValue("XDG_DATA_HOME");
    return (dataHome.starts_with('/') ? dataHome : environmentValue("HOME") + "/.local/share") + "/tilerealm";
}

void readWindowSize(const std::string& text, engine::WindowOptions& window) {
    const base::Fields sides = base::split(text, 'x');
    window.width = sides.number(0);
    window.height = sides.number(1);
    // The size is printed anew and compared with the text, which refuses leading zeros, spaces or
    // a third part whatever the number parsing makes of them. For 1136x640 the shorter side is 640
    // and the longer 1136, so one test for each limit covers both sides.
    const auto [shorter, longer] = std::minmax(window.width, window.height);
    if (text != fmt::format("{}x{}", window.width, window.height) || shorter < kSmallestSide ||
        longer > kLargestSide) {
        throw CLI::ValidationError("--window",
                                   fmt::format("expected a size such as 1136x640, each side from {} to {}",
                                               kSmallestSide, kLargestSide));
    }
}

}  // namespace

CommandLine parseCommandLine(int count, const char* const* arguments) {
    CommandLine line{.options = {.resources = defaultResources(), .data = defaultData()}};
    LaunchOptions& options = line.options;

    CLI::App parser("Tilerealm, a tile-based online role-playing game.", "tilerealm");
    parser.set_version_flag("--version", fmt::format("Tilerealm {}", version()));
    parser.add_option("--resources", options.resources, "The resource tree")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option("--data", options.data, "Where settings, logs and downloads are kept")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option("--account", options.account, "The account to play (default: your login name)")
        ->type_name("NAME");
    // One text fills two fields, hence a function instead of a bound variable. The error it throws
    // surfaces from parse() below.
    parser
        .add_option_function<std::string>(
            "--window", [&](const std::string& size) { readWindowSize(size, options.window); },
            "The window's size (default: 1136x640)")
        ->type_name("WxH");
    parser
        .add_option("--frame-times", line.frameTimes,
                    "Writes the milliseconds of each frame's update, drawing and presenting, and the "
                    "processor time of all its threads, to FILE")
        ->type_name("FILE");
    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // Help and version arrive as CLI::Success, which is itself a ParseError and so must be
        // caught before it. exit() prints what was asked for and returns the code.
        line.exitCode = parser.exit(request);
    } catch (const CLI::ParseError& error) {
        // Printed here instead of through parser.exit(), so that each kind of error gives the same
        // code, 2.
        fmt::print(stderr, "tilerealm: {}\n", error.what());
        line.exitCode = kBadUsage;
    }
    return line;
}

}  // namespace app
