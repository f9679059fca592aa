/*
 * Turns a layout as written into one tree of plain widgets, with styles, templates, conditions,
 * repeats and variables worked out. For each widget, read merges its keys with those of its styles
 * and follows its type; instantiate opens a new scope for a template and calls read on the
 * definition, until the type is built in or absent. A Written holds a bare pointer into the layout
 * or the definitions, which must outlive the expansion, while scopes are shared because children
 * keep theirs after the call that made them has returned.
 */
#include "baker/layouts/expander.h"

#include <algorithm>
#include <memory>

#include "baker/core/files.h"
#include "baker/layouts/widget_keys.h"
#include "baker/source/expression.h"

namespace baker {
namespace {

using Kind = Json::Kind;

constexpr int kDeepestNesting = 60;
constexpr int kLongestRepeat = 1000;
constexpr std::string_view kSlot = "...";

struct Scope;

// A widget as written, with the variables of the place where it was written.
struct Written {
    const Json* widget;
    std::shared_ptr<const Scope> scope;
};

struct Scope {
    std::map<std::string, Json, std::less<>> values;
    std::vector<Written> slot;  // the children that a template was given

    Variables texts() const {
        Variables variables;
        for (const auto& [name, value] : values) variables[name] = value.text;
        return variables;
    }
};

// The keys of one widget with their variables replaced, and its children still as written.
struct Widget {
    Json keys{.kind = Kind::Object};
    std::vector<Written> children;
};

Json substituted(const Json& value, const Scope& scope) {
    Json result = value;
    for (Json& item : result.items) item = substituted(item, scope);
    if (!value.is(Kind::String) || value.text.find('$') == std::string::npos) return result;
    // A lone "$name" passes the value on whole, be it a number, a list or null.
    if (const auto found = scope.values.find(std::string_view(value.text).substr(1));
        value.text[0] == '$' && found != scope.values.end()) {
        result = found->second;
        // The bound value can carry a key of its own; without this, a field text with the value
        // "$label" could end up under the key label.
        result.key = value.key;
        return result;
    }
    result.text = at(value, [&] { return substitute(value.text, scope.texts()); });
    return result;
}

bool hasSlot(const Json& widget) {
    const Json* children = widget.find("children");
    return children && std::ranges::any_of(children->items, [](const Json& child) {
               return child.text == kSlot || hasSlot(child);
           });
}

// Lists and objects count as true even when empty; null, "", "false" and "0" are false.
bool isTrue(const Json& value) {
    if (value.is(Kind::Array) || value.is(Kind::Object)) return true;
    return !value.is(Kind::Null) && !value.text.empty() && value.text != "false" && value.text != "0";
}

// Children from the slot bring the scope of the place that used the template, so their variables
// do not see the template's parameters.
std::vector<Written> childrenOf(const Written& parent) {
    std::vector<Written> result;
    const Json* children = parent.widget->find("children");
    if (!children) return result;
    if (!children->is(Kind::Array)) throw BakeError(children->where, "children must be a list");
    for (const Json& child : children->items) {
        if (child.text == kSlot) {
            result.insert(result.end(), parent.scope->slot.begin(), parent.scope->slot.end());
        } else {
            result.push_back({&child, parent.scope});
        }
    }
    return result;
}

// The "repeat" of a widget and the keys that go with it.
class Repeat {
public:
    explicit Repeat(const Written& written) : scope_(*written.scope), widget_(*written.widget) {
        entries_ = read("repeat", {});
        count_ = entries_.is(Kind::Array) ? int(entries_.items.size()) : int(numberOf(entries_));
        if (count_ < 0 || count_ > kLongestRepeat) throw BakeError(entries_.where, "repeat is out of range");
    }

    int count() const { return count_; }

    std::shared_ptr<const Scope> scopeOf(int n) const {
        // Copies the outer scope with its slot, so outer variables and given children stay in
        // reach. Later bindings win: an inner repeat hides an outer i unless its index names
        // another variable, and a field called item replaces the entry itself.
        auto scope = std::make_shared<Scope>(scope_);
        const auto bind = [&](const std::string& name, Json value) {
            value.where = entries_.where;
            scope->values[name] = std::move(value);
        };
        bind(read("index", Json::string("i")).text,
             Json::number(numberOf(read("from", Json::number(0))) + n));
        if (!entries_.is(Kind::Array)) return scope;
        const Json& entry = entries_.items[n];
        bind("item", entry);
        if (entry.is(Kind::Object)) {
            for (const Json& field : entry.items) bind(field.key, field);
        }
        return scope;
    }

