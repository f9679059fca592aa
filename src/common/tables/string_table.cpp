/*
 * Loads the numbered texts once and looks them up by id, with tr() as the short way in.
 */
#include "common/tables/string_table.h"

#include <algorithm>

#include "base/lifetime.h"
#include "base/log.h"
#include "common/tables/fallback_text.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"

StringTable* StringTable::Inst() {
    return base::singleton<StringTable>();
}

StringTable::StringTable() {
    // The text ends at the next '#', and a repeated id keeps its first text.
    g_loadtxt(dataTablePath("string_table.txt"), '#',
              [this](const base::Fields& row) { texts_.try_emplace(row.number(0), row[1]); });
}

const std::string& StringTable::GetString(int id) const {
    if (const auto* text = findOrNull(texts_, id)) return *text;
    base::reportProblem(base::Problem::MissingString, std::to_string(id));
    return fallbackText(texts_);
}

const std::string& tr(int id) {
    return StringTable::Inst()->GetString(id);
}

int shiftedId(int base, int64_t offset) {
    // 2147483600 moved by 100 gives 2147483647, where a 32-bit sum would overflow.
    return static_cast<int>(std::clamp<int64_t>(int64_t{base} + offset, INT32_MIN, INT32_MAX));
}
