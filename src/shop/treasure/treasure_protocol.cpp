/*
 * Turns the texts of the treasure answers into records, splitting first into entries and then each
 * entry into its fields. The functions keep no state and report no errors, and their results hold
 * copies, so they may outlive the message.
 */
#include "shop/treasure/treasure_protocol.h"

#include <algorithm>

#include "common/util/util.h"

namespace treasure {
namespace {

// A ten draw needs 14 fields: code, count, ten prizes and two costs.
constexpr size_t kMaxDrawFields = 100;
constexpr size_t kMaxBagEntries = 100;

Cost parseCost(std::string_view text) {
    const base::Fields fields = util::splitNetString(text, ":");
    return {fields.number(0), fields.number(1)};
}

}  // namespace

std::array<int16_t, kRingSize> parseRing(std::string_view body) {
    std::array<int16_t, kRingSize> ring{};
    // The limit of 18 fields keeps the index below inside the array.
    const base::Fields fields = util::splitNetString(body, ";", kRingSize);
    for (size_t slot = 0; slot < fields.size(); ++slot)
        ring[slot] = static_cast<int16_t>(fields.number(slot));
    return ring;
}

Costs parseCosts(std::string_view body) {
    const base::Fields entries = util::splitNetString(body, ";");
    return {parseCost(entries[0]), parseCost(entries[1])};
}

DrawResult parseDraw(std::string_view body) {
    const base::Fields fields = util::splitNetString(body, ";", kMaxDrawFields);
    DrawResult result{.code = fields.number(0)};
    // The costs stay at their defaults here, which read as free, so a caller must look at the code
    // before using them.
    if (result.code != kDrawn) return result;

    const int count = std::clamp(fields.number(1), 0, static_cast<int>(kMaxDrawFields));
    for (int index = 0; index < count; ++index) {
        const base::Fields prize = util::splitNetString(fields[2 + index], ":");
        const int slot = prize.number(0);
        if (slot < 1 || slot > kRingSize) continue;
        result.rewards.push_back({slot - 1, static_cast<int16_t>(prize.number(1))});
    }
    // Found by the count sent, not by the prizes kept. In "0;2;5:301;0:44;1:20;1:180" the second
    // prize is dropped for its slot 0, the first lands in slot 4, and the costs are still fields 4
    // and 5.
    result.costs = {parseCost(fields[2 + count]), parseCost(fields[3 + count])};
    return result;
}

AnnouncementData parseAnnouncement(std::string_view text) {
    const base::Fields fields = util::splitNetString(text, "/");
    return {fields.text(0), static_cast<int16_t>(fields.number(1))};
}

std::vector<AnnouncementData> parseTicker(std::string_view body) {
    std::vector<AnnouncementData> entries;
    for (const std::string_view entry : util::splitNetString(body, "#"))
        entries.push_back(parseAnnouncement(entry));
    return entries;
}

std::vector<ItemData> parseBag(std::string_view body,
                               const std::function<std::optional<int>(std::string_view name)>& typeOf) {
    std::vector<ItemData> items;
    for (const std::string_view entry : util::splitNetString(body, "/", kMaxBagEntries)) {
        const base::Fields fields = util::splitNetString(entry, "*");
        const std::optional<int> type = typeOf(fields[0]);
        // Unknown names leave no gap, so the result can be shorter than the text.
        if (!type) continue;
        items.push_back({*type, fields.number(1), fields.number(2) != 0});
    }
    return items;
}

}  // namespace treasure
