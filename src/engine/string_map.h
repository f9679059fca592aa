// Internal: a hash map with string keys that is searched by view, without allocating.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct StringViewHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringViewHash, std::equal_to<>>;

}  // namespace engine
