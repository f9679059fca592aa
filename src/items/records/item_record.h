// One item as the server describes it, in the bag, warehouse, market, trade, chat and viewer messages alike.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class netMessage;

struct ItemRecord {
    static constexpr size_t kWireSize = 107;
    static constexpr int kUnplaced = -1;

    int itemId = 0;
    int typeId = -1;  // the item table's id, which is one less than the wire's
    int count = 0;
    int specialLevel = 0;  // what items that grow have in place of a reinforcement level
    bool bound = false;
    int position = kUnplaced;  // a slot of the bag or the warehouse, or an EquipSlot
    int reinforceLevel = 0;
    std::string wire;  // the kWireSize bytes as they came, for the fields that only some features read
};

// By item id.
using ItemList = std::map<int, ItemRecord>;

// Bytes that are missing read as 0. The count is as sent, and the record is unplaced.
ItemRecord parseItemRecord(std::string_view bytes);

// A 16-bit count, then a 32-bit length and the bytes of each record. One that is cut short ends the list.
std::vector<ItemRecord> parseItemRecords(std::string_view body);

// The same with a text entry before each record: the decimal slot that becomes its position.
std::vector<ItemRecord> parseWornRecords(std::string_view body);

// The ids of a batch of removed items: "id/id/..." up to the first zero byte, as many as Param1 says and at
// most a bag's 72 (none for a count below 0). None for an empty body or one beyond 1023 bytes.
std::optional<std::vector<int>> parseRemovedIds(const netMessage& message);
