// Finding source files under assets/ and reading the line lists among them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "baker/core/bakery.h"
#include "baker/core/error.h"

namespace baker {

inline constexpr std::string_view kResourceRoot = "android/zhcn/";

struct Line {
    Location where;
    std::string text;
};

// The files below `assets` whose name ends in `suffix`, apart from those that are only copied.
std::vector<Path> sourceFiles(const Path& assets, std::string_view suffix);

struct PlacedFile {
    Path path;
    std::string name;  // relative to the folder that was asked for
};
// The files in every assets/<feature>/<folder>/.
std::vector<PlacedFile> filesInFolders(const Path& assets, std::string_view folder);

// The first folder of `file` below `assets`.
std::string featureOf(const Path& assets, const Path& file);

// Trimmed, without empty lines and // comments. A line that starts with | continues the one before.
std::vector<Line> readLines(const Path& file);

// Where the entries of a list go, as set by its last "in [served] FOLDER" line.
struct Destination {
    Tree tree = Tree::Packaged;
    std::string folder{kResourceRoot};

    // False when `line` is something else.
    bool readDirective(const std::string& line);
};

// Runs `action`. A failure is reported with `where` before it, and the bake goes on.
void attempt(Bakery& bakery, const Location& where, const std::function<void()>& action);
// The same for a job: its failure names `where`.
Bakery::Work located(Location where, Bakery::Work work);

}  // namespace baker
