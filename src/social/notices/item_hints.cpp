/*
 * Turns each comma-separated row into an ItemHint, reading type id, kind, amount and level from
 * columns 0 to 3 unchecked.
 */
#include "social/notices/item_hints.h"

#include "common/util/text_table.h"

namespace notices {

ItemHintRules loadItemHints(const std::string& path) {
    ItemHintRules rules;
    g_loadtxt(path, ',', [&](const base::Fields& row) {
        const ItemHint rule{
            .typeId = row.number(0), .kind = row.number(1), .amount = row.number(2), .level = row.number(3)};
        rules[rule.typeId] = rule;
    });
    return rules;
}

}  // namespace notices
