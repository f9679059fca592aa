/*
 * Reads the guide's two tables once, in the constructor, and then answers lookups from memory.
 * Categories refer to entries by id alone, so an id may lack an entry.
 */
#include "hud/guide/game_leader_data.h"

#include "base/lifetime.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"
#include "common/util/util.h"

namespace {

constexpr int kOnAllTab = 1;
constexpr size_t kFirstListingColumn = 3;

}  // namespace

GameLeaderData* GameLeaderData::inst() {
    return base::singleton<GameLeaderData>();
}

GameLeaderData::GameLeaderData() {
    loadLeaderSubItemCon();
    loadLeaderClassify();
}

void GameLeaderData::loadLeaderSubItemCon() {
    g_loadtxt(dataTablePath("leader_sub_item.txt"), ';', [this](const base::Fields& row) {
        // emplace keeps the first row if an id occurs twice.
        entries_.emplace(row.number(0),
                         LeaderItem{row.text(1), row.number(2), row.text(3), row.text(4), row.number(5)});
    });
}

void GameLeaderData::loadLeaderClassify() {
    g_loadtxt(dataTablePath("leader_classify.txt"), ';', [this](const base::Fields& row) {
        ClassifyData category{row.text(1), {}};
        // Listings run from column 3 to the first empty field. A field "12*4" lists entry 12 with
        // 4 stars.
        for (size_t column = kFirstListingColumn; !row[column].empty(); ++column) {
            const auto listing = util::splitNetString(row[column], "*");
            category.entries.push_back({listing.number(0), listing.number(1)});
        }
        if (row.number(2) == kOnAllTab) {
            allCategories_.push_back(std::move(category));
        } else {
            tabCategories_.emplace(row.number(0), std::move(category));
        }
    });
}

const GameLeaderData::LeaderItem& GameLeaderData::entry(int id) const {
    // Static, so that the returned reference stays valid after the call.
    static const LeaderItem kEmpty;
    const auto* found = findOrNull(entries_, id);
    return found ? *found : kEmpty;
}

std::span<const GameLeaderData::ClassifyData> GameLeaderData::categoriesOf(int tab) const {
    if (tab == kAllTab) return allCategories_;
    const auto* category = findOrNull(tabCategories_, tab);
    // A single category is viewed in place as a span of one; a missing one gives a null pointer
    // with length 0, an empty span.
    return {category, category ? 1u : 0u};
}
