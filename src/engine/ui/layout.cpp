/*
 * Turns JSON layout files into trees of nodes. loadLayout() goes through loadSceneFile(), which
 * keeps a prototype for each located file and hands out clones of it. parse() reads the file and
 * calls build(), which has makeOfType() create the node and applyCommonKeys() set what the types
 * share, then builds the children in the same way. Keys reads and checks the values; a bad one
 * throws LayoutError, which parse() turns into a report and a null result, so a file gives a whole
 * tree or none.
 */
#include "engine/ui/layout.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <stdexcept>

#include "base/log.h"
#include "engine/io/resources.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// Bounds the recursion of build(), which, unlike the parser, uses stack for each level. The root
// is at depth 0, so 65 levels are accepted and the next one throws.
constexpr int kMaxDepth = 64;
constexpr double kMaxLength = 1e6;
constexpr double kMaxFontSize = 256;

// Thrown from any depth of build() and caught in parse(), so it does not leave this unit.
struct LayoutError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The keys of one node. A value of the wrong kind, or out of range, throws.
class Keys {
public:
    explicit Keys(const Json& object) : object_(object) {
        if (!object.IsObject()) throw LayoutError("a node is not an object");
    }

    // Null means that the key is absent, which the readers below answer with a default; a key that
    // is present with a bad value throws instead.
    const Json* find(const char* key) const {
        const auto member = object_.FindMember(key);
        return member == object_.MemberEnd() ? nullptr : &member->value;
    }
    bool has(const char* key) const { return find(key) != nullptr; }

    // The view points into the parsed document or at the fallback, so it must not be kept beyond
    // parse().
    std::string_view text(const char* key, std::string_view fallback = {}) const {
        const Json* value = find(key);
        if (!value) return fallback;
        require(value->IsString(), key);
        return {value->GetString(), value->GetStringLength()};
    }
    bool flag(const char* key, bool fallback = false) const {
        const Json* value = find(key);
        require(!value || value->IsBool(), key);
        return value ? value->GetBool() : fallback;
    }
    // The value is checked as a double before the cast, which would be undefined outside the range
    // of int. A fraction is cut toward zero: 2.9 gives 2.
    int integer(const char* key, int fallback = 0) const {
        const Json* value = find(key);
        return value ? static_cast<int>(checked(*value, key, INT32_MIN, INT32_MAX)) : fallback;
    }
    float number(const char* key, float fallback = 0, double low = -kMaxLength,
                 double high = kMaxLength) const {
        const Json* value = find(key);
        return value ? static_cast<float>(checked(*value, key, low, high)) : fallback;
    }
    float fontSize() const { return number("fontSize", 20, 1, kMaxFontSize); }

