// Knows what a layer can be made from (built-in sources, definitions, SVG templates) and resolves entries.
#pragma once

#include <map>
#include <string>

#include "baker/images/image_catalog.h"
#include "baker/source/palette.h"

namespace baker {

class LayerResolver {
public:
    LayerResolver(const Palette& palette, const ImageCatalog& catalog);

    // `words` follow the "def".
    void addDefinition(const Location& where, const Words& words);
    void addSvg(const Path& file);

    Layer resolve(const ImageEntry& entry, int depth = 0) const;

private:
    struct Source {
        Location where;
        Words parameters;  // name=default, or a bare name that must be given
        Words layers;      // of a definition
        std::string svg;   // of a template
    };
    struct Context {
        std::string feature;
        Size canvas;
        int depth = 0;
    };

    void addSource(const std::string& name, Source source);
    std::vector<Layer> resolveLayers(const Words& words, const Context& context) const;
    Layer resolveLayer(const Words& words, const Context& context) const;
    void bind(Layer& layer, const Source& source, const Words& words) const;
    void setValue(Variables& into, const std::string& name, const std::string& value) const;
    Variables variablesOf(const Layer& layer) const;

    const Palette& palette_;
    const ImageCatalog& catalog_;
    std::map<std::string, Source> sources_;
};

// "WxH", or one length for both; percentages are of `whole`.
Size parseSize(const std::string& text, Size whole = {});
Words substitute(Words words, const Variables& variables);

}  // namespace baker
