// The offer of a gift box of which the player keeps one item, and the answer that names the choice.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace item_select {

struct Entry {
    std::string name;  // of the item table
    int count = 0;
};

struct Offer {
    int boxId = 0;
    std::map<int, Entry> entries;  // by choice number; a later one replaces an earlier
};

// "box;number:name:count,number:name:count,...", read up to its first zero byte. An entry of fewer than three
// parts is skipped; an offer without entries, or in a body beyond 4095 bytes, is none.
std::optional<Offer> parseOffer(std::string_view body);

// "box:choice", zero-terminated in a field of 64 bytes.
std::string choiceBody(int boxId, int choice);

}  // namespace item_select
