// Every image that the image lists declare, and the look-up by short name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/core/error.h"
#include "baker/core/job.h"
#include "baker/images/layer.h"
#include "baker/images/words.h"

namespace baker {

struct ImageEntry {
    Location where;
    std::string feature;
    Tree tree = Tree::Packaged;
    std::string resource;
    Size size;               // empty for that of the first layer
    std::vector<int> slice;  // left, top, right, bottom; empty when it is no nine-slice picture
    Words layers;
};

class ImageCatalog {
public:
    // Throws when another entry makes something else under the same name.
    void add(ImageEntry entry);
    // `name` is the end of a path, with or without extension. Among several, the one of `feature` wins, then
    // the skin's. Null when there is none; throws when the choice stays open.
    const ImageEntry* find(const std::string& name, const std::string& feature) const;
    const std::multimap<std::string, ImageEntry>& entries() const { return entries_; }

private:
    std::multimap<std::string, ImageEntry> entries_;  // by file name without extension
};

}  // namespace baker
