/*
 * Answers with text 50300 of the string table.
 */
#include "common/hints/unavailable.h"

#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"

void showUnavailable() {
    constexpr int kUnavailableText = 50300;
    showHint(tr(kUnavailableText));
}