    // Moves the nth copy by its steps. The sums stay text, as a percentage needs the parent's size.
    void move(Json& keys, int n) const {
        const Json step = read("step", {});
        if (step.is(Kind::Null)) return;
        const int columns = int(numberOf(read("columns", Json::number(0))));
        // With columns 3, copy 4 lies in column 1 of row 1, counted from 0. Without columns both
        // axes advance by n, which gives a diagonal unless one step is 0.
        const int steps[] = {columns > 0 ? n % columns : n, columns > 0 ? n / columns : n};
        Json pos = keys.find("pos") ? *keys.find("pos") : Json::array({Json::number(0), Json::number(0)});
        if (step.items.size() != 2 || pos.items.size() != 2)
            throw BakeError(step.where, "step and pos are [x, y]");
        for (int axis : {0, 1}) {
            Json& value = pos.items[axis];
            // A pos of 5 with step 10 becomes "5+(10)*1" for the first step; the brackets hold a
            // step together that is itself a sum.
            value =
                Json::string(value.text + "+(" + step.items[axis].text + ")*" + std::to_string(steps[axis]));
            value.where = step.where;
        }
        keys.set("pos", std::move(pos));
    }

    static bool ownsKey(const std::string& key) {
        return key == "repeat" || key == "from" || key == "index" || key == "step" || key == "columns";
    }

private:
    Json read(std::string_view key, Json fallback) const {
        const Json* value = widget_.find(key);
        return value ? substituted(*value, scope_) : std::move(fallback);
    }

    const Scope& scope_;
    const Json& widget_;
    Json entries_;
    int count_ = 0;
};

class Expander {
public:
    Expander(const Definitions& own, const Definitions& shared) : own_(own), shared_(shared) {}

    // Appends what `written` becomes: nothing, one widget or a run of them.
    void expand(const Written& written, std::vector<Json>& into, int depth) const {
        if (!written.widget->is(Kind::Object)) throw BakeError(written.widget->where, "expected a widget");
        if (!written.widget->find("repeat")) {
            expandOne(written, into, depth);
            return;
        }
        const Repeat repeat(written);
        for (int n = 0; n < repeat.count(); ++n) {
            // The copy just added is the last in the list. A copy dropped by its condition moves
            // nothing but still counts in n, so its place stays empty.
            if (expandOne({written.widget, repeat.scopeOf(n)}, into, depth)) repeat.move(into.back(), n);
        }
    }

private:
    bool expandOne(const Written& written, std::vector<Json>& into, int depth) const {
        const Json* condition = written.widget->find("if");
        if (condition && !isTrue(substituted(*condition, *written.scope))) return false;
        Widget widget = read(written, {}, depth);
        // Done only after merging, so that a null can take away a key that a style or template
        // sets.
        std::erase_if(widget.keys.items, [](const Json& value) { return value.is(Kind::Null); });
        Json children = Json::array({});
        for (const Written& child : widget.children) expand(child, children.items, depth + 1);
        if (!children.items.empty()) widget.keys.set("children", std::move(children));
        widget.keys.where = written.widget->where;
        into.push_back(std::move(widget.keys));
        return true;
    }

