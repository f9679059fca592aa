/*
 * Turns the bytes of item messages into ItemRecords. parseItemRecord reads one record at fixed
 * offsets, and both list parsers split the body and pass each record through it. Nothing here
 * changes the item lists; the callers store the results.
 */
#include "items/records/item_record.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"
#include "items/records/player_item_controller.h"
#include "net/net_message.h"

namespace {

constexpr size_t kCountOffset = 31;
constexpr size_t kSpecialLevelOffset = 39;
constexpr size_t kBoundOffset = 91;
constexpr size_t kReinforceFlagCount = 15;
// A longer record goes on with a position, which is ignored, and a level that the flags add to.
constexpr size_t kBaseLevelOffset = 111;
constexpr size_t kLongestRecord = 115;
constexpr size_t kMaxSlotText = 63;
constexpr size_t kMaxIdText = 1023;

}  // namespace

ItemRecord parseItemRecord(std::string_view bytes) {
    // Brought to 115 bytes, so that a record of 107 can be read at the same offsets; its base
    // level then reads as 0.
    const std::string padded = base::exactly(bytes, kLongestRecord);
    base::ByteReader reader(padded);
    ItemRecord item;
    item.itemId = reader.i32();
    // A wire value of 0 becomes -1, the mark of a record without a type.
    item.typeId = reader.i16() - 1;
    item.count = reader.seek(kCountOffset).i32();
    item.specialLevel = reader.seek(kSpecialLevelOffset).i32();
    item.bound = reader.seek(kBoundOffset).u8() != 0;
    const auto steps = static_cast<uint32_t>(std::ranges::count(reader.bytes(kReinforceFlagCount), 1));
    // Only flag bytes equal to 1 count as steps: three of them and a base level of 2 make 5. The
    // sum is unsigned, so a huge base wraps instead of overflowing a signed int.
    item.reinforceLevel = static_cast<int>(reader.seek(kBaseLevelOffset).u32() + steps);
    item.wire = padded.substr(0, ItemRecord::kWireSize);
    return item;
}

std::vector<ItemRecord> parseItemRecords(std::string_view body) {
    std::vector<ItemRecord> items;
    for (const std::string_view bytes : base::readLeadingRecords(body))
        items.push_back(parseItemRecord(bytes));
    return items;
}

std::vector<ItemRecord> parseWornRecords(std::string_view body) {
    std::vector<ItemRecord> items;
    const auto records = base::readLeadingRecords(body, 2);
    for (size_t i = 0; i < records.size(); i += 2) {
        items.push_back(parseItemRecord(records[i + 1]));
        items.back().position = base::toInt(records[i].substr(0, kMaxSlotText));
    }
    return items;
}

std::optional<std::vector<int>> parseRemovedIds(const netMessage& message) {
    // A refused body gives nullopt and not an empty list, so that the caller can tell it from a
    // batch that names no items.
    const auto text = message.boundedText(kMaxIdText, base::TextEnd::FirstZero);
    if (!text) return std::nullopt;
    std::vector<int> ids;
    for (const auto id :
         base::tokens(*text, "/", std::clamp(message.param1(), 0, playerItemController::kBagSlots)))
        ids.push_back(base::toInt(id));
    return ids;
}
