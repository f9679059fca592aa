/*
 * Turns the image lists into bakery jobs in two passes. The first collects the SVG sources, the
 * definitions and the catalog entries; the second resolves each entry into a Layer and adds a job
 * that paints it. Because nothing is resolved during the first pass, a line may use definitions
 * that come later or stand in another list.
 */
#include "baker/images/image_lists.h"

#include "baker/images/layer_resolver.h"
#include "baker/images/painter.h"
#include "baker/source/sources.h"

namespace baker {
namespace {

std::vector<int> parseSlice(const std::string& text) {
    const auto values = split(text, ',');
    if (values.size() == 3 || values.size() > 4) throw BakeError("a slice has one, two or four numbers");
    std::vector<int> slice;
    // The index wraps round the given values: "4,8" becomes 4, 8, 4, 8, so left and right share
    // the first number and top and bottom the second. A single number serves all four sides, and
    // three were refused above because they would not pair up.
    for (size_t side = 0; side < 4; ++side) slice.push_back(int(evaluate(values[side % values.size()])));
    return slice;
}

// `words` is "NAME [WxH] [slice=N] = LAYERS".
void parseEntry(ImageEntry& entry, const std::string& folder, const Words& words) {
    const auto sides = splitAt(words, "=");
    if (sides.size() != 2 || sides[0].empty()) throw BakeError("expected NAME [WxH] = LAYERS");
    const std::string& name = sides[0][0].value;
    // A name without a dot gets the game's texture extension; "back.jpg" stays as it is.
    entry.resource = folder + name + (name.find('.') == std::string::npos ? ".pvr.ccz" : "");
    entry.layers = sides[1];
    for (auto word = sides[0].begin() + 1; word != sides[0].end(); ++word) {
        if (word->key == "slice") {
            entry.slice = parseSlice(word->value);
        } else if (word->key.empty()) {
            entry.size = parseSize(word->value);
        } else {
            throw BakeError("unknown key '" + word->key + "' before the =");
        }
    }
}

void readList(Bakery& bakery, const Path& file, const Palette& palette, LayerResolver& resolver,
              ImageCatalog& catalog) {
    const std::string feature = featureOf(bakery.assets(), file);
    Destination destination;
    for (const Line& line : readLines(file)) {
        // A directive changes `destination` for the lines after it, so the order of lines in a
        // list matters.
        if (destination.readDirective(line.text)) continue;
        attempt(bakery, line.where, [&] {
            constexpr std::string_view kDefinition = "def ";
            if (line.text.starts_with(kDefinition)) {
                return resolver.addDefinition(line.where, splitWords(line.text.substr(kDefinition.size())));
            }
            for (Expansion& expansion : expandRanges(line.text)) {
                // insert keeps existing keys, so a variable of the expansion wins over a palette
                // entry of the same name.
                expansion.variables.insert(palette.variables().begin(), palette.variables().end());
                ImageEntry entry{.where = line.where, .feature = feature, .tree = destination.tree};
                parseEntry(entry, destination.folder,
                           substitute(splitWords(expansion.text), expansion.variables));
                catalog.add(std::move(entry));
            }
        });
    }
}

void addJob(Bakery& bakery, const ImageEntry& entry, const Layer& layer) {
    // Captures copies, so the job does not depend on the entry or the layer still existing when it
    // runs.
    const auto work = [layer, tree = entry.tree, resource = entry.resource](Job& job) {
        const Picture picture = paint(layer, job);
        job.write(tree, resource, resource.ends_with(".jpg") ? picture.jpeg() : picture.png());
    };
    // The recipe stands for the painted content, and the job name includes the tree, which keeps
    // equal resources in both trees apart.
    bakery.add("image " + outputName(entry.tree, entry.resource), layer.recipe(), located(entry.where, work));
}

}  // namespace

ImageCatalog addImageJobs(Bakery& bakery) {
    const Palette palette(bakery.assets());
    ImageCatalog catalog;
    LayerResolver resolver(palette, catalog);
    for (const Path& file : sourceFiles(bakery.assets(), ".svg")) {
        // These belong to the world's step, which draws them itself.
        if (file.parent_path() == bakery.assets() / "world/art") continue;
        attempt(bakery, {file.string()}, [&] { resolver.addSvg(file); });
    }
    for (const Path& file : sourceFiles(bakery.assets(), "images.txt")) {
        readList(bakery, file, palette, resolver, catalog);
    }
    // Must follow the loops above: an entry may be built from an image or a source that another
    // file declares.
    for (const auto& named : catalog.entries()) {
        const ImageEntry& entry = named.second;
        attempt(bakery, entry.where, [&] { addJob(bakery, entry, resolver.resolve(entry)); });
    }
    return catalog;
}

}  // namespace baker
