// Looking a key up in a map without making an entry for it.
#pragma once

// The value under `key`, or null.
template <class Map, class Key>
auto* findOrNull(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}
