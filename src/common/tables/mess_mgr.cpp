/*
 * Loads mess.txt into a map from number to text and hands out copies; when a number occurs twice,
 * the first row stays.
 */
#include "common/tables/mess_mgr.h"

#include "base/lifetime.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"

MessMgr* MessMgr::Inst() {
    return base::singleton<MessMgr>();
}

MessMgr::MessMgr() {
    g_loadtxt(dataTablePath("mess.txt"), ',',
              [this](const base::Fields& row) { texts_.try_emplace(row.number(0), row[1]); });
}

std::string MessMgr::GetMess(int id) const {
    const auto* text = findOrNull(texts_, id);
    return text ? *text : "";
}
