#include "baker/core/flare.h"
#include "baker/lists/lists.h"
#include "baker/source/expression.h"
#include "baker/source/sources.h"

namespace baker {
namespace {

constexpr size_t kLargestCopiedSound = 256 * 1024;

void copyFolders(Bakery& bakery, std::string_view folder, Tree tree, const std::string& prefix) {
    for (const PlacedFile& file : filesInFolders(bakery.assets(), folder)) {
        bakery.add("copy " + file.path.string(), "",
                   [=](Job& job) { job.write(tree, prefix + file.name, job.read(file.path)); });
    }
}

void addSound(Bakery& bakery, const Location& where, const Destination& to, const std::string& text,
              std::map<std::string, Line>& known) {
    const auto sides = split(text, '=');
    if (sides.size() != 2) throw BakeError("expected NAME = FILE");
    const std::string resource = to.folder + trim(sides[0]);
    const Path source = flareFile(trim(sides[1]));
    const auto [first, isNew] = known.try_emplace(outputName(to.tree, resource), Line{where, source});
    if (first->second.text != source)
        throw BakeError(resource + " clashes with " + first->second.where.text());
    if (!isNew) return;
    bakery.add("sound " + first->first, source, [=](Job& job) {
        // The served tree gets no links: a web server rightly refuses to follow one out of its folder.
        if (to.tree == Tree::Packaged && std::filesystem::file_size(source) > kLargestCopiedSound) {
            job.link(to.tree, resource, source);
        } else {
            job.write(to.tree, resource, job.read(source));
        }
    });
}

}  // namespace

void addCopyJobs(Bakery& bakery) {
    copyFolders(bakery, "packaged", Tree::Packaged, "");
    copyFolders(bakery, "served", Tree::Served, "");
    copyFolders(bakery, "tables", Tree::Packaged, std::string(kResourceRoot) + "data_config/");
}

void addSoundJobs(Bakery& bakery) {
    std::map<std::string, Line> known;
    for (const Path& file : sourceFiles(bakery.assets(), "sounds.txt")) {
        Destination destination;
        for (const Line& line : readLines(file)) {
            if (destination.readDirective(line.text)) continue;
            attempt(bakery, line.where, [&] {
                for (const Expansion& entry : expandRanges(line.text)) {
                    addSound(bakery, line.where, destination, substitute(entry.text, entry.variables), known);
                }
            });
        }
    }
}

}  // namespace baker
