/*
 * Files entries under their bare file name, so that a look-up compares just the few that share it.
 * The full path and a preference score then decide between those.
 */
#include "baker/images/image_catalog.h"

namespace baker {
namespace {

std::string withoutExtension(const std::string& path) {
    // Cuts at the first dot after the last slash, so "a/b.pvr.ccz" becomes "a/b". Without a slash
    // the search starts at 0, since npos + 1 wraps round.
    return path.substr(0, path.find('.', path.rfind('/') + 1));
}

std::string stemOf(const std::string& path) {
    return withoutExtension(path.substr(path.rfind('/') + 1));
}

bool matches(const ImageEntry& entry, const std::string& name) {
    // The added slashes make a name match whole path parts: "icon" finds "ui/icon.png" but not
    // "ui/bigicon.png".
    const std::string path = "/" + entry.resource;
    return path.ends_with("/" + name) || withoutExtension(path).ends_with("/" + name);
}

int preference(const ImageEntry& entry, const std::string& feature) {
    // The weights rank the criteria: the right feature (4) outweighs skin and packaged together
    // (3).
    return (entry.feature == feature ? 4 : 0) + (entry.feature == "skin" ? 2 : 0) +
           (entry.tree == Tree::Packaged);
}

}  // namespace

void ImageCatalog::add(ImageEntry entry) {
    const std::string stem = stemOf(entry.resource);
    for (auto [it, end] = entries_.equal_range(stem); it != end; ++it) {
        const ImageEntry& other = it->second;
        if (other.resource != entry.resource || other.tree != entry.tree) continue;
        // Declaring the same image twice is accepted, and the first entry stays.
        if (other.layers == entry.layers && other.size.width == entry.size.width &&
            other.size.height == entry.size.height && other.slice == entry.slice) {
            return;
        }
        throw BakeError(entry.resource + " clashes with " + other.where.text());
    }
    entries_.emplace(stem, std::move(entry));
}

const ImageEntry* ImageCatalog::find(const std::string& name, const std::string& feature) const {
    const ImageEntry* best = nullptr;
    const ImageEntry* rival = nullptr;
    for (auto [it, end] = entries_.equal_range(stemOf(name)); it != end; ++it) {
        const ImageEntry& entry = it->second;
        if (!matches(entry, name) || (best && preference(entry, feature) < preference(*best, feature)))
            continue;
        // A tie remembers the earlier entry as rival; a better entry clears it, so only a tie at
        // the top is an error.
        rival = best && preference(entry, feature) == preference(*best, feature) ? best : nullptr;
        best = &entry;
    }
    if (rival) throw BakeError("'" + name + "' may be " + rival->resource + " or " + best->resource);
    return best;
}

}  // namespace baker