    Vec2 point(const char* key, Vec2 fallback = {}) const {
        const auto values = numbers<2>(key, -kMaxLength, kMaxLength);
        return values ? Vec2((*values)[0], (*values)[1]) : fallback;
    }
    Size size(const char* key) const {
        const auto values = numbers<2>(key, 0, kMaxLength);
        return values ? Size((*values)[0], (*values)[1]) : Size();
    }
    Color color(const char* key) const {
        const auto values = numbers<3>(key, 0, 255);
        return values ? toColor(values->data()) : kWhite;
    }
    std::optional<Insets> slice() const {
        const auto values = numbers<4>("slice", 0, kMaxLength);
        if (!values) return {};
        return Insets{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
    }
    // Each axis is a boolean or a number from 0 to 1, where whatever is not 0 counts as set. A
    // missing key flips neither.
    std::pair<bool, bool> flip() const {
        const Json* value = find("flip");
        if (!value) return {};
        require(value->IsArray() && value->Size() == 2, "flip");
        const auto isSet = [](const Json& axis) {
            return axis.IsBool() ? axis.GetBool() : checked(axis, "flip", 0, 1) != 0;
        };
        return {isSet((*value)[0]), isSet((*value)[1])};
    }
    // `names` are in the order of the enumerators; the first is the default.
    template <class Enum>
    Enum choice(const char* key, std::initializer_list<std::string_view> names) const {
        // A missing key reads as the first name. The position found becomes the enumerator, so
        // "center" among "left", "center", "right" gives 1; this needs enumerators that count up
        // from 0 without gaps.
        const auto* found = std::ranges::find(names, text(key, *names.begin()));
        require(found != names.end(), key);
        return static_cast<Enum>(found - names.begin());
    }

    template <size_t Count>
    std::optional<std::array<float, Count>> numbers(const char* key, double low, double high) const {
        // An absent key gives an empty optional, so that callers can tell it from zeros. An array
        // of another length is an error, not padded or cut.
        const Json* value = find(key);
        if (!value) return {};
        require(value->IsArray() && value->Size() == Count, key);
        std::array<float, Count> result{};
        for (unsigned i = 0; i < Count; ++i)
            result[i] = static_cast<float>(checked((*value)[i], key, low, high));
        return result;
    }
    // The channels must already be checked to lie from 0 to 255, as color() and makePanel() do,
    // because the cast of a larger or negative float is undefined. Fractions are dropped.
    static Color toColor(const float* channels) {
        return {static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                static_cast<uint8_t>(channels[2])};
    }
    static void require(bool holds, const char* key) {
        if (!holds) throw LayoutError(std::string("bad value of \"") + key + '"');
    }

private:
    static double checked(const Json& value, const char* key, double low, double high) {
        // The kind is tested first, since GetDouble() may only be called on a number. Both bounds
        // are inclusive.
        require(value.IsNumber() && value.GetDouble() >= low && value.GetDouble() <= high, key);
        return value.GetDouble();
    }

    // Borrowed from the document, which parse() keeps alive until the tree is built.
    const Json& object_;
};

template <class T>
Ref<T> sliced(Ref<T> widget, const Keys& keys) {
    // The setter is skipped when the key is absent: for an image, even an empty border would
    // switch slicing on, with thirds as the border.
    if (const auto border = keys.slice()) widget->setNineSlice(border);
    return widget;
}

template <class T>
Ref<T> makePanel(const Keys& keys) {
    auto panel = make<T>();
    panel->setBackground(keys.text("image"), keys.slice());
    // Red, green, blue and opacity, all from 0 to 255. Without the key the panel keeps the fill it
    // was made with.
    if (const auto fill = keys.numbers<4>("fill", 0, 255)) {
        panel->setFill(Keys::toColor(fill->data()), static_cast<int>((*fill)[3]));
    }
    // The panel's own setting is the default, so a type that clips from the start goes on clipping
    // unless the file says otherwise.
    panel->setClipping(keys.flag("clip", panel->clipsChildren()));
    return panel;
}

template <class T>
Ref<T> makeScrolling(const Keys& keys) {
    // A scrolling view takes the keys of a panel as well, so background, fill and clipping are
    // read there.
    auto view = makePanel<T>(keys);
    view->setDirection(keys.choice<ScrollView::Direction>("direction", {"vertical", "horizontal", "both"}));
    view->setInnerSize(keys.size("inner"));
    view->setBounce(keys.flag("bounce"));
    return view;
}

Ref<Node> makeList(const Keys& keys) {
    auto list = makeScrolling<ListView>(keys);
    list->setGap(keys.number("gap"));
    list->setItemAlign(keys.choice<ListView::ItemAlign>("align", {"start", "center", "end"}));
    return list;
}

Ref<Node> makeImage(const Keys& keys) {
    auto image = sliced(make<Image>(keys.text("image")), keys);
    const auto [flipX, flipY] = keys.flip();
    image->setFlip(flipX, flipY);
    return image;
}

Ref<Node> makeText(const Keys& keys) {
    auto text = make<Text>(keys.text("text"), keys.fontSize());
    text->setAlign(keys.choice<Align>("align", {"left", "center", "right"}));
    text->setVAlign(keys.choice<VAlign>("valign", {"top", "center", "bottom"}));
    text->setOutline(keys.number("outline"));
    return text;
}

Ref<Node> makeDigits(const Keys& keys) {
    const std::string_view first = keys.text("first", "0");
    // Exactly one byte: front() needs a string that is not empty, and a character that takes
    // several bytes in UTF-8 is refused.
    Keys::require(first.size() == 1, "first");
    return make<Digits>(keys.text("text"), keys.text("image"), keys.size("glyph"), first.front());
}

Ref<Node> makeButton(const Keys& keys) {
    auto button = sliced(make<Button>(keys.text("image"), keys.text("pressed"), keys.text("disabled")), keys);
    const auto [flipX, flipY] = keys.flip();
    button->setFlip(flipX, flipY);
    button->setFontSize(keys.fontSize());
    button->setText(keys.text("text"));
    button->setTextColor(keys.color("textColor"));
    return button;
}

Ref<Node> makeCheckBox(const Keys& keys) {
    auto box = make<CheckBox>(keys.text("image"), keys.text("mark"));
    box->setChecked(keys.flag("checked"));
    return box;
}

Ref<Node> makeSlider(const Keys& keys) {
    auto slider = sliced(make<Slider>(keys.text("image"), keys.text("bar"), keys.text("knob")), keys);
    slider->setPercent(keys.integer("percent"));
    return slider;
}

Ref<Node> makeBar(const Keys& keys) {
    // A bar without the key starts at 100, whereas a slider starts at 0.
    auto bar = sliced(make<Bar>(keys.text("image"), keys.number("percent", 100)), keys);
    bar->setFromRight(keys.flag("fromRight"));
    return bar;
}

Ref<Node> makeEditBox(const Keys& keys) {
    auto box = make<EditBox>();
    box->setBackground(keys.text("image"), keys.slice());
    box->setFontSize(keys.fontSize());
    box->setTextColor(keys.color("textColor"));
    box->setPlaceholder(keys.text("placeholder"));
    box->setMaxLength(keys.integer("maxLength"));
    box->setMode(keys.choice<EditBox::Mode>("mode", {"text", "numeric", "password"}));
    // Set after the length limit and the mode, so that the box has both by the time its text
    // arrives.
    box->setText(keys.text("text"));
    return box;
}

Ref<Node> makeOfType(const Keys& keys) {
    // There is no default type. A node without the key has an empty type, which matches nothing
    // below and throws like an unknown one.
    const std::string_view type = keys.text("type");
    if (type == "node") return make<Node>();
    if (type == "panel") return makePanel<Panel>(keys);
    if (type == "image") return makeImage(keys);
    if (type == "text") return makeText(keys);
    if (type == "digits") return makeDigits(keys);
    if (type == "button") return makeButton(keys);
    if (type == "check_box") return makeCheckBox(keys);
    if (type == "slider") return makeSlider(keys);
    if (type == "bar") return makeBar(keys);
    if (type == "scroll") return makeScrolling<ScrollView>(keys);
    if (type == "list") return makeList(keys);
    if (type == "pages") return makePanel<PageView>(keys);
    if (type == "edit") return makeEditBox(keys);
    throw LayoutError("unknown type \"" + std::string(type) + '"');
}

// Runs after the node is made, so that the anchor and the touchability its type chose can serve as
// defaults. A panel, for example, stays anchored at its bottom left unless the file gives an
// anchor.
void applyCommonKeys(Node& node, const Keys& keys) {
    node.setName(keys.text("name"));
    node.setTag(keys.integer("tag", Node::kNoTag));
    node.setZ(keys.integer("z"));
    node.place(keys.point("pos"), keys.point("anchor", node.anchor()));
    // Only for a key that is present: a missing one would read as an empty size and undo the size
    // an image took from its picture.
    if (keys.has("size")) node.setSize(keys.size("size"));
    const Vec2 scale = keys.point("scale", {1, 1});
    node.setScale(scale.x, scale.y);
    node.setRotation(keys.number("rotation"));
    node.setColor(keys.color("color"));
    node.setOpacity(keys.integer("opacity", 255));
    node.setVisible(keys.flag("visible", true));
    node.setTouchable(keys.flag("touchable", node.isTouchable()));
    // Plain nodes have no enabled state, so the key is ignored on them.
    if (auto* widget = dynamic_cast<Widget*>(&node)) widget->setEnabled(keys.flag("enabled", true));
}

// Builds one object and, through itself, everything below it. A throw from any level releases the
// nodes made so far, as their references go out of scope.
Ref<Node> build(const Json& object, int depth) {
    if (depth > kMaxDepth) throw LayoutError("nested too deeply");
    const Keys keys(object);
    Ref<Node> node = makeOfType(keys);
    applyCommonKeys(*node, keys);
    if (const Json* children = keys.find("children")) {
        Keys::require(children->IsArray(), "children");
        // Children are added in the order of the file.
        for (const Json& child : children->GetArray()) node->addChild(build(child, depth + 1));
    }
    // Waits until the view has its size and all its children, since the places of pages and items
    // are worked out from both.
    if (auto* view = dynamic_cast<SlidingView*>(node.get())) view->layOut();
    return node;
}

void reportBad(std::string_view path, std::string_view why) {
    base::reportProblem(base::Problem::BadFile, std::string(path) + ": " + std::string(why));
}

Ref<Node> parse(std::string_view path) {
    const auto content = resources::read(path);
    if (!content) return nullptr;
    try {
        rapidjson::Document document;
        // The iterative parser keeps a deeply nested file from overflowing the stack.
        document.Parse<rapidjson::kParseIterativeFlag>(content->data(), content->size());
        if (document.HasParseError())
            throw LayoutError(rapidjson::GetParseError_En(document.GetParseError()));
        return build(document, 0);
    } catch (const LayoutError& error) {
        reportBad(path, error.what());
        return nullptr;
    }
}

using Prototypes = std::unordered_map<std::string, Ref<const Node>>;

}  // namespace

// The prototype stays in the map and the caller gets a clone. A file that failed leaves a null
// entry, so the next call tries to parse it again instead of remembering the failure.
Ref<Node> loadSceneFile(std::string_view path) {
    // By the file that was found, so that a downloaded layout takes over from the packaged one.
    Ref<const Node>& prototype = (*base::singleton<Prototypes>())[resources::locate(path)];
    if (!prototype) prototype = parse(path);
    return prototype ? prototype->clone<Node>() : nullptr;
}

// Drops only the prototypes; trees already handed out belong to their callers.
void forgetLayouts() {
    base::singleton<Prototypes>()->clear();
}

Ref<Widget> loadLayout(std::string_view path) {
    const Ref<Node> root = loadSceneFile(path);
    auto widget = std::dynamic_pointer_cast<Widget>(root);
    // Only a tree that was built but has the wrong kind of root is reported here; a null root is
    // passed on as it is.
    if (root && !widget) reportBad(path, "the root is not a widget");
    return widget;
}

}  // namespace engine
