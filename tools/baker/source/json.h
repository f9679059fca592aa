// JSON values that remember where they were written. Comments, bare keys and trailing commas are accepted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "baker/core/error.h"

namespace baker {

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    std::string text;         // of a bool, a number or a string
    std::vector<Json> items;  // of an array, or the members of an object in their order
    std::string key;          // when this is a member of an object
    Location where;

    static Json parse(std::string_view source, const std::string& file);
    static Json number(double value);
    static Json string(std::string value);
    static Json array(std::vector<Json> items);

    bool is(Kind wanted) const { return kind == wanted; }
    const Json* find(std::string_view name) const;
    // Replaces a member of that name.
    void set(std::string name, Json value);
    void erase(std::string_view name);
    // Strict, compact JSON.
    std::string dump() const;
};

}  // namespace baker
