/*
 * Reads the forging rules from stove.xml and indexes them twice: by job and level for lists, and
 * by product name for single lookups. While a rule is read, its currency name becomes an index
 * through the string table and its item names become type ids through the item table, so both
 * tables are needed during construction.
 */
#include "common/tables/forging_data_mgr.h"

#include "base/lifetime.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/tables/xml_table.h"
#include "common/util/lookup.h"

namespace {

constexpr int kFirstCurrencyString = 210;
constexpr int16_t kCurrencies = 3;

// The names compared are strings 210 to 212, so needType must match one of them exactly; the text
// of string 211 gives 1.
int16_t currencyIndex(std::string_view name) {
    for (int16_t index = 0; index < kCurrencies; ++index) {
        if (name == tr(kFirstCurrencyString + index)) return index;
    }
    return -1;
}

int typeIdOf(std::string_view itemName) {
    const auto* item = ItemDataMgr::Inst()->FindItemDataByName(itemName);
    return item ? item->typeId : -1;
}

ForgingDataMgr::ForgingInfo readRule(const engine::XmlElement& rule) {
    return {
        .needEquipNum = static_cast<int16_t>(intAttribute(rule, "needEquipNum")),
        .needTypeIndex = currencyIndex(rule.attribute("needType")),
        .productName = std::string(rule.attribute("value")),
        .productTypeId = typeIdOf(rule.attribute("value")),
        .needEquipName = std::string(rule.attribute("needEquipName")),
        .needEquipTypeId = typeIdOf(rule.attribute("needEquipName")),
        .needType = std::string(rule.attribute("needType")),
        .needNum = intAttribute(rule, "needNum"),
    };
}

}  // namespace

ForgingDataMgr* ForgingDataMgr::Inst() {
    return base::singleton<ForgingDataMgr>();
}

ForgingDataMgr::ForgingDataMgr() {
    for (const engine::XmlElement& group : readXmlTable("stove.xml")) {
        const int job = intAttribute(group, "value");
        const int level = intAttribute(group, "level");
        for (const engine::XmlElement& element : group.children) {
            // The reference holds only until the vector grows, so byProduct_ takes its own copy at
            // once. If a product has several rules, byProduct_ keeps the first, while the lists
            // hold them all.
            const ForgingInfo& rule = byJobAndLevel_[{job, level}].emplace_back(readRule(element));
            byProduct_.try_emplace(rule.productName, rule);
        }
        // A job outside the array gets no level here, yet its rules stay reachable through
        // byJobAndLevel_.
        if (job >= 0 && job < std::ssize(levels_)) levels_[job].push_back(level);
    }
}

std::span<const ForgingDataMgr::ForgingInfo> ForgingDataMgr::GetOneJobLevelForgingData(int job,
                                                                                       int level) const {
    // The span views the stored vector, which nothing alters after construction.
    if (const auto* rules = findOrNull(byJobAndLevel_, std::pair(job, level))) return *rules;
    return {};
}

const std::vector<int>& ForgingDataMgr::GetLevelsInfoByJob(int job) const {
    return levels_[job >= 0 && job < std::ssize(levels_) ? job : 0];
}

const ForgingDataMgr::ForgingInfo* ForgingDataMgr::GetForgingInfoByName(
    const std::string& productName) const {
    return findOrNull(byProduct_, productName);
}
