/*
 * Turns the words of an image entry into a tree of layers. Built-in sources, definitions and SVG
 * files share one table, filled before resolving starts. For each layer, bind sorts the words into
 * arguments and effects, and the kind of source then decides what follows: an SVG gets its text
 * filled in, a definition expands into child layers, and an image pulls in another catalog entry.
 * Definitions and images recurse with a greater depth, which ends circular references.
 */
#include "baker/images/layer_resolver.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace baker {
namespace {

constexpr int kDeepestNesting = 20;
constexpr int kLargestSide = 4096;

// Parameters in order: a bare name must be given, while name=value carries its default.
constexpr std::pair<const char*, const char*> kBuiltInSources[] = {
    {"clear", ""},
    {"fill", "color color2=none"},
    {"icon", "index"},
    {"flare", "file"},
    {"image", "name"},
    {"text", "text font=24 color=#fff color2=none face=sans"},
    {"digits", "color=#fff color2=none chars=0123456789 face=sans"},
};

bool isEffect(const std::string& name) {
    static const std::set<std::string> kEffects = {"size",   "at",      "crop", "trim",   "fit",    "flip",
                                                   "rotate", "grey",    "hue",  "bright", "tint",   "round",
                                                   "blur",   "outline", "glow", "shadow", "opacity"};
    return kEffects.contains(name);
}

// Words that are shown or looked up are not colours, even when the palette has that name.
bool isLiteral(const std::string& parameter) {
    return parameter == "text" || parameter == "name" || parameter == "file" || parameter == "glyph";
}

// A required parameter is parsed as a value without key, an optional one as key and default.
const std::string& nameOf(const Word& parameter) {
    return parameter.key.empty() ? parameter.value : parameter.key;
}

}  // namespace

Size parseSize(const std::string& text, Size whole) {
    const auto sides = split(text, 'x');
    const auto length = [](const std::string& side, int of) {
        // A side of `whole` that is 0 is unknown, so the expression gets no reference length to
        // relate to.
        return int(std::lround(evaluate(side, of > 0 ? std::optional<double>(of) : std::nullopt)));
    };
    // front and back are the same element when there is no "x", so "64" means 64 by 64.
    const Size size{length(sides.front(), whole.width), length(sides.back(), whole.height)};
    if (sides.size() > 2 || size.empty() || std::max(size.width, size.height) > kLargestSide) {
        throw BakeError("'" + text + "' is not a size");
    }
    return size;
}

Words substitute(Words words, const Variables& variables) {
    // Replaces variables in the values alone; keys stay as written.
    for (Word& word : words) word.value = substitute(word.value, variables);
    return words;
}

LayerResolver::LayerResolver(const Palette& palette, const ImageCatalog& catalog)
    : palette_(palette), catalog_(catalog) {
    for (const auto& [name, parameters] : kBuiltInSources) {
        // Built-in names occupy the table first, so a definition or an SVG file cannot take one
        // over.
        addSource(name, {.where = {"the baker"}, .parameters = splitWords(parameters)});
    }
}

void LayerResolver::addDefinition(const Location& where, const Words& words) {
    const auto sides = splitAt(words, "=");
    if (sides.size() != 2 || sides[0].empty() || sides[1].empty()) {
        throw BakeError("expected def NAME [PARAMETERS] = LAYERS");
    }
    addSource(sides[0][0].value,
              {.where = where, .parameters = {sides[0].begin() + 1, sides[0].end()}, .layers = sides[1]});
}

void LayerResolver::addSvg(const Path& file) {
    constexpr std::string_view kMark = "<!-- params:";
    Source source{.where = {file.string()}, .svg = readFile(file)};
    // The drawing lists its parameters in a comment, in the same form as the built-in ones.
    // Without the mark it takes none.
    if (const size_t mark = source.svg.find(kMark); mark != std::string::npos) {
        const size_t start = mark + kMark.size();
        source.parameters = splitWords(source.svg.substr(start, source.svg.find("-->", start) - start));
    }
    addSource(file.stem().string(), std::move(source));
}

void LayerResolver::addSource(const std::string& name, Source source) {
    // The earlier source stays in the table, and its place goes into the error.
    const auto [first, isNew] = sources_.try_emplace(name, std::move(source));
    if (!isNew) throw BakeError("'" + name + "' is already defined by " + first->second.where.text());
}