    // The keys of `written` over those of its styles and its template; `overrides` go over them all.
    Widget read(const Written& written, const Widget& overrides, int depth) const {
        // Depth grows with each level of children, styles and templates, so plain nesting counts
        // towards the limit too.
        if (depth > kDeepestNesting)
            throw BakeError(written.widget->where, "a template or style uses itself");
        const bool isRepeated = written.widget->find("repeat") != nullptr;
        Widget widget{.children = childrenOf(written)};
        if (const Json* style = written.widget->find("style")) {
            applyStyles(widget.keys, substituted(*style, *written.scope), depth);
        }
        for (const Json& value : written.widget->items) {
            const std::string& key = value.key;
            // These keys steer the expansion and must not reach the result. The repeat keys are
            // dropped only beside a repeat; without one, columns or step pass on like other keys.
            // A define is left out at the root alone.
            const bool isOurs = key == "children" || key == "style" || key == "if" || key == "params" ||
                                (key == "define" && depth == 0) || (isRepeated && Repeat::ownsKey(key));
            if (!isOurs) widget.keys.set(key, substituted(value, *written.scope));
        }
        for (const Json& value : overrides.keys.items) widget.keys.set(value.key, value);
        // Only children that found no slot are still here; they follow the template's own.
        widget.children.insert(widget.children.end(), overrides.children.begin(), overrides.children.end());

        const Json* type = widget.keys.find("type");
        if (!type || isWidgetType(type->text)) return widget;
        const Json& definition = lookUp(type->text, type->where, "type");
        return instantiate(definition, std::move(widget), depth + 1);
    }

    Widget instantiate(const Json& definition, Widget use, int depth) const {
        auto scope = std::make_shared<Scope>();
        // The type names this very template; left in, it would override the definition's own type
        // and look the template up again.
        use.keys.erase("type");
        if (const Json* parameters = definition.find("params")) {
            for (const Json& parameter : parameters->items) {
                const Json* given = use.keys.find(parameter.key);
                // Defaults are worked out in order and see only earlier parameters, not the
                // variables of the caller. A given null counts as given. The key is then erased,
                // so that it does not also become a key of the widget.
                Json value = given ? *given : substituted(parameter, *scope);
                scope->values[parameter.key] = std::move(value);
                use.keys.erase(parameter.key);
            }
        }
        // Leaves use.children empty, so that read does not append them a second time.
        if (hasSlot(definition)) std::swap(scope->slot, use.children);
        return read({&definition, scope}, use, depth);
    }

    // Styles apply from left to right: with "a b", b overrides a. They are given no keys, so their
    // parameters take the defaults, and only their keys are used, not their children. A null means
    // no style.
    void applyStyles(Json& keys, const Json& names, int depth) const {
        if (names.is(Kind::Null)) return;
        for (const std::string& name : split(names.text, ' ')) {
            const Widget style = instantiate(lookUp(name, names.where, "style"), {}, depth + 1);
            for (const Json& value : style.keys.items) keys.set(value.key, value);
        }
    }

    const Json& lookUp(const std::string& name, const Location& where, const std::string& what) const {
        // A layout's own definition hides a shared one of the same name.
        for (const Definitions* definitions : {&own_, &shared_}) {
            if (const auto found = definitions->find(name); found != definitions->end()) return found->second;
        }
        throw BakeError(where, "unknown " + what + " '" + name + "'");
    }

    const Definitions& own_;
    const Definitions& shared_;
};

}  // namespace

void addDefinitions(Definitions& definitions, const Json& object) {
    if (!object.is(Kind::Object)) throw BakeError(object.where, "expected {name: {...}, ...}");
    for (const Json& definition : object.items) {
        const std::string name = "'" + definition.key + "'";
        if (!definition.is(Kind::Object)) throw BakeError(definition.where, name + " must be an object");
        // Expansion stops at a built-in type before any lookup, so a definition with such a name
        // could not be reached as a type.
        if (isWidgetType(definition.key)) throw BakeError(definition.where, name + " is a built-in type");
        // An existing entry is left alone by emplace, so first is the earlier definition and the
        // error can point at it.
        const auto [first, isNew] = definitions.emplace(definition.key, definition);
        if (!isNew) throw BakeError(definition.where, name + " clashes with " + first->second.where.text());
    }
}

Json expandLayout(const Json& root, const Definitions& shared) {
    Definitions own;
    if (const Json* definitions = root.find("define")) addDefinitions(own, *definitions);
    std::vector<Json> widgets;
    Expander(own, shared).expand({&root, std::make_shared<Scope>()}, widgets, 0);
    // A root whose condition is false gives none, and one with a repeat of 2 gives two.
    if (widgets.size() != 1) throw BakeError(root.where, "a layout is one widget");
    return std::move(widgets.front());
}

}  // namespace baker
