#include "baker/layouts/layouts.h"

#include "baker/layouts/expander.h"
#include "baker/layouts/widget_baker.h"
#include "baker/source/sources.h"

namespace baker {
namespace {

constexpr std::string_view kStyleSuffix = "styles.json";

Json parseFile(const Path& file) {
    return Json::parse(readFile(file), file.string());
}

}  // namespace

// Expanding is quick, so every layout is expanded in every bake and the result is its own recipe.
void addLayoutJobs(Bakery& bakery, const ImageCatalog& images) {
    const Path assets = bakery.assets();
    const Palette palette(assets);
    Definitions shared;
    for (const Path& file : sourceFiles(assets, kStyleSuffix)) addDefinitions(shared, parseFile(file));

    for (const PlacedFile& file : filesInFolders(assets, "layouts")) {
        if (file.name.ends_with(kStyleSuffix)) continue;
        try {
            const WidgetBaker widgets(bakery, images, palette, featureOf(assets, file.path));
            const std::string text = widgets.bake(expandLayout(parseFile(file.path), shared)).dump();
            const std::string resource = std::string(kResourceRoot) + "ui/" + file.name;
            bakery.add("layout " + file.path.string(), text,
                       [=](Job& job) { job.write(Tree::Packaged, resource, text); });
        } catch (const BakeError& error) {
            const std::string message = error.what();
            const bool isElsewhere = !message.starts_with(file.path.string());
            bakery.fail(isElsewhere ? message + " (used by " + file.path.string() + ")" : message);
        }
    }
}

}  // namespace baker
