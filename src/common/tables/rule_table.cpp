/*
 * Collects the rule blocks once, while the table is built, and afterwards serves them by number
 * from memory. An opening line sets the number and empties the buffer, plain lines pile up in it,
 * and a closing line stores it.
 */
#include "common/tables/rule_table.h"

#include "base/lifetime.h"
#include "base/log.h"
#include "common/tables/fallback_text.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"

RuleTable* RuleTable::Inst() {
    return base::singleton<RuleTable>();
}

RuleTable::RuleTable() {
    constexpr std::string_view kOpening = "begin-";
    int id = -1;
    std::string block;
    // Split at '\n', a line stays whole in row[0], without its carriage return.
    g_loadtxt(dataTablePath("rule_table.txt"), '\n', [&](const base::Fields& row) {
        const std::string_view line = row[0];
        if (line.starts_with(kOpening)) {
            id = base::toInt(line.substr(kOpening.size()));
            block.clear();
        } else if (base::contains(line, "end")) {  // anywhere in the line, also inside a word
            // A number that comes twice keeps its first block.
            rules_.try_emplace(id, block);
        } else {
            if (!block.empty()) block += '\n';
            block += base::replaceAll(line, "\\a", "\a");
        }
    });
}

const std::string& RuleTable::GetRule(int id) const {
    if (const auto* rule = findOrNull(rules_, id)) return *rule;
    base::reportProblem(base::Problem::MissingString, "rule " + std::to_string(id));
    return fallbackText(rules_);
}
