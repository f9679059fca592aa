#include "baker/layouts/widget_keys.h"

#include <algorithm>

#include "baker/source/expression.h"

namespace baker {
namespace {

using enum ValueKind;

constexpr std::string_view kTypes =
    "node panel image text digits button check_box slider bar scroll list pages edit";

constexpr KeyRule kRules[] = {
    {"name", Text},
    {"tag", Integer},
    {"z", Integer},
    {"pos", Lengths},
    {"size", Lengths},
    {"anchor", Numbers},
    {"scale", Numbers},
    {"rotation", Number},
    {"color", Color},
    {"opacity", Integer},
    {"visible", Bool},
    {"touchable", Bool},
    {"enabled", Bool},
    {"image", Image, "panel image digits button check_box slider bar scroll list pages edit"},
    {"slice", Slice, "panel image button slider bar scroll list pages edit"},
    {"fill", Fill, "panel scroll list pages"},
    {"clip", Bool, "panel scroll list pages"},
    {"flip", Bools, "image button"},
    {"text", Text, "text digits button edit"},
    {"fontSize", Integer, "text button edit"},
    {"textColor", Color, "button edit"},
    {"align", Choice, "text", "left center right"},
    {"align", Choice, "list", "start center end"},
    {"valign", Choice, "text", "top center bottom"},
    {"outline", Integer, "text"},
    {"glyph", Numbers, "digits"},
    {"first", Text, "digits"},
    {"pressed", Image, "button"},
    {"disabled", Image, "button"},
    {"mark", Image, "check_box"},
    {"checked", Bool, "check_box"},
    {"bar", Image, "slider"},
    {"knob", Image, "slider"},
    {"percent", Number, "slider bar"},
    {"fromRight", Bool, "bar"},
    {"direction", Choice, "scroll list", "vertical horizontal both"},
    {"inner", Lengths, "scroll list"},
    {"bounce", Bool, "scroll list"},
    {"gap", Number, "list"},
    {"placeholder", Text, "edit"},
    {"maxLength", Integer, "edit"},
    {"mode", Choice, "edit", "text numeric password"},
};

}  // namespace

bool listsWord(std::string_view words, std::string_view word) {
    for (size_t start = 0; start < words.size();) {
        const size_t end = std::min(words.find(' ', start), words.size());
        if (words.substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

bool isWidgetType(std::string_view type) {
    return listsWord(kTypes, type);
}

const KeyRule* findKeyRule(std::string_view type, std::string_view key) {
    const auto* found = std::ranges::find_if(kRules, [&](const KeyRule& rule) {
        return rule.key == key && (rule.types.empty() || listsWord(rule.types, type));
    });
    return found == std::end(kRules) ? nullptr : found;
}

double numberOf(const Json& value, std::optional<double> whole) {
    if (!value.is(Json::Kind::Number) && !value.is(Json::Kind::String))
        throw BakeError(value.where, "expected a number");
    return at(value, [&] { return evaluate(value.text, whole); });
}

}  // namespace baker
