// Checks an expanded layout and brings it into the form that the client reads.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "baker/core/bakery.h"
#include "baker/images/image_catalog.h"
#include "baker/layouts/widget_keys.h"
#include "baker/source/palette.h"

namespace baker {

class WidgetBaker {
public:
    // `feature` is the one whose images win when a short name fits several.
    WidgetBaker(const Bakery& bakery, const ImageCatalog& images, const Palette& palette,
                std::string feature);

    Json bake(const Json& root) const;

private:
    using Extent = std::array<std::optional<double>, 2>;

    Json bakeWidget(const Json& widget, const Extent& parent) const;
    Json bakeValue(const Json& value, const KeyRule& rule, const Extent& parent) const;
    Json bakeColor(const Json& value, size_t channels) const;
    const ImageEntry* findImage(const Json& name) const;
    std::string imagePath(const Json& name) const;
    void addSlice(const Json& widget, Json& baked) const;
    Extent extentOf(const Json& widget, const Json& baked) const;

    const Bakery& bakery_;
    const ImageCatalog& images_;
    const Palette& palette_;
    std::string feature_;
};

}  // namespace baker
