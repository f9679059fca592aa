#include "shop/money/money_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"

namespace {

constexpr size_t kFirstJumpColumn = 7;

MoneyData readRow(const base::Fields& row) {
    MoneyData data{.type = static_cast<MoneyType>(row.number(0)),
                   .name = row.text(1),
                   .description = row.text(2),
                   .hasUseButton = row.number(3) == 1,
                   .buttonLevel = row.number(4),
                   .shown = row.number(5) == 1};
    const int jumpCount = row.number(6);
    for (size_t column = kFirstJumpColumn; column < row.size() && std::ssize(data.jumpIds) < jumpCount;
         ++column)
        data.jumpIds.push_back(row.number(column));
    return data;
}

}  // namespace

MoneyMgr* MoneyMgr::Inst() {
    return base::singleton<MoneyMgr>();
}

MoneyMgr::MoneyMgr() {
    g_loadtxt(dataTablePath("money_layer_config.txt"), ';', [this](const base::Fields& row) {
        const MoneyData data = readRow(row);
        rows_.emplace(data.type, data);
    });
}

void MoneyMgr::createMoneyLayer() {
    NOT_BUILT();
    showUnavailable();
}

void MoneyMgr::UpdataLayer() {
    NOT_BUILT();
}

void MoneyMgr::createMoneyExplainLayer(MoneyType) {
    NOT_BUILT();
    showUnavailable();
}

void MoneyMgr::CloseMoneyLayer() {
    NOT_BUILT();
}

void MoneyMgr::closeMoneyExplainLayer() {
    NOT_BUILT();
}

std::vector<int> MoneyMgr::jumpIdsOf(MoneyType type) const {
    const MoneyData* row = findOrNull(rows_, type);
    return row ? row->jumpIds : std::vector<int>();
}
