// The widget types, the keys that each takes, and the reading of their values.
#pragma once

#include <optional>
#include <string_view>

#include "baker/source/json.h"

namespace baker {

enum class ValueKind {
    Text,
    Number,
    Integer,
    Bool,
    Lengths,
    Numbers,
    Bools,
    Slice,
    Color,
    Fill,
    Image,
    Choice
};

struct KeyRule {
    std::string_view key;
    ValueKind kind;
    std::string_view types;    // separated by blanks; empty for all
    std::string_view choices;  // likewise
};

bool isWidgetType(std::string_view type);
// Null when widgets of `type` have no such key.
const KeyRule* findKeyRule(std::string_view type, std::string_view key);
bool listsWord(std::string_view words, std::string_view word);

// Runs `action`, and reports its failure at the place of `value`.
template <typename Action>
auto at(const Json& value, Action action) {
    try {
        return action();
    } catch (const BakeError& error) {
        throw BakeError(value.where, error.what());
    }
}

// A number, or arithmetic in a string; percentages are of `whole`.
double numberOf(const Json& value, std::optional<double> whole = {});

}  // namespace baker
