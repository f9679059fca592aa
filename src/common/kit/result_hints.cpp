/*
 * Searches the entries in the order they were given, so an earlier one hides a later one with the
 * same code, and leaves an unlisted code to the caller.
 */
#include "common/kit/result_hints.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"

std::optional<int> ResultHints::stringOf(int code) const {
    const auto entry = std::ranges::find(entries_, code, &Entry::code);
    if (entry == entries_.end()) return std::nullopt;
    return entry->string;
}

bool ResultHints::show(int code) const {
    const std::optional<int> string = stringOf(code);
    if (string) showHint(tr(*string));
    return string.has_value();
}