Layer LayerResolver::resolve(const ImageEntry& entry, int depth) const {
    return {.source = "group",
            .box = entry.size,
            .children = resolveLayers(entry.layers, {entry.feature, entry.size, depth})};
}

std::vector<Layer> LayerResolver::resolveLayers(const Words& words, const Context& context) const {
    // An image that names itself, directly or through others, would recurse without end; the depth
    // limit turns that into an error.
    if (context.depth > kDeepestNesting) throw BakeError("a picture is made from itself");
    std::vector<Layer> layers;
    for (const Words& layer : splitAt(words, "|")) layers.push_back(resolveLayer(layer, context));
    return layers;
}

Layer LayerResolver::resolveLayer(const Words& words, const Context& context) const {
    if (words.empty()) throw BakeError("a layer is empty");
    const auto found = sources_.find(words[0].value);
    if (found == sources_.end()) throw BakeError("unknown source '" + words[0].value + "'");
    const Source& source = found->second;

    Layer layer{.source = found->first, .box = context.canvas};
    // Has to come before the size is read, because "size" is one of the effects it fills in.
    bind(layer, source, {words.begin() + 1, words.end()});
    if (layer.effects.contains("size")) layer.box = parseSize(layer.effects["size"], context.canvas);

    if (!source.svg.empty()) {
        if (layer.box.empty()) throw BakeError("'" + layer.source + "' needs a size");
        // The finished drawing replaces the arguments and thereby enters the recipe, so an edited
        // SVG file or a changed colour gives a different recipe.
        layer.arguments = {{"svg", substitute(source.svg, variablesOf(layer))}};
        layer.source = "svg";
    } else if (!source.layers.empty()) {
        // The arguments are put into the definition's words first, and the result is resolved with
        // this layer's box as its canvas.
        layer.children = resolveLayers(substitute(source.layers, variablesOf(layer)),
                                       {context.feature, layer.box, context.depth + 1});
        layer.source = "group";
    } else if (layer.source == "image") {
        const ImageEntry* other = catalog_.find(layer.arguments["name"], context.feature);
        if (!other) throw BakeError("unknown image '" + layer.arguments["name"] + "'");
        // The other image is resolved with its own feature and size, not with those of the layer
        // that uses it.
        layer.children = {resolve(*other, context.depth + 1)};
    }
    return layer;
}

void LayerResolver::bind(Layer& layer, const Source& source, const Words& words) const {
    // Advances only on values without a key. For the source "text", the words `Hello 30
    // color=#000` set text to Hello, font to 30 and color by name. The bare words grey, trim and
    // shadow are taken as effects before that and use up no parameter.
    auto nextParameter = source.parameters.begin();
    for (const Word& word : words) {
        if (word.isBare("grey") || word.isBare("trim") || word.isBare("shadow")) {
            layer.effects[word.value] = "";
        } else if (word.key.empty()) {
            if (nextParameter == source.parameters.end())
                throw BakeError("'" + word.value + "' is one value too many");
            setValue(layer.arguments, nameOf(*nextParameter++), word.value);
        } else if (std::ranges::find(source.parameters, word.key, nameOf) != source.parameters.end()) {
            setValue(layer.arguments, word.key, word.value);
        } else if (isEffect(word.key)) {
            setValue(layer.effects, word.key, word.value);
        } else {
            throw BakeError("'" + layer.source + "' has no parameter '" + word.key + "'");
        }
    }
    // Fills the gaps after the given words: a default where there is one, an error where the
    // parameter is required.
    for (const Word& parameter : source.parameters) {
        if (layer.arguments.contains(nameOf(parameter))) continue;
        if (parameter.key.empty()) throw BakeError("'" + layer.source + "' needs its " + parameter.value);
        setValue(layer.arguments, parameter.key, parameter.value);
    }
}

void LayerResolver::setValue(Variables& into, const std::string& name, const std::string& value) const {
    into[name] = isLiteral(name) ? value : palette_.resolve(value);
}

Variables LayerResolver::variablesOf(const Layer& layer) const {
    // Neither emplace nor insert overwrites, so the order sets the priority: an argument named "w"
    // wins over the box width, and both win over the palette.
    Variables variables = layer.arguments;
    variables.emplace("w", std::to_string(layer.box.width));
    variables.emplace("h", std::to_string(layer.box.height));
    variables.insert(palette_.variables().begin(), palette_.variables().end());
    return variables;
}

}  // namespace baker
