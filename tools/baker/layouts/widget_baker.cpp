#include "baker/layouts/widget_baker.h"

#include <cmath>

namespace baker {
namespace {

using Kind = Json::Kind;

constexpr double kScreenWidth = 1136;
constexpr double kScreenHeight = 640;

// `count` values; one value stands for them all, and two for four.
std::vector<Json> spread(const Json& value, size_t count) {
    const std::vector<Json> given = value.is(Kind::Array) ? value.items : std::vector<Json>{value};
    if (given.empty() || count % given.size() != 0) {
        throw BakeError(value.where, "'" + value.key + "' takes " + std::to_string(count) + " values");
    }
    std::vector<Json> values;
    for (size_t i = 0; i < count; ++i) values.push_back(given[i % given.size()]);
    return values;
}

Json numbers(const Json& value, size_t count) {
    Json result = Json::array({});
    for (const Json& item : spread(value, count)) result.items.push_back(Json::number(numberOf(item)));
    return result;
}

const Json& checkedBool(const Json& value) {
    if (!value.is(Kind::Bool)) throw BakeError(value.where, "expected true or false");
    return value;
}

std::array<double, 2> anchorOf(const Json& place) {
    static const std::map<std::string, std::array<double, 2>> kPlaces = {
        {"top-left", {0, 1}},    {"top", {0.5, 1}},      {"top-right", {1, 1}},
        {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}},   {"bottom-right", {1, 0}}};
    const auto found = kPlaces.find(place.text);
    if (found == kPlaces.end()) throw BakeError(place.where, "unknown place '" + place.text + "'");
    return found->second;
}

Json pairOf(std::array<double, 2> values) {
    return Json::array({Json::number(values[0]), Json::number(values[1])});
}

// Makes "pos" count from a corner, an edge or the centre of the parent.
void place(Json& baked, const Json& at, const std::array<std::optional<double>, 2>& parent) {
    if (!parent[0] || !parent[1]) throw BakeError(at.where, "'at' needs a parent with a size");
    const auto anchor = anchorOf(at);
    std::array<double, 2> pos{anchor[0] * *parent[0], anchor[1] * *parent[1]};
    if (const Json* offset = baked.find("pos")) {
        for (int axis : {0, 1}) pos[axis] += numberOf(offset->items[axis]);
    }
    baked.set("pos", pairOf(pos));
    if (!baked.find("anchor")) baked.set("anchor", pairOf(anchor));
}

}  // namespace

WidgetBaker::WidgetBaker(const Bakery& bakery, const ImageCatalog& images, const Palette& palette,
                         std::string feature)
    : bakery_(bakery), images_(images), palette_(palette), feature_(std::move(feature)) {}

Json WidgetBaker::bake(const Json& root) const {
    return bakeWidget(root, {kScreenWidth, kScreenHeight});
}

Json WidgetBaker::bakeWidget(const Json& widget, const Extent& parent) const {
    const Json* type = widget.find("type");
    if (!type) throw BakeError(widget.where, "the widget has no type");
    Json baked{.kind = Kind::Object, .items = {*type}};
    for (const Json& value : widget.items) {
        if (value.key == "type" || value.key == "children" || value.key == "at") continue;
        const KeyRule* rule = findKeyRule(type->text, value.key);
        if (!rule) throw BakeError(value.where, "unknown key '" + value.key + "' for type " + type->text);
        baked.set(value.key, bakeValue(value, *rule, parent));
    }
    if (const Json* where = widget.find("at")) place(baked, *where, parent);
    addSlice(widget, baked);

    if (const Json* children = widget.find("children")) {
        const Extent extent = extentOf(widget, baked);
        Json bakedChildren = Json::array({});
        for (const Json& child : children->items) bakedChildren.items.push_back(bakeWidget(child, extent));
        baked.set("children", std::move(bakedChildren));
    }
    return baked;
}

Json WidgetBaker::bakeValue(const Json& value, const KeyRule& rule, const Extent& parent) const {
    switch (rule.kind) {
        case ValueKind::Text:
            if (!value.is(Kind::String) && !value.is(Kind::Number))
                throw BakeError(value.where, "expected a text");
            return Json::string(value.text);
        case ValueKind::Number:
            return Json::number(numberOf(value));
        case ValueKind::Integer:
            return Json::number(std::round(numberOf(value)));
        case ValueKind::Bool:
            return checkedBool(value);
        case ValueKind::Lengths: {
            const auto lengths = spread(value, 2);
            return pairOf({numberOf(lengths[0], parent[0]), numberOf(lengths[1], parent[1])});
        }
        case ValueKind::Numbers:
            return value.key == "anchor" && value.is(Kind::String) ? pairOf(anchorOf(value))
                                                                   : numbers(value, 2);
        case ValueKind::Bools: {
            const auto flags = spread(value, 2);
            return Json::array({checkedBool(flags[0]), checkedBool(flags[1])});
        }
        case ValueKind::Slice:
            return numbers(value, 4);
        case ValueKind::Color:
            return bakeColor(value, 3);
        case ValueKind::Fill:
            return bakeColor(value, 4);
        case ValueKind::Image:
            return Json::string(imagePath(value));
        case ValueKind::Choice:
            break;
    }
    if (listsWord(rule.choices, value.text)) return value;
    throw BakeError(value.where, "'" + value.key + "' is one of: " + std::string(rule.choices));
}

Json WidgetBaker::bakeColor(const Json& value, size_t channels) const {
    if (value.is(Kind::Array)) return numbers(value, channels);
    const Color color = at(value, [&] { return palette_.color(value.text); });
    Json result = Json::array(
        {Json::number(color.r), Json::number(color.g), Json::number(color.b), Json::number(color.a)});
    result.items.resize(channels);
    return result;
}

const ImageEntry* WidgetBaker::findImage(const Json& name) const {
    return at(name, [&] { return images_.find(name.text, feature_); });
}

std::string WidgetBaker::imagePath(const Json& name) const {
    if (const ImageEntry* entry = findImage(name)) return entry->resource;
    if (bakery_.has(Tree::Packaged, name.text)) return name.text;
    throw BakeError(name.where, "unknown image '" + name.text + "'");
}

void WidgetBaker::addSlice(const Json& widget, Json& baked) const {
    const Json* image = widget.find("image");
    if (!image || !baked.find("size") || baked.find("slice")) return;
    const ImageEntry* entry = findImage(*image);
    if (!entry || entry->slice.empty() || !findKeyRule(baked.find("type")->text, "slice")) return;
    Json slice = Json::array({});
    for (const int border : entry->slice) slice.items.push_back(Json::number(border));
    baked.set("slice", std::move(slice));
}

WidgetBaker::Extent WidgetBaker::extentOf(const Json& widget, const Json& baked) const {
    for (const char* key : {"inner", "size"}) {
        if (const Json* size = baked.find(key)) return {numberOf(size->items[0]), numberOf(size->items[1])};
    }
    const Json* image = widget.find("image");
    const ImageEntry* entry = image ? findImage(*image) : nullptr;
    if (!entry || entry->size.empty()) return {};
    return {entry->size.width, entry->size.height};
}

}  // namespace baker
